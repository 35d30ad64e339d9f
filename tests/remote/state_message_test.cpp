// SPDX-License-Identifier: MIT
#include "remote/state_message.h"

#include "fleet/room_state.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tockwell::remote {
namespace {

// Turns a RemoteSnapshot into text with stateMessage and reads it back to check the JSON that
// carries a room's state. The plain fields go through fleet::parseRoomState, the reader on the
// other side, while the sign, the board and the escaping are checked on the parsed JSON itself.
// This function fills the snapshot for the round trip with values that mostly differ, so that two
// crossed fields would show. The last test covers cssColor, which turns a packed colour into a CSS
// one.
RemoteSnapshot discussionWithACard() {
    RemoteSnapshot snapshot;
    snapshot.ready = true;
    snapshot.modeName = "Discussion";
    snapshot.modeColor = 0xFFFF9800;
    snapshot.primaryText = "04:59";
    snapshot.secondaryText = "00:01";
    snapshot.showSecondaryClock = true;
    snapshot.remindMe = false;
    snapshot.running = true;
    snapshot.cardStatus = "seen";
    snapshot.cardText = "Wrap up";
    snapshot.cardSeen = "Seen at 10:42:13";
    snapshot.talk = "Keeping time";
    snapshot.nextTalk = "Next: 10:30 Closing words";
    snapshot.standing = "6 min behind";
    snapshot.room = "Hall A";
    snapshot.seconds = 299;
    snapshot.talkMinutes = 20;
    snapshot.discussionMinutes = 5;
    snapshot.reminderMinutes = 2;
    snapshot.currentTalk = fleet::RoomTalk{"g-1", "Keeping time", "Ada", 100, 200};
    snapshot.comingTalk = fleet::RoomTalk{"g-2", "Closing words", "", 200, 300};
    snapshot.standingSeconds = 360;
    snapshot.cardShownAt = 150;
    snapshot.cardSeenAt = 160;
    snapshot.scheduleNotice = "A newer schedule is out";
    return snapshot;
}

// The page's message is the room's state document: a board's reader gets back every
// field of the snapshot.
TEST(StateMessage, IsTheRoomStateDocument) {
    // The second argument is the message's sequence number; it comes back as s.seq.
    const std::string text = stateMessage(discussionWithACard(), 42);
    // JSON escapes a newline inside a string, so a raw one could only come from indented output;
    // the message has to stay on one line.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(text)["type"], "state");
    const fleet::RoomStateParse parsed = fleet::parseRoomState(text);
    // Stops here with the parser's error, because the next line dereferences the state.
    ASSERT_TRUE(parsed.state) << parsed.error;
    const fleet::RoomState& s = *parsed.state;
    EXPECT_EQ(s.seq, 42u);
    EXPECT_TRUE(s.ready);
    EXPECT_EQ(s.phase, "Discussion");
    // The colour travels whole, alpha byte included, unlike the text cssColor gives.
    EXPECT_EQ(s.phaseColor, 0xFFFF9800u);
    EXPECT_EQ(s.primaryText, "04:59");
    EXPECT_EQ(s.secondaryText, "00:01");
    EXPECT_TRUE(s.showSecondary);
    EXPECT_FALSE(s.remindMe);
    EXPECT_TRUE(s.running);
    EXPECT_EQ(s.cardStatus, "seen");
    EXPECT_EQ(s.cardText, "Wrap up");
    EXPECT_EQ(s.cardSeen, "Seen at 10:42:13");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(s.talk, (fleet::RoomTalk{"g-1", "Keeping time", "Ada", 100, 200}));
    // The names cross over here: the snapshot's comingTalk is read back as nextTalk, and its
    // ready-made nextTalk text as nextLine. The empty speakers come back empty.
    EXPECT_EQ(s.nextTalk, (fleet::RoomTalk{"g-2", "Closing words", "", 200, 300}));
    EXPECT_EQ(s.nextLine, "Next: 10:30 Closing words");
    EXPECT_EQ(s.standing, "6 min behind");
    EXPECT_EQ(s.room, "Hall A");
    // Sent beside the clock's text, not worked out from it: 299 s is the 04:59 of primaryText.
    EXPECT_EQ(s.seconds, 299);
    EXPECT_EQ(s.talkMinutes, 20);
    EXPECT_EQ(s.discussionMinutes, 5);
    EXPECT_EQ(s.reminderMinutes, 2);
    EXPECT_EQ(s.standingSeconds, 360);
    EXPECT_EQ(s.cardShownAt, 150);
    EXPECT_EQ(s.cardSeenAt, 160);
    EXPECT_EQ(s.scheduleNotice, "A newer schedule is out");
}

// Before the settings are applied the page shows nothing; a title without the
// programme's details is still the current talk.
TEST(StateMessage, SaysNotReadyAndKeepsATitleOfItsOwn) {
    RemoteSnapshot snapshot;
    // Only the title is set and currentTalk is left alone, so the talk read back can come from
    // this text only.
    snapshot.talk = "Opening";
    const fleet::RoomStateParse parsed = fleet::parseRoomState(stateMessage(snapshot, 0));
    ASSERT_TRUE(parsed.state) << parsed.error;
    EXPECT_FALSE(parsed.state->ready);
    ASSERT_TRUE(parsed.state->talk);
    EXPECT_EQ(parsed.state->talk->title, "Opening");
}

TEST(StateMessage, CarriesTheDoorSignWhereThereIsOne) {
    RemoteSnapshot snapshot;
    // Without a sign the key is left out altogether, not sent as null.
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
    // A new object, so that the cancelled mark and its text don't carry over to the coffee break,
    // whose mark is expected empty below.
    next = RemoteSignTalk();
    next.time = "11:00";
    next.title = "Coffee";
    sign.next.push_back(next);
    snapshot.sign = sign;
    // Must be a copy: the parsed document is a temporary that is gone after this line, and a
    // reference into it would dangle.
    const auto shown = nlohmann::json::parse(stateMessage(snapshot, 2))["sign"];
    EXPECT_EQ(shown["room"], "Hall 1");
    EXPECT_EQ(shown["localTime"], "10:12");
    EXPECT_EQ(shown["nowHeading"], "Now");
    EXPECT_EQ(shown["nextHeading"], "Next");
    EXPECT_EQ(shown["now"]["title"], "Keeping time");
    EXPECT_EQ(shown["now"]["speakers"], "Ada, Grace");
    EXPECT_EQ(shown["now"]["status"], "12 min left");
    EXPECT_EQ(shown["now"]["mark"], "moved");
    // Checked first, since indexing a const JSON array past its end is undefined.
    ASSERT_EQ(shown["next"].size(), 2u);
    EXPECT_EQ(shown["next"][0]["time"], "10:30");
    EXPECT_EQ(shown["next"][0]["mark"], "cancelled");
    EXPECT_EQ(shown["next"][1]["title"], "Coffee");
    EXPECT_EQ(shown["next"][1]["mark"], "");

    // After the last talk: no talk now, the notice instead, and an empty list.
    sign = RemoteSign();
    // The reset above has dropped the earlier talks and headings, so what follows shows an ended
    // day only.
    sign.room = "Hall 1";
    sign.localTime = "18:00";
    sign.notice = "No more talks today";
    snapshot.sign = sign;
    const auto closed = nlohmann::json::parse(stateMessage(snapshot, 3))["sign"];
    // Inside a sign a missing talk is sent as null and an empty list as an array.
    EXPECT_TRUE(closed["now"].is_null());
    EXPECT_TRUE(closed["next"].is_array());
    EXPECT_TRUE(closed["next"].empty());
    EXPECT_EQ(closed["notice"], "No more talks today");
}

TEST(StateMessage, CarriesTheBoardBesideTheSign) {
    const struct {
        const char* name;
        // Ready-made JSON text; an empty string stands for no board.
        std::string board;
        bool withSign;
    } cases[] = {
        {"no board: no field", "", false},
        {"the board's rooms", R"({"rooms":[{"id":"a","name":"Hall"}]})", false},
        {"the board and a sign both", R"({"rooms":[]})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteSnapshot snapshot;
        snapshot.board = c.board;
        if (c.withSign) snapshot.sign = RemoteSign{.room = "Hall 1"};
        const auto message = nlohmann::json::parse(stateMessage(snapshot, 1));
        EXPECT_EQ(message["type"], "state");
        EXPECT_EQ(message.contains("sign"), c.withSign);
        if (c.board.empty()) {
            EXPECT_FALSE(message.contains("board"));
        } else {
            // The board is put in as JSON, not as a quoted string. Comparing parsed values leaves
            // spacing and key order out of it.
            EXPECT_EQ(message["board"], nlohmann::json::parse(c.board));
        }
    }
}

TEST(StateMessage, TextIsEscapedAndBrokenUtf8Replaced) {
    RemoteSnapshot snapshot;
    snapshot.modeName = "a\"b</script>\\";
    // The byte FF can't occur in UTF-8. It comes out as U+FFFD, the three bytes EF BF BD, and the
    // message still parses.
    snapshot.primaryText = "\xFF";
    const auto message = nlohmann::json::parse(stateMessage(snapshot, 0));
    EXPECT_EQ(message["ph"], "a\"b</script>\\");
    EXPECT_EQ(message["pri"], "\xEF\xBF\xBD");
}

TEST(CssColor, DropsTheAlpha) {
    // The top byte is dropped whatever it holds, FF here and 00 in the next case. The black case
    // needs the zero padding: six digits, not a single 0.
    EXPECT_EQ(cssColor(0xFF4CAF50), "#4caf50");
    EXPECT_EQ(cssColor(0x00F44336), "#f44336");
    EXPECT_EQ(cssColor(0xFF000000), "#000000");
}

}  // namespace
}  // namespace tockwell::remote
