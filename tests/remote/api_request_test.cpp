// SPDX-License-Identifier: MIT
#include "remote/api_request.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fake_remote_home.h"

namespace tockwell::remote {
namespace {

using commands::Command;

// What a test expects of a request: the state read, a command, or a refusal.
struct Expected {
    // Both members left at their defaults, written {} in the table, stand for a refusal.
    bool readState = false;
    std::optional<commands::CommandRequest> command;
};

// Each row passes one request to parseApiRequest and expects a state read, a command or an error
// status. The rows also fix which check wins when several could refuse: "quit" on the view link is
// 404, so an unknown endpoint is reported before missing rights, while "add" there is 403 although
// its parameter is valid.
TEST(ApiRequest, ReadsEveryEndpointAndRefusesBadInput) {
    const auto state = Expected{true, std::nullopt};
    // Takes the text before the minutes, the reverse of request(), because more rows need a text
    // than a number. Swapping them in a row would not compile unnoticed, as one is a string and
    // the other an integer.
    const auto ok = [](Command command, std::string text = {}, std::int64_t minutes = 0) {
        return Expected{false, request(command, minutes, std::move(text))};
    };
    const auto C = Access::Control;
    const auto V = Access::View;
    // Plain letters only, so that length is the sole reason for the refusal.
    const std::string text61(61, 'a');
    // Values are written as they stand in a URL, where '+' means a blank. That is why plus ten is
    // sent as %2B10, while "+1+" arrives as a 1 between blanks and is refused.
    const struct {
        const char* what;
        Access access;
        const char* method;
        std::string endpoint;
        std::string query;
        // Kept apart from the query text because an empty query is not the same as none: "start"
        // passes without a query, but with an empty one it is refused with 400.
        bool hasQuery;
        Expected expected;
        // Rows that succeed carry 0 here, and it is not compared for them.
        int status;  // when refused
    } cases[] = {
        {"state on the view link", V, "GET", "state", "", false, state, 0},
        {"state on the control link", C, "GET", "state", "", false, state, 0},
        {"state by POST", C, "POST", "state", "", false, {}, 405},
        {"state with a query", V, "GET", "state", "x=1", true, {}, 400},
        {"start", C, "POST", "start", "", false, ok(Command::Start), 0},
        {"start by GET", C, "GET", "start", "", false, ok(Command::Start), 0},
        {"stop", C, "POST", "stop", "", false, ok(Command::Stop), 0},
        {"toggle", C, "POST", "toggle", "", false, ok(Command::StartStop), 0},
        {"bell", C, "POST", "bell", "", false, ok(Command::Bell), 0},
        {"overtime flash", C, "GET", "overtime-flash", "", false, ok(Command::OvertimeFlash), 0},
        {"colour-blind safe", C, "POST", "color-blind-safe", "", false, ok(Command::ColorBlindSafe),
         0},
        {"a switch on the view link", V, "POST", "overtime-flash", "", false, {}, 403},
        {"next", C, "POST", "next", "", false, ok(Command::NextTalk), 0},
        {"previous", C, "GET", "previous", "", false, ok(Command::PreviousTalk), 0},
        {"card/clear", C, "POST", "card/clear", "", false, ok(Command::ClearCard), 0},
        {"fixed card", C, "POST", "card/wrap-up", "", false, ok(Command::ShowCard, "Wrap up"), 0},
        {"fixed card two minutes", C, "GET", "card/two-minutes", "", false,
         ok(Command::ShowCard, "2 minutes"), 0},
        {"custom card", C, "POST", "card", "text=Slide+12%2C+please", true,
         ok(Command::ShowCard, "Slide 12, please"), 0},
        {"custom card, UTF-8", C, "POST", "card", "text=Gr%C3%BC%C3%9Fe", true,
         ok(Command::ShowCard,
            "Gr\xC3\xBC\xC3\x9F"
            "e"),
         0},
        {"add one", C, "POST", "add", "minutes=1", true, ok(Command::AddMinutes, "", 1), 0},
        {"take one", C, "POST", "add", "minutes=-1", true, ok(Command::AddMinutes, "", -1), 0},
        {"add ten", C, "GET", "add", "minutes=%2B10", true, ok(Command::AddMinutes, "", 10), 0},
        // Refusals.
        {"a command on the view link", V, "POST", "start", "", false, {}, 403},
        {"a card on the view link", V, "GET", "card/wrap-up", "", false, {}, 403},
        {"add on the view link", V, "POST", "add", "minutes=1", true, {}, 403},
        {"PUT", C, "PUT", "start", "", false, {}, 405},
        {"unknown endpoint", C, "POST", "reboot", "", false, {}, 404},
        {"endpoint case matters", C, "POST", "Start", "", false, {}, 404},
        {"unknown card", C, "POST", "card/applause", "", false, {}, 404},
        // Commands only the screen sends are no endpoints, on either link.
        {"quit", C, "POST", "quit", "", false, {}, 404},
        {"a preset", C, "POST", "preset", "", false, {}, 404},
        {"full screen", C, "GET", "full-screen", "", false, {}, 404},
        {"the card seen", C, "POST", "card/seen", "", false, {}, 404},
        {"quit on the view link", V, "POST", "quit", "", false, {}, 404},
        {"card/ with nothing", C, "POST", "card/", "", false, {}, 404},
        {"a query on start", C, "POST", "start", "now=1", true, {}, 400},
        {"an empty query on start", C, "POST", "start", "", true, {}, 400},
        {"a query on a fixed card", C, "POST", "card/wrap-up", "text=x", true, {}, 400},
        {"card without text", C, "POST", "card", "", false, {}, 400},
        {"card with empty text", C, "POST", "card", "text=", true, {}, 400},
        {"card text of blanks", C, "POST", "card", "text=+++", true, {}, 400},
        {"card text over the limit", C, "POST", "card", "text=" + text61, true, {}, 400},
        {"card text with a newline", C, "POST", "card", "text=a%0Ab", true, {}, 400},
        {"card text with NUL", C, "POST", "card", "text=a%00b", true, {}, 400},
        {"card text with markup", C, "POST", "card", "text=%3Cb%3Ehi%3C%2Fb%3E", true, {}, 400},
        {"card text with a raw tag", C, "POST", "card", "text=<i>", true, {}, 400},
        {"card text not UTF-8", C, "POST", "card", "text=%FF", true, {}, 400},
        {"card text twice", C, "POST", "card", "text=a&text=b", true, {}, 400},
        {"card with another parameter", C, "POST", "card", "text=a&x=1", true, {}, 400},
        {"card with a bad escape", C, "POST", "card", "text=a%2", true, {}, 400},
        {"card with a bad hex escape", C, "POST", "card", "text=a%zz", true, {}, 400},
        {"card parameter without '='", C, "POST", "card", "text", true, {}, 400},
        {"add nothing", C, "POST", "add", "", false, {}, 400},
        {"add zero", C, "POST", "add", "minutes=0", true, {}, 400},
        {"add eleven", C, "POST", "add", "minutes=11", true, {}, 400},
        {"add minus eleven", C, "POST", "add", "minutes=-11", true, {}, 400},
        {"add a huge number", C, "POST", "add", "minutes=99999999999999999999", true, {}, 400},
        {"add a fraction", C, "POST", "add", "minutes=1.5", true, {}, 400},
        {"add a word", C, "POST", "add", "minutes=one", true, {}, 400},
        {"add with blanks", C, "POST", "add", "minutes=+1+", true, {}, 400},
        {"add a bare sign", C, "POST", "add", "minutes=-", true, {}, 400},
        {"add hex", C, "POST", "add", "minutes=0x1", true, {}, 400},
        {"add with another name", C, "POST", "add", "seconds=60", true, {}, 400},
        {"add twice", C, "POST", "add", "minutes=1&minutes=1", true, {}, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ApiParse parsed =
            parseApiRequest(c.access, c.method, c.endpoint, c.query, c.hasQuery);
        // Both members are compared in each row, so a refused request must leave neither a state
        // read nor a command behind, and a state read must not carry a command.
        EXPECT_EQ(parsed.readState, c.expected.readState);
        EXPECT_EQ(parsed.command, c.expected.command);
        // Only refused rows have an error to look at. The reason's wording is left open; it just
        // must not be empty.
        if (!c.expected.readState && !c.expected.command) {
            EXPECT_EQ(parsed.error.status, c.status);
            EXPECT_FALSE(parsed.error.reason.empty());
        }
    }
}

TEST(ApiRequest, QueryDecoding) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // An empty query is valid and gives an empty list, which differs from the nullopt returned for
    // malformed text.
    EXPECT_EQ(parseQuery(""), Pairs{});
    EXPECT_EQ(parseQuery("a=1&b=x+y"), (Pairs{{"a", "1"}, {"b", "x y"}}));
    // Escapes are decoded after the text is split, so an escaped '&' or '=' stays part of the
    // value. Hex digits may be in lower case, as in %3d.
    EXPECT_EQ(parseQuery("a=%2B%26%3d"), (Pairs{{"a", "+&="}}));
    EXPECT_EQ(parseQuery("a="), (Pairs{{"a", ""}}));
    // A trailing '&' leaves an empty pair behind it, and that makes the whole query invalid; the
    // pair before it is not returned.
    EXPECT_EQ(parseQuery("a=1&"), std::nullopt);
    // An escape needs two hex digits after the '%'. With none or only one, the whole query is
    // refused.
    EXPECT_EQ(parseQuery("a=%"), std::nullopt);
    EXPECT_EQ(parseQuery("a=%4"), std::nullopt);
}

TEST(ApiRequest, ErrorMessageIsJson) {
    // The reason contains quotation marks, which would break the message if they were not escaped.
    // The parser throws on invalid JSON, so that would fail the test before the fields are
    // compared.
    const auto message = nlohmann::json::parse(errorMessage({400, "bad \"text\""}));
    EXPECT_EQ(message["type"], "error");
    EXPECT_EQ(message["status"], 400);
    EXPECT_EQ(message["error"], "bad \"text\"");
}

}  // namespace
}  // namespace tockwell::remote
