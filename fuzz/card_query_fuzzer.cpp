// SPDX-License-Identifier: MIT
// Any bytes as the query of ".../api/card?text=...": the endpoint either refuses it
// with a 4xx, or accepts a card whose text is what the banner may show (plain text,
// 1 to 60 characters, no controls, no '<' or '>', valid UTF-8) and passes the check
// again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cues/card_text.h"
#include "remote/api_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tockwell;
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    const remote::ApiParse parsed =
        remote::parseApiRequest(remote::Access::Control, "POST", "card", query, true);
    if (!parsed.command) {
        if (parsed.error.status < 400 || parsed.error.status > 499) std::abort();
        return 0;
    }
    const std::string& text = parsed.command->text;
    if (parsed.command->command != commands::Command::ShowCard || text.empty()) std::abort();
    if (text.find_first_of("<>") != std::string::npos) std::abort();
    const cues::CardTextCheck again = cues::checkCardText(text);
    if (!again.text || *again.text != text) std::abort();
    std::size_t characters = 0;
    for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (characters > cues::kMaxCardCharacters) std::abort();
    // The same query on the view link never passes.
    if (remote::parseApiRequest(remote::Access::View, "POST", "card", query, true).command) {
        std::abort();
    }
    return 0;
}
