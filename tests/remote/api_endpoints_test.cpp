// SPDX-License-Identifier: MIT
#include "remote/api_endpoints.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "commands/command_rules.h"
#include "fake_remote_home.h"
#include "remote/remote_limits.h"

namespace tockwell::remote {
namespace {

using commands::Command;
using commands::Refusal;
using commands::Sender;
using Calls = std::vector<FakeRemoteHome::Call>;

// Runs ApiEndpoints against a fake home that records the commands it is given and can be told to
// refuse them. A request passes through handle with the link's access and a time; the tests then
// compare the HTTP status, the JSON body and the recorded calls. Time is a plain value moved by
// hand, so the rate limit is tested without waiting. GoogleTest builds a new fixture for each
// test, so recorded calls, refusals and used-up budgets do not carry over.
class ApiEndpointsTest : public ::testing::Test {
protected:
    ApiAnswer call(Access access, std::string_view method, std::string_view endpoint,
                   std::string_view query = {}, bool hasQuery = false) {
        // Spaced apart, so only the flood test meets the rate limit.
        now += std::chrono::milliseconds(200);
        return api.handle(access, method, endpoint, query, hasQuery, now);
    }

    // Must stay declared before api, which is handed a reference to it while being constructed.
    FakeRemoteHome home;
    // The callback builds the state message from a snapshot taken when it is called, so it shows
    // the home as it is then. Its type, "state", is what the tests use to tell success from an
    // error body.
    ApiEndpoints api{home, [this] {
                         const RemoteSnapshot s = home.snapshot();
                         return nlohmann::json{{"type", "state"}, {"running", s.running}}.dump();
                     }};
    // Moves 200 ms per request made through call(), which makes five requests a second. A limit
    // below that would begin to refuse requests in the table tests.
    ApiEndpoints::Clock::time_point now{};
};

TEST_F(ApiEndpointsTest, EveryEndpointReachesTheDispatcherAsItsRequest) {
    const Sender C = Sender::ControlLink;
    const struct {
        const char* method;
        std::string endpoint;
        std::string query;
        // What the home must have recorded, as pairs of request and sender. An empty list means
        // that nothing may be dispatched.
        Calls calls;
    } cases[] = {
        {"POST", "start", "", {{request(Command::Start), C}}},
        {"GET", "stop", "", {{request(Command::Stop), C}}},
        {"POST", "toggle", "", {{request(Command::StartStop), C}}},
        {"GET", "bell", "", {{request(Command::Bell), C}}},
        {"POST", "overtime-flash", "", {{request(Command::OvertimeFlash), C}}},
        {"GET", "color-blind-safe", "", {{request(Command::ColorBlindSafe), C}}},
        {"POST", "add", "minutes=1", {{request(Command::AddMinutes, 1), C}}},
        {"GET", "add", "minutes=-10", {{request(Command::AddMinutes, -10), C}}},
        {"POST", "card/two-minutes", "", {{request(Command::ShowCard, 0, "2 minutes"), C}}},
        {"POST", "card/wrap-up", "", {{request(Command::ShowCard, 0, "Wrap up"), C}}},
        {"GET", "card/last-question", "", {{request(Command::ShowCard, 0, "Last question"), C}}},
        {"POST", "card/microphone", "", {{request(Command::ShowCard, 0, "Microphone"), C}}},
        {"POST", "card", "text=Slide+3", {{request(Command::ShowCard, 0, "Slide 3"), C}}},
        {"POST", "card/clear", "", {{request(Command::ClearCard), C}}},
        {"POST", "next", "", {{request(Command::NextTalk), C}}},
        {"GET", "previous", "", {{request(Command::PreviousTalk), C}}},
        // The state is a read: nothing is dispatched.
        {"GET", "state", "", {}},
        // Bad input never reaches the app.
        {"POST", "card", "text=%3Cscript%3E", {}},
        {"POST", "add", "minutes=2x", {}},
        {"POST", "bell", "now=1", {}},
        {"POST", "quit", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endpoint + "?" + c.query);
        // The fixture lives through the whole table, so without this a row would also see the
        // calls of the rows before it.
        home.calls.clear();
        const ApiAnswer answer =
            call(Access::Control, c.method, c.endpoint, c.query, !c.query.empty());
        EXPECT_EQ(home.calls, c.calls);
        const auto body = nlohmann::json::parse(answer.body);
        // Success is derived from the row: it either dispatches something or reads the state. A
        // bad row such as "quit" does neither and must answer with an error body.
        const bool done = !c.calls.empty() || c.endpoint == "state";
        EXPECT_EQ(answer.status == 200, done) << answer.status;
        EXPECT_EQ(body["type"], done ? "state" : "error");
    }
}

TEST_F(ApiEndpointsTest, RefusalsAnswerWithTheirStatusAndReason) {
    const struct {
        Refusal refusal;
        int status;
    } cases[] = {
        {Refusal::ViewOnly, 403},        {Refusal::NotFromSender, 403},
        {Refusal::NotWhileRunning, 409}, {Refusal::NotWhileIdle, 409},
        {Refusal::NoProgramme, 409},     {Refusal::NoCards, 409},
        {Refusal::NothingChanged, 409},  {Refusal::Unavailable, 409},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(commands::refusalText(c.refusal)));
        // The request below is valid, so the refusal can only come from the home. Refusals about
        // who is asking map to 403, those about the current situation to 409, and the body repeats
        // the status.
        home.answer = c.refusal;
        const ApiAnswer answer = call(Access::Control, "POST", "add", "minutes=1", true);
        EXPECT_EQ(answer.status, c.status);
        const auto body = nlohmann::json::parse(answer.body);
        EXPECT_EQ(body["type"], "error");
        EXPECT_EQ(body["status"], c.status);
        EXPECT_EQ(body["error"], commands::refusalText(c.refusal));
    }
}

TEST_F(ApiEndpointsTest, ViewLinkOnlyReadsTheState) {
    EXPECT_EQ(call(Access::View, "GET", "state").status, 200);
    // Walking the rule table itself means that a command later opened to the control link is
    // covered here without a new row.
    for (const commands::CommandRule& rule : commands::kCommandRules) {
        if (!(rule.senders & commands::FromControlLink)) continue;
        SCOPED_TRACE(std::string(rule.name));
        // These two commands take a parameter. Giving them a valid one leaves the link as the only
        // ground for refusal.
        const std::string query = rule.command == Command::AddMinutes ? "minutes=1"
                                  : rule.command == Command::ShowCard ? "text=hi"
                                                                      : "";
        for (const char* method : {"POST", "GET"}) {
            const ApiAnswer answer = call(Access::View, method, rule.name, query, !query.empty());
            EXPECT_EQ(answer.status, 403);
            EXPECT_EQ(nlohmann::json::parse(answer.body)["error"],
                      commands::refusalText(Refusal::ViewOnly));
        }
    }
    EXPECT_EQ(call(Access::View, "POST", "card/wrap-up").status, 403);
    // The view link's refusal comes before the parameters are read.
    EXPECT_EQ(call(Access::View, "POST", "add", "minutes=99", true).status, 403);
    // Nothing in this test clears the calls, so this covers all the requests above, including the
    // state read.
    EXPECT_TRUE(home.calls.empty());
}

TEST_F(ApiEndpointsTest, FloodIsRefusedPerLinkAndChangesNothing) {
    // All at one instant: the first kCommandsPerSecond pass, the rest get 429.
    int passed = 0;
    int refused = 0;
    for (int i = 0; i < 3 * kCommandsPerSecond; ++i) {
        // Calls handle directly because call() would move the clock and spread the requests out.
        const ApiAnswer answer = api.handle(Access::Control, "POST", "bell", {}, false, now);
        (answer.status == 200 ? passed : refused) += 1;
        if (answer.status != 200) {
            EXPECT_EQ(answer.status, 429);
        }
    }
    EXPECT_EQ(passed, kCommandsPerSecond);
    EXPECT_EQ(refused, 2 * kCommandsPerSecond);
    // Counting the recorded calls shows that a refused request also did nothing, which the status
    // alone would not prove.
    EXPECT_EQ(home.calls.size(), static_cast<std::size_t>(kCommandsPerSecond));
    // Junk counts too, so it cannot be used to flood either.
    EXPECT_EQ(api.handle(Access::Control, "POST", "nonsense", {}, false, now).status, 429);
    // The view link has its own budget: a flood there leaves the chair's alone.
    EXPECT_EQ(api.handle(Access::View, "GET", "state", {}, false, now).status, 200);
    // A second later the control link is heard again.
    EXPECT_EQ(api.handle(Access::Control, "POST", "bell", {}, false, now + std::chrono::seconds(1))
                  .status,
              200);
}

}  // namespace
}  // namespace tockwell::remote
