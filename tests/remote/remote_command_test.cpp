// SPDX-License-Identifier: MIT
#include "remote/remote_command.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "commands/command_rules.h"
#include "fake_remote_home.h"

namespace tockwell::remote {
namespace {

using commands::Command;
using commands::Refusal;
using commands::Sender;

// Checks how a live message becomes a command request or an error, and how refusals are turned
// into HTTP statuses and JSON. parseLiveMessage gets the sender and the raw message and gives back
// either a request or an error with a status and a reason; nothing is dispatched here. The tests
// share no state. The tables pin which status wins when a message could fail in more than one way.
TEST(RemoteCommand, LiveMessagesNameTheCommandsAsTheApiDoes) {
    // These strings are named variables because the table holds only views of them. 60 characters
    // is the longest card accepted, and 61 is the first length refused.
    const std::string longCard = "card?text=" + std::string(60, 'x');
    const std::string tooLongCard = "card?text=" + std::string(61, 'x');
    // 60 characters of four UTF-8 bytes each, percent-encoded: the longest card.
    std::string widest = "card?text=";
    // Each round adds 12 characters to the message but one to the card: 720 encoded characters
    // give 240 bytes and 60 characters. A limit that counted bytes or encoded length would refuse
    // this card.
    for (int i = 0; i < 60; ++i) widest += "%F0%9F%98%80";
    // 400 means that the name is known but its parameters are wrong, 404 that the message names no
    // command. Names match exactly, including case and spaces. "toggle?now=1" is 400, but
    // "startStop?x=1" is 404, since the older name counts only as the complete message. The row
    // with a zero byte gives its length, 5, because a view made from the literal alone would end
    // at "bell".
    const struct {
        std::string_view message;
        std::optional<commands::CommandRequest> request;
        int status;  // when there is none
    } cases[] = {
        {"toggle", request(Command::StartStop), 0},
        // The name the page sent for the start button before.
        {"startStop", request(Command::StartStop), 0},
        {"start", request(Command::Start), 0},
        {"stop", request(Command::Stop), 0},
        {"bell", request(Command::Bell), 0},
        {"overtime-flash", request(Command::OvertimeFlash), 0},
        {"color-blind-safe", request(Command::ColorBlindSafe), 0},
        {"add?minutes=1", request(Command::AddMinutes, 1), 0},
        {"add?minutes=-1", request(Command::AddMinutes, -1), 0},
        {"card/wrap-up", request(Command::ShowCard, 0, "Wrap up"), 0},
        {"card?text=Slide%2012%20please", request(Command::ShowCard, 0, "Slide 12 please"), 0},
        {longCard, request(Command::ShowCard, 0, std::string(60, 'x')), 0},
        {widest,
         request(Command::ShowCard, 0,
                 [] {
                     // The same 60 characters as raw UTF-8, which is what the percent-encoded
                     // message must decode to.
                     std::string text;
                     for (int i = 0; i < 60; ++i) text += "\xF0\x9F\x98\x80";
                     return text;
                 }()),
         0},
        {"card/clear", request(Command::ClearCard), 0},
        {"next", request(Command::NextTalk), 0},
        {"previous", request(Command::PreviousTalk), 0},
        // Bad parameters: a command, but not one to send.
        {"add?minutes=11", std::nullopt, 400},
        {"add", std::nullopt, 400},
        {"card?text=%3Cb%3E", std::nullopt, 400},
        {tooLongCard, std::nullopt, 400},
        {"bell?", std::nullopt, 400},
        {"toggle?now=1", std::nullopt, 400},
        // No command at all.
        {"", std::nullopt, 404},
        {"Bell", std::nullopt, 404},
        {"bell ", std::nullopt, 404},
        {" startStop", std::nullopt, 404},
        {"bell\n", std::nullopt, 404},
        {"{\"command\":\"bell\"}", std::nullopt, 404},
        {"startStopbell", std::nullopt, 404},
        {"startStop?x=1", std::nullopt, 404},
        {std::string_view("bell\0", 5), std::nullopt, 404},
        {"reset", std::nullopt, 404},
        {"state", std::nullopt, 404},
        {"quit", std::nullopt, 404},
        {"preset", std::nullopt, 404},
        {"card/seen", std::nullopt, 404},
        {"card/applause", std::nullopt, 404},
        {"?minutes=1", std::nullopt, 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message));
        const LinkCommand parsed = parseLiveMessage(Sender::ControlLink, c.message);
        EXPECT_EQ(parsed.request, c.request);
        // The error is looked at only when no request is expected; the 0 in the accepted rows is a
        // filler.
        if (!c.request) {
            EXPECT_EQ(parsed.error.status, c.status);
            EXPECT_FALSE(parsed.error.reason.empty());
        }
    }
}

TEST(RemoteCommand, TheViewLinkSendsNoCommand) {
    for (const commands::CommandRule& rule : commands::kCommandRules) {
        // Walks the app's own rule table, so a command added there for the control link is covered
        // without a new row. Rules closed to that link are skipped, as their refusal need not be
        // about viewing only.
        if (!(rule.senders & commands::FromControlLink)) continue;
        SCOPED_TRACE(std::string(rule.name));
        // Its refusal comes before the parameters are read: none given here.
        const LinkCommand parsed = parseLiveMessage(Sender::ViewLink, rule.name);
        EXPECT_FALSE(parsed.request);
        // A bare "add" from the control link is a 400 in the table above; from the view link the
        // 403 has to come first.
        EXPECT_EQ(parsed.error.status, 403);
        EXPECT_EQ(parsed.error.reason, commands::refusalText(Refusal::ViewOnly));
    }
    // Names that stand for StartStop and for a ready-made card must not slip past the sender check
    // either.
    EXPECT_EQ(parseLiveMessage(Sender::ViewLink, "startStop").error.status, 403);
    EXPECT_EQ(parseLiveMessage(Sender::ViewLink, "card/microphone").error.status, 403);
}

// 403 is for a sender that may not give the command, 409 for a command that does not fit the app's
// present state. The table is written out by hand, so a new Refusal needs a row here to be tested.
TEST(RemoteCommand, EachRefusalHasOneHttpStatus) {
    const struct {
        Refusal refusal;
        int status;
    } cases[] = {
        {Refusal::None, 200},          {Refusal::ViewOnly, 403},
        {Refusal::NotFromSender, 403}, {Refusal::NotWhileRunning, 409},
        {Refusal::NotWhileIdle, 409},  {Refusal::NoProgramme, 409},
        {Refusal::NoCards, 409},       {Refusal::NothingChanged, 409},
        {Refusal::Unavailable, 409},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(commands::refusalText(c.refusal)));
        EXPECT_EQ(httpStatus(c.refusal), c.status);
    }
}

TEST(RemoteCommand, RefusalMessageIsJson) {
    // Parsing throws on malformed JSON, so the test also fails if the message is not JSON at all.
    const auto message = nlohmann::json::parse(refusalMessage("add", "only while the timer runs"));
    EXPECT_EQ(message["type"], "refused");
    EXPECT_EQ(message["command"], "add");
    EXPECT_EQ(message["reason"], "only while the timer runs");
    // A name as sent may be anything; the message stays JSON.
    const auto odd = nlohmann::json::parse(refusalMessage("a\"\xFF", "x"));
    // The quote has to be escaped, and the byte 0xFF is not valid UTF-8, which nlohmann's dump()
    // rejects by default with an exception. Only the type is compared, which leaves open how the
    // odd name is written.
    EXPECT_EQ(odd["type"], "refused");
}

}  // namespace
}  // namespace tockwell::remote
