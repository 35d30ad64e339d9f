// SPDX-License-Identifier: MIT
#include "remote/access_token.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "remote/secure_random.h"

namespace tockwell::remote {

std::optional<std::string> newAccessToken() {
    std::array<std::byte, kTokenBytes> bytes{};
    if (!fillSecureRandom(bytes)) return std::nullopt;
    return base64Url(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string base64Url(std::string_view bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    out.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | static_cast<unsigned char>(c);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(kAlphabet[(buffer >> bits) & 0x3F]);
        }
    }
    if (bits > 0) out.push_back(kAlphabet[(buffer << (6 - bits)) & 0x3F]);
    return out;
}

bool tokenMatches(std::string_view token, std::string_view candidate) {
    // Every character of the candidate is compared, against the token's character at
    // the same place (or a stand-in past its end); the differences are OR-ed, and the
    // lengths take part the same way.
    unsigned difference = token.size() == candidate.size() ? 0U : 1U;
    for (std::size_t i = 0; i < candidate.size(); ++i) {
        const unsigned char expected = i < token.size() ? static_cast<unsigned char>(token[i]) : 0U;
        difference |= expected ^ static_cast<unsigned char>(candidate[i]);
    }
    // An empty token (never made by newAccessToken) matches nothing.
    return difference == 0 && !token.empty();
}

}  // namespace tockwell::remote
