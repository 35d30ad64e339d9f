// SPDX-License-Identifier: MIT
#include "fleet/room_state.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tockwell::fleet {
namespace {

// A room of a large conference mid-talk, its texts as long as the middle of a real
// schedule's (titles of about 40 bytes, speakers of about 15, UUID guids).
RoomState typicalRunningRoom() {
    // The round trip, the fleet size test and the test of added bytes start from this state, so a
    // longer text or one more set field here moves the sizes they measure.
    RoomState s;
    s.room = "Hall Dijkstra";
    s.phase = "Talk";
    s.phaseColor = 0xFF4CAF50;
    s.running = true;
    s.seconds = 754;
    // Agrees with the seconds above: 12 * 60 + 34 = 754.
    s.primaryText = "12:34";
    s.talkMinutes = 25;
    s.discussionMinutes = 5;
    s.reminderMinutes = 2;
    // End minus start is 1800 seconds, the 25 talk minutes plus the 5 discussion minutes.
    s.talk =
        RoomTalk{"6a32cb72-a69d-423c-91b5-60d88eb8e6c7", "The Ultimate Guide to Time in Software",
                 "Ada Lovelace", 1766912400, 1766914200};
    // Starts the second the current talk ends. The empty speakers and the end of 0 are filled in
    // by everyFieldSet(), so both forms of a talk get written and read.
    s.nextTalk = RoomTalk{"0c1e5f4a-7d3b-4e2a-9b8c-1f2e3d4c5b6a",
                          "How Conference Networks Are Built", "", 1766914200, 0};
    s.standing = "2 min behind";
    s.standingSeconds = 120;
    s.appVersion = "1.4.0";
    s.sentAtMs = 1766913646123;
    s.seq = 4812;
    return s;
}

// The round trip compares whole states, and a field still at its default would compare equal even
// if the writer or the parser dropped it. A field added to RoomState therefore needs a value here,
// or in typicalRunningRoom(), that differs from its default.
RoomState everyFieldSet() {
    RoomState s = typicalRunningRoom();
    s.ready = false;
    s.colorBlindSafe = true;
    s.secondaryText = "00:01";
    s.showSecondary = true;
    s.remindMe = false;
    s.overtimeFlash = true;
    // The arrows need both talks to be present, which typicalRunningRoom() ensures.
    s.talk->speakers = "Ada Lovelace, Grace Hopper";
    s.nextTalk->speakers = "Edsger Dijkstra";
    s.nextTalk->end = 1766916000;
    s.nextLine = "Next: 10:30 How Conference Networks Are Built";
    // The typical room has +120, so this covers the other sign. The standing text stays "2 min
    // behind": the test treats the text and the number as separate fields that need not agree.
    s.standingSeconds = -300;
    s.cardStatus = "seen";
    s.cardText = "Wrap up";
    s.cardSeen = "Seen at 10:42:13";
    s.cardShownAt = 1766913600;
    s.cardSeenAt = 1766913610;
    s.scheduleNotice = "A newer schedule is out";
    return s;
}

// Each state makes two trips: once as a single document, then split into a state message and a
// talks message that are parsed apart and joined again.
TEST(RoomState, ReadsBackWhatItWrites) {
    // The last row sits at the edges of the number types: UINT64_MAX does not fit in int64, so
    // both sequence numbers must be read as unsigned, and INT64_MAX / 60 is the most minutes whose
    // seconds still fit in int64.
    const struct {
        const char* name;
        RoomState state;
    } cases[] = {
        {"defaults (a room with only a name)", RoomState{.room = "A"}},
        {"a typical running room", typicalRunningRoom()},
        {"every field away from its default", everyFieldSet()},
        {"a talk with nothing but a title",
         RoomState{.room = "B", .talk = RoomTalk{.title = "Opening"}}},
        {"outside text with quotes, markup, controls and non-ASCII",
         RoomState{.room = "Saal \"1\" </script>\n\u00e9\u4e2d",
                   .cardText = "Mikro\u00adfon \u202e!"}},
        {"the largest numbers", RoomState{.room = "C",
                                          .seconds = INT64_MIN,
                                          .talkMinutes = INT64_MAX / 60,
                                          .talksSeq = UINT64_MAX,
                                          .standingSeconds = INT64_MAX,
                                          .sentAtMs = INT64_MAX,
                                          .seq = UINT64_MAX}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = roomStateJson(c.state);
        // The "1" room's name holds a line feed, which must come out as an escape, so that the
        // document stays on one line.
        EXPECT_EQ(json.find('\n'), std::string::npos);
        const RoomStateParse parsed = parseRoomState(json);
        // ASSERT rather than EXPECT, because the next line reads through the optional, which is
        // empty after a failed parse.
        ASSERT_TRUE(parsed.state) << parsed.error << "\n" << json;
        EXPECT_EQ(*parsed.state, c.state) << json;

        // The fleet's form: the state without its talks, and the talks message of the
        // number it names; the two together are the state again.
        RoomState numbered = c.state;
        // A talks message with number 0 is refused, so the rows that leave talksSeq at 0 need a
        // number before they can be split. It also replaces the UINT64_MAX of the last row, which
        // is thus covered by the single document only.
        numbered.talksSeq = 7;
        const std::string state = roomStateJson(numbered, TalksIn::OwnMessage);
        const std::string talks = roomTalksJson(talksOf(numbered));
        const RoomStateParse parsedState = parseRoomState(state);
        const RoomTalksParse parsedTalks = parseRoomTalks(talks);
        ASSERT_TRUE(parsedState.state) << parsedState.error << "\n" << state;
        ASSERT_TRUE(parsedTalks.talks) << parsedTalks.error << "\n" << talks;
        // The number must survive while the talks are gone, since it is what ties this state to
        // its talks message.
        EXPECT_FALSE(hasTalks(*parsedState.state)) << state;
        EXPECT_EQ(parsedState.state->talksSeq, 7u);
        RoomState whole = *parsedState.state;
        putTalks(whole, *parsedTalks.talks);
        // Compared with numbered, not c.state, because the 7 is part of the state that was sent.
        EXPECT_EQ(whole, numbered) << state << "\n" << talks;
    }
}

// What a room of the fleet sends every second: a running room with a programme, without
// and with a card, keeps under 300 bytes (the board reads fifty of them a second over a
// venue's network); its talks go once per talk.
TEST(RoomState, TheFleetsStateMessageOfARunningRoomStaysUnder300Bytes) {
    RoomState room = typicalRunningRoom();
    room.nextLine = "Next: 10:30 How Conference Networks Are Built";
    room.talksSeq = 3;
    // Copied after the next line and the talks number are set, so the two states differ in the
    // card fields alone.
    RoomState carded = room;
    carded.cardStatus = "seen";
    carded.cardText = "Wrap up";
    carded.cardSeen = "Seen at 10:42:13";
    carded.cardShownAt = 1766913600;
    carded.cardSeenAt = 1766913610;
    for (const RoomState& state : {room, carded}) {
        const std::string json = roomStateJson(state, TalksIn::OwnMessage);
        EXPECT_LT(json.size(), 300u) << json;
        // The size limit alone would not show that the talks were left out; the missing title
        // does. The number must still be there, written without a space after the colon.
        EXPECT_EQ(json.find(state.talk->title), std::string::npos) << json;
        EXPECT_NE(json.find(R"("tk":3)"), std::string::npos) << json;
    }
    // Goes into the test report as a figure to follow over time; it covers the room without a
    // card.
    RecordProperty("bytes", static_cast<int>(roomStateJson(room, TalksIn::OwnMessage).size()));
}

// A room of an older version sends schema 1, its talks always in the document.
TEST(RoomState, ReadsTheFirstSchema) {
    const RoomStateParse parsed = parseRoomState(
        R"({"v":1,"seq":3,"room":"A","ph":"Talk","talk":{"id":"g","ti":"Opening","st":10},)"
        R"("nextL":"Next: 10:30 Coffee","std":"on time"})");
    ASSERT_TRUE(parsed.state) << parsed.error;
    // The document gives no speakers and no end, so both must equal the defaults of RoomTalk.
    EXPECT_EQ(parsed.state->talk, (RoomTalk{.guid = "g", .title = "Opening", .start = 10}));
    EXPECT_EQ(parsed.state->nextLine, "Next: 10:30 Coffee");
    // Without "tk" the number stays 0, and hasTalks() then takes the talks to be those in the
    // document itself.
    EXPECT_EQ(parsed.state->talksSeq, 0u);
    EXPECT_TRUE(hasTalks(*parsed.state));
}

// Each reason is searched for as a part of the error, so the wording around it may change. The
// number 0 counts as missing, while -1 is reported as a bad value. The large row is well-formed
// JSON whose text alone fills the limit, and the keys around it push it over.
TEST(RoomState, RefusesBadTalksMessagesWithAReason) {
    const struct {
        const char* name;
        std::string json;
        const char* reason;
    } cases[] = {
        {"not JSON", "talks", "not JSON"},
        {"too large", R"({"v":2,"tk":1,"nextL":")" + std::string(kMaxRoomStateBytes, 'x') + "\"}",
         "too large"},
        {"a newer schema", R"({"v":3,"tk":1})", "newer schema"},
        {"no number", R"({"v":2,"talk":{"ti":"A"}})", "no talks number"},
        {"number 0", R"({"v":2,"tk":0})", "no talks number"},
        {"a negative number", R"({"v":2,"tk":-1})", "tk is not a whole number from 0"},
        {"talk as text", R"({"v":2,"tk":1,"talk":"A"})", "talk is not an object"},
        {"next title as a number", R"({"v":2,"tk":1,"next":{"ti":1}})", "next.ti is not text"},
        {"line as a number", R"({"v":2,"tk":1,"nextL":1})", "nextL is not text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RoomTalksParse parsed = parseRoomTalks(c.json);
        EXPECT_FALSE(parsed.talks);
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
    }
    // The empty talks of a room without a programme are a message too.
    const RoomTalksParse empty = parseRoomTalks(roomTalksJson(RoomTalks{.seq = 1}));
    // An empty programme gives a value without talks, which a reader can tell from a refused
    // message, where the optional itself is empty.
    ASSERT_TRUE(empty.talks) << empty.error;
    EXPECT_EQ(*empty.talks, RoomTalks{.seq = 1});
}

// The message a conference's fifty rooms send each second stays small: the board reads
// all of them, over a venue's network. Most of it is the schedule's own text (two guids,
// two titles, the speakers: about 160 of the typical room's 445 bytes); what the
// document adds around that text (keys, numbers, quotes) stays under 300 bytes.
TEST(RoomState, WhatTheDocumentAddsToItsTextsStaysSmall) {
    const RoomState room = typicalRunningRoom();
    const std::string json = roomStateJson(room);
    // These five texts come to 39 bytes; the guids, titles and speakers of the two talks below add
    // 155, so 194 are subtracted from the document's size.
    std::size_t texts = room.room.size() + room.phase.size() + room.primaryText.size() +
                        room.standing.size() + room.appVersion.size();
    for (const auto& talk : {room.talk, room.nextTalk}) {
        texts += talk->guid.size() + talk->title.size() + talk->speakers.size();
    }
    // Both sizes are unsigned: a document shorter than its texts would wrap to a huge number and
    // fail here too. Bytes spent on escaping a text count as added.
    EXPECT_LT(json.size() - texts, 300u) << json;
    RecordProperty("bytes", static_cast<int>(json.size()));
    RecordProperty("bytesBesideTexts", static_cast<int>(json.size() - texts));
}

TEST(RoomState, LeavesOutDefaultsAndKeepsTheSchemaFirst) {
    const std::string json = roomStateJson(RoomState{.room = "A", .phase = "Idle"});
    // Checked on the raw text, because nlohmann::json sorts its keys when parsing and the written
    // order is lost in doc.
    EXPECT_TRUE(json.starts_with(R"({"v":2,)")) << json;
    const auto doc = nlohmann::json::parse(json);
    for (const char* key : {"ready", "run", "sec", "card", "bell", "talk", "next", "min", "tk"}) {
        EXPECT_FALSE(doc.contains(key)) << key << " in " << json;
    }
}

TEST(RoomState, RefusesBadInputWithAReason) {
    // Valid JSON apart from its length, so the size is the one thing to refuse.
    const std::string big = R"({"v":1,"room":")" + std::string(kMaxRoomStateBytes, 'x') + "\"}";
    // Several rows sit just past a limit: 9223372036854775808 is INT64_MAX + 1, schema 3 is one
    // above the 2 that is written, and "#4caf5" is one digit short. "min" must be three whole
    // numbers, none of them negative, or the whole list is refused.
    const struct {
        const char* name;
        std::string json;
        const char* reason;  // a part of the error
    } cases[] = {
        {"too large", big, "too large"},
        {"empty", "", "not JSON"},
        {"not JSON", "room: A", "not JSON"},
        {"cut short", R"({"v":1,"room":"A")", "not JSON"},
        {"an array", R"([{"v":1,"room":"A"}])", "not a JSON object"},
        {"no schema number", R"({"room":"A"})", "no schema number"},
        {"schema as text", R"({"v":"1","room":"A"})", "no schema number"},
        {"schema 0", R"({"v":0,"room":"A"})", "no schema number"},
        {"a newer schema", R"({"v":3,"room":"A"})", "newer schema"},
        {"a talks number as text", R"({"v":2,"room":"A","tk":"1"})",
         "tk is not a whole number from 0"},
        {"room as a number", R"({"v":1,"room":5})", "room is not text"},
        {"seconds as text", R"({"v":1,"room":"A","sec":"12"})", "sec is not a whole number"},
        {"seconds with a fraction", R"({"v":1,"room":"A","sec":1.5})", "sec is not a whole number"},
        {"seconds past int64", R"({"v":1,"room":"A","sec":9223372036854775808})",
         "sec is not a whole number"},
        {"running as 1", R"({"v":1,"room":"A","run":1})", "run is not true or false"},
        {"negative seq", R"({"v":1,"room":"A","seq":-1})", "seq is not a whole number from 0"},
        {"talk as text", R"({"v":1,"room":"A","talk":"Opening"})", "talk is not an object"},
        {"talk title as a number", R"({"v":1,"room":"A","talk":{"ti":3}})", "talk.ti is not text"},
        {"next start as text", R"({"v":1,"room":"A","next":{"st":"10:30"}})",
         "next.st is not a whole number"},
        {"a colour name", R"({"v":1,"room":"A","col":"green"})", "col is not a colour"},
        {"a short colour", R"({"v":1,"room":"A","col":"#4caf5"})", "col is not a colour"},
        {"an unknown card status", R"({"v":1,"room":"A","card":"lost"})", "card is not"},
        {"two minutes only", R"({"v":1,"room":"A","min":[20,5]})", "min is not"},
        {"negative minutes", R"({"v":1,"room":"A","min":[20,-5,2]})", "min is not"},
        {"minutes past int64", R"({"v":1,"room":"A","min":[9223372036854775808,5,2]})",
         "min is not"},
        {"minutes with a fraction", R"({"v":1,"room":"A","min":[20.5,5,2]})", "min is not"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RoomStateParse parsed = parseRoomState(c.json);
        // One bad field refuses the whole document; no partly filled state comes back.
        EXPECT_FALSE(parsed.state);
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
    }
}

TEST(RoomState, IgnoresUnknownFieldsAndNulls) {
    // A null counts as an absent field, so "ph" keeps its default, whereas a value of the wrong
    // type is refused in the test above.
    const RoomStateParse parsed =
        parseRoomState(R"({"v":1,"room":"A","later":{"x":[1]},"ph":null,"col":"#4CAF50"})");
    ASSERT_TRUE(parsed.state) << parsed.error;
    EXPECT_EQ(parsed.state->phase, "");
    // The six digits fill the low three bytes, and the parser sets the top byte to FF.
    EXPECT_EQ(parsed.state->phaseColor, 0xFF4CAF50u);
}

}  // namespace
}  // namespace tockwell::fleet
