// SPDX-License-Identifier: MIT
#include "remote/api_endpoints.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "remote/remote_limits.h"

namespace tockwell::remote {
namespace {

// The app as the endpoints see it: a run that is on or off, a bell switch, minutes
// added while running, one card; every call recorded.
class FakeHome : public RemoteHome {
public:
    RemoteSnapshot snapshot() const override {
        RemoteSnapshot s;
        s.ready = true;
        s.running = running;
        s.modeName = running ? "Talk" : "Idle";
        s.remindMe = bell;
        s.cardText = card;
        s.cardStatus = card.empty() ? "none" : "showing";
        return s;
    }
    void pressStartStop() override {
        running = !running;
        calls.push_back("startStop");
    }
    void pressBell() override {
        bell = !bell;
        calls.push_back("bell");
    }
    void pressOvertimeFlash() override { calls.push_back("flash"); }
    void pressColorBlindSafe() override { calls.push_back("safe"); }
    bool addMinutes(std::int64_t minutes) override {
        calls.push_back("add " + std::to_string(minutes));
        return running;
    }
    bool showCard(const std::string& text) override {
        if (!cardsAvailable) return false;
        card = text;
        calls.push_back("card " + text);
        return true;
    }
    void clearCard() override {
        card.clear();
        calls.push_back("clear");
    }
    void setUpdateListener(std::function<void()>) override {}

    bool running = false;
    bool bell = true;
    bool cardsAvailable = true;
    std::string card;
    std::vector<std::string> calls;
};

class ApiEndpointsTest : public ::testing::Test {
protected:
    ApiAnswer call(Access access, std::string_view method, std::string_view endpoint,
                   std::string_view query = {}, bool hasQuery = false) {
        // Spaced apart, so only the flood test meets the rate limit.
        now += std::chrono::milliseconds(200);
        return api.handle(access, method, endpoint, query, hasQuery, now);
    }

    FakeHome home;
    ApiEndpoints api{home, [this] {
                         const RemoteSnapshot s = home.snapshot();
                         return nlohmann::json{
                             {"type", "state"}, {"running", s.running}, {"card", s.cardText}}
                             .dump();
                     }};
    ApiEndpoints::Clock::time_point now{};
};

TEST_F(ApiEndpointsTest, CommandsRunAndAnswerWithTheNewState) {
    using Calls = std::vector<std::string>;
    const struct {
        const char* what;
        bool runningBefore;
        std::string endpoint;
        std::string query;
        int status;
        Calls calls;
        bool runningAfter;
    } cases[] = {
        {"start when idle", false, "start", "", 200, {"startStop"}, true},
        {"start when running changes nothing", true, "start", "", 200, {}, true},
        {"stop when running", true, "stop", "", 200, {"startStop"}, false},
        {"stop when idle changes nothing", false, "stop", "", 200, {}, false},
        {"toggle when idle", false, "toggle", "", 200, {"startStop"}, true},
        {"toggle when running", true, "toggle", "", 200, {"startStop"}, false},
        {"bell", false, "bell", "", 200, {"bell"}, false},
        {"overtime flash", true, "overtime-flash", "", 200, {"flash"}, true},
        {"colour-blind safe", false, "color-blind-safe", "", 200, {"safe"}, false},
        {"add while running", true, "add", "minutes=1", 200, {"add 1"}, true},
        {"take while running", true, "add", "minutes=-1", 200, {"add -1"}, true},
        {"add while idle is a conflict", false, "add", "minutes=1", 409, {"add 1"}, false},
        {"fixed card", false, "card/microphone", "", 200, {"card Microphone"}, false},
        {"custom card", true, "card", "text=Slide+3", 200, {"card Slide 3"}, true},
        {"clear", true, "card/clear", "", 200, {"clear"}, true},
        {"next with no programme", true, "next", "", 409, {}, true},
        {"previous with no programme", true, "previous", "", 409, {}, true},
        {"bad card changes nothing", true, "card", "text=%3Cscript%3E", 400, {}, true},
        {"bad minutes change nothing", true, "add", "minutes=2x", 400, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        home.running = c.runningBefore;
        home.calls.clear();
        const ApiAnswer answer =
            call(Access::Control, "POST", c.endpoint, c.query, !c.query.empty());
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(home.calls, c.calls);
        EXPECT_EQ(home.running, c.runningAfter);
        const auto body = nlohmann::json::parse(answer.body);
        EXPECT_EQ(body["type"], c.status == 200 ? "state" : "error");
        if (c.status == 200) EXPECT_EQ(body["running"], c.runningAfter);
    }
}

TEST_F(ApiEndpointsTest, ViewLinkOnlyReadsTheState) {
    EXPECT_EQ(call(Access::View, "GET", "state").status, 200);
    for (const char* endpoint :
         {"start", "stop", "toggle", "bell", "overtime-flash", "color-blind-safe", "card/wrap-up",
          "card/clear", "next", "previous"}) {
        SCOPED_TRACE(endpoint);
        EXPECT_EQ(call(Access::View, "POST", endpoint).status, 403);
        EXPECT_EQ(call(Access::View, "GET", endpoint).status, 403);
    }
    EXPECT_EQ(call(Access::View, "POST", "card", "text=hi", true).status, 403);
    EXPECT_TRUE(home.calls.empty());
}

TEST_F(ApiEndpointsTest, CardsNotAvailableIsAConflict) {
    home.cardsAvailable = false;
    EXPECT_EQ(call(Access::Control, "POST", "card/wrap-up").status, 409);
}

TEST_F(ApiEndpointsTest, FloodIsRefusedPerLinkAndChangesNothing) {
    // All at one instant: the first kCommandsPerSecond pass, the rest get 429.
    int passed = 0;
    int refused = 0;
    for (int i = 0; i < 3 * kCommandsPerSecond; ++i) {
        const ApiAnswer answer = api.handle(Access::Control, "POST", "bell", {}, false, now);
        (answer.status == 200 ? passed : refused) += 1;
        if (answer.status != 200) EXPECT_EQ(answer.status, 429);
    }
    EXPECT_EQ(passed, kCommandsPerSecond);
    EXPECT_EQ(refused, 2 * kCommandsPerSecond);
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
