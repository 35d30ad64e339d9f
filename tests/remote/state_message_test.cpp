// SPDX-License-Identifier: MIT
#include "remote/state_message.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tockwell::remote {
namespace {

TEST(StateMessage, CarriesWhatThePageShows) {
    const RemoteSnapshot snapshot{
        .ready = true,
        .modeName = "Discussion",
        .modeColor = 0xFFFF9800,
        .primaryText = "04:59",
        .secondaryText = "00:01",
        .showSecondaryClock = true,
        .remindMe = false,
        .running = true,
        .cardStatus = "seen",
        .cardText = "Wrap up",
        .cardSeen = "Seen at 10:42:13",
        .talk = "Keeping time",
        .nextTalk = "Next: 10:30 Closing words",
        .standing = "6 min behind",
        .scheduleNotice = "Schedule changed: 1 moved, 1 cancelled",
    };
    const std::string text = stateMessage(snapshot, 42);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto message = nlohmann::json::parse(text);
    EXPECT_EQ(message["type"], "state");
    EXPECT_EQ(message["seq"], 42);
    EXPECT_EQ(message["ready"], true);
    EXPECT_EQ(message["mode"], "Discussion");
    EXPECT_EQ(message["color"], "#ff9800");
    EXPECT_EQ(message["primary"], "04:59");
    EXPECT_EQ(message["secondary"], "00:01");
    EXPECT_EQ(message["showSecondary"], true);
    EXPECT_EQ(message["remindMe"], false);
    EXPECT_EQ(message["running"], true);
    EXPECT_EQ(message["cardStatus"], "seen");
    EXPECT_EQ(message["card"], "Wrap up");
    EXPECT_EQ(message["cardSeen"], "Seen at 10:42:13");
    EXPECT_EQ(message["talk"], "Keeping time");
    EXPECT_EQ(message["nextTalk"], "Next: 10:30 Closing words");
    EXPECT_EQ(message["standing"], "6 min behind");
    EXPECT_EQ(message["scheduleNotice"], "Schedule changed: 1 moved, 1 cancelled");
}

TEST(StateMessage, CarriesTheDoorSignWhereThereIsOne) {
    RemoteSnapshot snapshot;
    EXPECT_FALSE(nlohmann::json::parse(stateMessage(snapshot, 1)).contains("sign"));

    RemoteSign sign;
    sign.room = "Hall 1";
    sign.localTime = "10:12";
    sign.nowHeading = "Now";
    sign.nextHeading = "Next";
    RemoteSignTalk now;
    now.title = "Keeping time";
    now.speakers = "Ada, Grace";
    now.status = "12 min left";
    now.mark = "moved";
    now.markText = "moved";
    sign.now = now;
    RemoteSignTalk next;
    next.time = "10:30";
    next.title = "Closing words";
    next.mark = "cancelled";
    next.markText = "cancelled";
    sign.next.push_back(next);
    next = RemoteSignTalk();
    next.time = "11:00";
    next.title = "Coffee";
    sign.next.push_back(next);
    snapshot.sign = sign;
    const auto shown = nlohmann::json::parse(stateMessage(snapshot, 2))["sign"];
    EXPECT_EQ(shown["room"], "Hall 1");
    EXPECT_EQ(shown["localTime"], "10:12");
    EXPECT_EQ(shown["nowHeading"], "Now");
    EXPECT_EQ(shown["nextHeading"], "Next");
    EXPECT_EQ(shown["now"]["title"], "Keeping time");
    EXPECT_EQ(shown["now"]["speakers"], "Ada, Grace");
    EXPECT_EQ(shown["now"]["status"], "12 min left");
    EXPECT_EQ(shown["now"]["mark"], "moved");
    ASSERT_EQ(shown["next"].size(), 2u);
    EXPECT_EQ(shown["next"][0]["time"], "10:30");
    EXPECT_EQ(shown["next"][0]["mark"], "cancelled");
    EXPECT_EQ(shown["next"][1]["title"], "Coffee");
    EXPECT_EQ(shown["next"][1]["mark"], "");

    // After the last talk: no talk now, the notice instead, and an empty list.
    sign = RemoteSign();
    sign.room = "Hall 1";
    sign.localTime = "18:00";
    sign.notice = "No more talks today";
    snapshot.sign = sign;
    const auto closed = nlohmann::json::parse(stateMessage(snapshot, 3))["sign"];
    EXPECT_TRUE(closed["now"].is_null());
    EXPECT_TRUE(closed["next"].is_array());
    EXPECT_TRUE(closed["next"].empty());
    EXPECT_EQ(closed["notice"], "No more talks today");
}

TEST(StateMessage, TextIsEscapedAndBrokenUtf8Replaced) {
    RemoteSnapshot snapshot;
    snapshot.modeName = "a\"b</script>\\";
    snapshot.primaryText = "\xFF";
    const auto message = nlohmann::json::parse(stateMessage(snapshot, 0));
    EXPECT_EQ(message["mode"], "a\"b</script>\\");
    EXPECT_EQ(message["primary"], "\xEF\xBF\xBD");
}

TEST(CssColor, DropsTheAlpha) {
    EXPECT_EQ(cssColor(0xFF4CAF50), "#4caf50");
    EXPECT_EQ(cssColor(0x00F44336), "#f44336");
    EXPECT_EQ(cssColor(0xFF000000), "#000000");
}

}  // namespace
}  // namespace tockwell::remote
