// SPDX-License-Identifier: MIT
#include "remote/live_message.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fake_remote_home.h"
#include "remote/remote_limits.h"

namespace tockwell::remote {
namespace {

using commands::Command;
using commands::Refusal;
using commands::Sender;
using Kind = LiveReply::Kind;
using Calls = std::vector<FakeRemoteHome::Call>;

// Drives runLiveMessage, which answers one text message from a page with done, refused or close,
// against a fake home that records what is dispatched. Most messages go through send(), which
// moves a made-up clock on, so no test waits for real time; the flood test calls runLiveMessage
// itself to hold the clock still. gtest builds a new fixture for each test, so the recorded calls,
// the fake's answer and the limiter's count carry over between the cases of one test but not from
// test to test.
class LiveMessageTest : public ::testing::Test {
protected:
    // The clock moves before the call. The message at 1000 ms shares its window with those at 200,
    // 400, 600 and 800, five in all, and the one at 1200 no longer counts the first, so a table
    // can grow without filling the window.
    LiveReply send(Access access, std::string_view message) {
        // Spaced apart, so only the flood test meets the rate limit.
        now += std::chrono::milliseconds(200);
        return runLiveMessage(home, access, limit, message, now);
    }

    FakeRemoteHome home;
    CommandRateLimit limit{kCommandsPerSecond, std::chrono::seconds(1)};
    CommandRateLimit::Time now{};
};

TEST_F(LiveMessageTest, EveryButtonOfThePageReachesTheDispatcher) {
    const Sender C = Sender::ControlLink;
    // The messages the control page's buttons send.
    const struct {
        std::string_view message;
        Calls calls;
    } cases[] = {
        {"toggle", {{request(Command::StartStop), C}}},
        {"startStop", {{request(Command::StartStop), C}}},
        {"bell", {{request(Command::Bell), C}}},
        {"card/two-minutes", {{request(Command::ShowCard, 0, "2 minutes"), C}}},
        {"card/wrap-up", {{request(Command::ShowCard, 0, "Wrap up"), C}}},
        {"card/last-question", {{request(Command::ShowCard, 0, "Last question"), C}}},
        {"card/microphone", {{request(Command::ShowCard, 0, "Microphone"), C}}},
        {"card?text=Water%20please", {{request(Command::ShowCard, 0, "Water please"), C}}},
        {"card/clear", {{request(Command::ClearCard), C}}},
        {"add?minutes=1", {{request(Command::AddMinutes, 1), C}}},
        {"add?minutes=-1", {{request(Command::AddMinutes, -1), C}}},
        {"previous", {{request(Command::PreviousTalk), C}}},
        {"next", {{request(Command::NextTalk), C}}},
        {"overtime-flash", {{request(Command::OvertimeFlash), C}}},
        {"color-blind-safe", {{request(Command::ColorBlindSafe), C}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message));
        // The fake appends to one list, so without this the second case would find two calls.
        home.calls.clear();
        EXPECT_EQ(send(Access::Control, c.message), (LiveReply{Kind::Done, {}}));
        // Compares the whole list: a second dispatch, a wrong sender or a stray parameter fails as
        // surely as a missing call.
        EXPECT_EQ(home.calls, c.calls);
    }
}

// The messages are valid and the fake is told to refuse them. The answer names the command without
// its query: "add?minutes=1" comes back as "add", while "card/wrap-up" stays whole.
TEST_F(LiveMessageTest, ARefusedCommandIsAnsweredWithItsReasonAndTheConnectionStays) {
    const struct {
        std::string_view message;
        Refusal refusal;
        std::string_view command;  // as the answer names it
    } cases[] = {
        {"add?minutes=1", Refusal::NotWhileIdle, "add"},
        {"next", Refusal::NoProgramme, "next"},
        {"previous", Refusal::NotWhileRunning, "previous"},
        {"card/wrap-up", Refusal::NoCards, "card/wrap-up"},
        {"add?minutes=-1", Refusal::NothingChanged, "add"},
        {"toggle", Refusal::Unavailable, "toggle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message));
        home.answer = c.refusal;
        home.calls.clear();
        const LiveReply reply = send(Access::Control, c.message);
        EXPECT_EQ(reply.kind, Kind::Refused);
        // One recorded call shows that the refusal came from the dispatcher and not from reading
        // the message.
        EXPECT_EQ(home.calls.size(), 1u);
        const auto answer = nlohmann::json::parse(reply.text);
        EXPECT_EQ(answer["type"], "refused");
        EXPECT_EQ(answer["command"], c.command);
        EXPECT_EQ(answer["reason"], commands::refusalText(c.refusal));
    }
}

// The fake would accept these, so a refusal can come only from reading the parameters. They are
// judged after decoding: "%3Cb%3E" is refused as "<b>", and "%0A" as a line feed.
TEST_F(LiveMessageTest, BadParametersAreAnsweredAndNeverDispatched) {
    const struct {
        std::string_view message;
        std::string_view command;
        std::string_view reason;
    } cases[] = {
        {"card?text=%3Cb%3E", "card", "cards are plain text: no '<' or '>'"},
        {"card?text=a%0Ab", "card", "the text holds control characters"},
        {"card?text=+++", "card", "the card has no text"},
        {"add?minutes=60", "add", "minutes is a whole number from -10 to 10, not 0"},
        {"bell?x=1", "bell", "this endpoint takes no parameters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message));
        const LiveReply reply = send(Access::Control, c.message);
        EXPECT_EQ(reply.kind, Kind::Refused);
        const auto answer = nlohmann::json::parse(reply.text);
        EXPECT_EQ(answer["command"], c.command);
        EXPECT_EQ(answer["reason"], c.reason);
    }
    // Calls are not cleared between the cases, so one check here catches a dispatch by any of
    // them.
    EXPECT_TRUE(home.calls.empty());
}

// The view rows fix the order of the checks. "reset" is unknown even there, so the name is judged
// before the access; "add?minutes=99" is "view only" although 99 is out of range, so the access is
// judged before the parameters.
TEST_F(LiveMessageTest, WhatNoPageOfOursSendsClosesTheConnection) {
    const struct {
        Access access;
        std::string_view message;
        std::string_view reason;
    } cases[] = {
        {Access::View, "bell", "view only"},
        {Access::View, "startStop", "view only"},
        {Access::View, "card/wrap-up", "view only"},
        {Access::View, "add?minutes=99", "view only"},
        {Access::View, "reset", "unknown command"},
        {Access::Control, "reset", "unknown command"},
        {Access::Control, "", "unknown command"},
        {Access::Control, "quit", "unknown command"},
        {Access::Control, "card/applause", "unknown command"},
        {Access::Control, "{\"command\":\"bell\"}", "unknown command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message));
        // A closing reply carries the bare reason, not the JSON object of a refused command.
        EXPECT_EQ(send(c.access, c.message), (LiveReply{Kind::Close, std::string(c.reason)}));
    }
    EXPECT_TRUE(home.calls.empty());
}

TEST_F(LiveMessageTest, AFloodClosesTheConnectionAfterTheLimit) {
    // All at one instant: the first kCommandsPerSecond run, the next closes.
    for (int i = 0; i < kCommandsPerSecond; ++i) {
        // Called without send(), so `now` stands still and all the messages fall into one window.
        EXPECT_EQ(runLiveMessage(home, Access::Control, limit, "bell", now).kind, Kind::Done);
    }
    EXPECT_EQ(runLiveMessage(home, Access::Control, limit, "bell", now),
              (LiveReply{Kind::Close, "too many commands"}));
    // The message that met the limit was not dispatched, so the count stops at the limit.
    EXPECT_EQ(home.calls.size(), static_cast<std::size_t>(kCommandsPerSecond));
    // Refused commands count too: a page cannot flood with bad parameters either.
    CommandRateLimit other{kCommandsPerSecond, std::chrono::seconds(1)};
    // This needs a limiter of its own, because the fixture's is already full at this instant.
    for (int i = 0; i < kCommandsPerSecond; ++i) {
        EXPECT_EQ(runLiveMessage(home, Access::Control, other, "add?minutes=0", now).kind,
                  Kind::Refused);
    }
    // Close and not Refused: the limit takes precedence over the answer to a bad parameter.
    EXPECT_EQ(runLiveMessage(home, Access::Control, other, "add?minutes=0", now).kind, Kind::Close);
}

}  // namespace
}  // namespace tockwell::remote
