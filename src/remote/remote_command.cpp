// SPDX-License-Identifier: MIT
#include "remote/remote_command.h"

#include <nlohmann/json.hpp>

#include "commands/command_rules.h"
#include "cues/card_text.h"
#include "remote/remote_limits.h"

namespace tockwell::remote {
namespace {

using commands::Command;
using commands::CommandRequest;
using commands::Refusal;
using commands::Sender;

// Turns a link's text into a command request or an error with an HTTP status, and puts refusals
// into the form each kind of link gets. A live message is split at its first '?' and then takes
// the same path as an API call: find the name, check the sender, and only then read the
// parameters. Nothing is carried out here, and no state is kept between calls. The sender check
// looks at the rules alone, so a request accepted here can still be refused when it is dispatched.
constexpr std::string_view kFixedCardPrefix = "card/";

// A live page's longest message, a custom card of the most characters, each of four
// UTF-8 bytes percent-encoded, fits the WebSocket's message limit.
static_assert(std::string_view("card?text=").size() + 4 * 3 * cues::kMaxCardCharacters <=
              kMaxIncomingMessageBytes);

// Gives 0 to 15 for a hex digit of either case, and -1 for other characters, which percentDecode
// takes as malformed input.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes bytes, not characters: the result may hold invalid UTF-8 or a zero byte, so callers must
// check the text themselves.
std::optional<std::string> percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Both digits must lie inside the text: "%4" at the end is refused, while in "%41" the
            // last index read is 2 of size 3.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // "%2B" gives 2 * 16 + 11 = 43, a literal '+', which is how a plus sign gets through
            // when a bare '+' means a blank.
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// "1", "-1", "+10": a whole number of at most two digits, else nothing.
std::optional<std::int64_t> smallWholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Checked after the sign is removed, so "-10" passes and a lone "-" does not. Two digits also
    // rule out any overflow below.
    if (text.empty() || text.size() > 2) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

LinkCommand refuse(int status, std::string reason) {
    return {std::nullopt, LinkError{status, std::move(reason)}};
}

LinkCommand accept(Command command, std::int64_t minutes = 0, std::string text = {}) {
    CommandRequest request;
    request.command = command;
    request.minutes = minutes;
    request.text = std::move(text);
    return {std::move(request), LinkError{}};
}

// The one parameter `name` of a query that must hold exactly it.
std::optional<std::string> onlyParameter(std::string_view query, std::string_view name) {
    // An empty query has no pairs, and a repeated parameter has two, so both are refused, as is a
    // different name.
    const auto pairs = parseQuery(query);
    if (!pairs || pairs->size() != 1 || (*pairs)[0].first != name) return std::nullopt;
    return (*pairs)[0].second;
}

// The command of `name` if the rules let some link send it.
std::optional<Command> linkCommandNamed(std::string_view name) {
    const std::optional<Command> command = commands::commandNamed(name);
    if (!command) return std::nullopt;
    // Either link's bit is enough at this point: a command that only the control link may send is
    // still found for a view link, which then gets 403 instead of 404.
    const unsigned links = commands::FromControlLink | commands::FromViewLink;
    if ((commands::ruleOf(*command).senders & links) == 0) return std::nullopt;
    return command;
}

// What the rules say of `sender` sending `command`, whatever the app's state: the
// view link's refusal, or that the command is not for this sender; else None.
Refusal senderRefusal(Command command, Sender sender) {
    const Refusal refusal = commands::checkCommand(command, sender, commands::CommandState{});
    return refusal == Refusal::ViewOnly || refusal == Refusal::NotFromSender ? refusal
                                                                             : Refusal::None;
}

}  // namespace

std::optional<std::vector<std::pair<std::string, std::string>>> parseQuery(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // An empty query is valid and has no pairs, unlike a query that is malformed.
    if (query.empty()) return pairs;
    while (true) {
        const std::size_t amp = query.find('&');
        const std::string_view item = query.substr(0, amp);
        // Split at the first '=', so a value may contain more of them: "text=a=b" gives "a=b". An
        // empty item, as after a trailing '&', has none and makes the whole query invalid.
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        // Decoding follows the splitting, so an encoded "%26" or "%3D" becomes part of a value and
        // does not separate anything.
        auto name = percentDecode(item.substr(0, equals));
        auto value = percentDecode(item.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        pairs.emplace_back(std::move(*name), std::move(*value));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return pairs;
}

LinkCommand parseLinkCommand(Sender sender, std::string_view name, std::string_view query,
                             bool hasQuery) {
    std::optional<Command> command = linkCommandNamed(name);
    std::optional<std::string_view> fixedText;
    // Tried only when the whole name is no command, so "card/clear" keeps its own meaning and is
    // not looked up as a fixed card.
    if (!command && name.starts_with(kFixedCardPrefix)) {
        fixedText = cues::fixedCardText(name.substr(kFixedCardPrefix.size()));
        if (!fixedText) return refuse(404, "no such card");
        command = Command::ShowCard;
    }
    if (!command) return refuse(404, "no such endpoint");
    // Fixed cards were mapped to ShowCard above, so they pass the same sender check as custom
    // ones.
    if (const Refusal refused = senderRefusal(*command, sender); refused != Refusal::None) {
        return refuse(httpStatus(refused), std::string(commands::refusalText(refused)));
    }

    // Without a fixed text this is a custom card, whose text must come in the query. A fixed card
    // goes on to the end, where a query is refused.
    if (*command == Command::ShowCard && !fixedText) {
        const std::optional<std::string> raw = onlyParameter(query, "text");
        if (!raw) return refuse(400, "card takes one parameter: text");
        cues::CardTextCheck check = cues::checkCardText(*raw);
        if (!check.text) return refuse(400, std::string(cues::describe(*check.error)));
        return accept(Command::ShowCard, 0, std::move(*check.text));
    }
    if (*command == Command::AddMinutes) {
        const std::optional<std::string> raw = onlyParameter(query, "minutes");
        if (!raw) return refuse(400, "add takes one parameter: minutes");
        // The value is already decoded here: "minutes=-5" gives -5, and an explicit plus has to
        // arrive as "%2B5", since a bare '+' has become a blank and fails as a digit.
        const std::optional<std::int64_t> minutes = smallWholeNumber(*raw);
        if (!minutes || *minutes == 0 || *minutes > kMaxMinutesAdded ||
            *minutes < -kMaxMinutesAdded) {
            return refuse(400, "minutes is a whole number from -10 to 10, not 0");
        }
        return accept(Command::AddMinutes, *minutes);
    }
    // Tests for the '?' itself, not for an empty query, so "toggle?" is refused and "toggle" is
    // accepted.
    if (hasQuery) return refuse(400, "this endpoint takes no parameters");
    return accept(*command, 0, std::string(fixedText.value_or("")));
}

// The older name is matched against the whole message only; with a '?' behind it, it is looked up
// as it stands.
LinkCommand parseLiveMessage(Sender sender, std::string_view message) {
    // The page's name for the start button before the commands had wire names.
    if (message == "startStop") message = commands::ruleOf(Command::StartStop).name;
    const std::size_t question = message.find('?');
    if (question == std::string_view::npos) return parseLinkCommand(sender, message, {}, false);
    return parseLinkCommand(sender, message.substr(0, question), message.substr(question + 1),
                            true);
}

int httpStatus(Refusal refusal) {
    // Without a default case, compilers that warn about unhandled enum values point out a new
    // Refusal here. The return after the switch covers values outside the enum.
    switch (refusal) {
        case Refusal::None:
            return 200;
        case Refusal::ViewOnly:
        case Refusal::NotFromSender:
            return 403;
        case Refusal::NotWhileRunning:
        case Refusal::NotWhileIdle:
        case Refusal::NoProgramme:
        case Refusal::NoCards:
        case Refusal::NothingChanged:
        case Refusal::Unavailable:
            return 409;
    }
    return 409;
}

std::string refusalMessage(std::string_view command, std::string_view reason) {
    const nlohmann::ordered_json message = {
        {"type", "refused"},
        {"command", command},
        {"reason", reason},
    };
    // A bad name as sent may hold anything: invalid UTF-8 is replaced, not thrown on.
    return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tockwell::remote
