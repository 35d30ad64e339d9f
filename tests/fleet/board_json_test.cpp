// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "fleet/board.h"
#include "fleet/board_json.h"

namespace tockwell::fleet {
namespace {

// 2026-12-16 10:00:00 UTC, board clock.
constexpr std::int64_t kTen = 1797415200;
// Talk times are in seconds, while the board's calls and sentAtMs take milliseconds, so both forms
// of the same moment are needed.
constexpr std::int64_t kTenMs = kTen * 1000;

// The common starting point of the cases: each takes this running talk and alters just the fields
// it is about. The sequence number stays 1, so a case can send one state per room id; a second
// with the same number and sending time would count as a duplicate.
RoomState talkState(const std::string& name) {
    RoomState state;
    state.room = name;
    state.phase = "Talk";
    // The top byte, ff, is the alpha that the document leaves out: 0xff2e7d32 comes out as
    // "#2e7d32".
    state.phaseColor = 0xff2e7d32u;
    state.running = true;
    // 725 seconds, which the document gives as "12:05".
    state.seconds = 12 * 60 + 5;
    state.talk = RoomTalk{.guid = "g1",
                          .title = "Keynote",
                          .speakers = "Ada, Grace",
                          .start = kTen,
                          .end = kTen + 30 * 60};
    state.standing = "6 min behind";
    state.sentAtMs = kTenMs;
    state.seq = 1;
    return state;
}

TEST(BoardJsonTest, EachTileBecomesOneRoomAsThePageShowsIt) {
    const struct {
        const char* name;
        std::function<void(Board&)> feed;
        // The first room of the document, as JSON text of the fields that matter here.
        const char* expected;
    } cases[] = {
        {"a running talk: colour without alpha, time left, talk, standing",
         [](Board& board) {
             board.applyPresence("a", true, kTenMs, false);
             board.applyState("a", talkState("Room A"), kTenMs, false);
         },
         R"({"name":"Room A","phase":"Talk","color":"#2e7d32","clock":"12:05","over":false,
             "talk":"Keynote","speakers":"Ada, Grace","standing":"6 min behind",
             "card":"none","presence":"online","alarms":[]})"},
        {"overtime: the clock is the time over, marked as over",
         [](Board& board) {
             RoomState state = talkState("Room A");
             state.phase = "Overtime";
             // Time over is given as a positive number: 65 seconds come out as "1:05", and the
             // separate "over" field tells it from time left.
             state.seconds = 65;
             board.applyPresence("a", true, kTenMs, false);
             board.applyState("a", state, kTenMs, false);
         },
         R"({"phase":"Overtime","clock":"1:05","over":true})"},
        {"a card shown and not yet seen",
         [](Board& board) {
             RoomState state = talkState("Room A");
             state.cardStatus = "showing";
             state.cardText = "Lunch in 10 min";
             state.cardShownAt = kTen;
             board.applyPresence("a", true, kTenMs, false);
             board.applyState("a", state, kTenMs, false);
         },
         R"({"card":"showing","cardText":"Lunch in 10 min"})"},
        {"only its presence heard: named by its id, nothing else to show",
         [](Board& board) { board.applyPresence("room-b", false, kTenMs, false); },
         R"({"id":"room-b","name":"room-b","phase":"","clock":"","talk":"","card":"none",
             "presence":"offline","alarms":["offline"]})"},
        {"markup in a room's text stays text (the page never parses it)",
         [](Board& board) {
             RoomState state = talkState("<b>Hall</b>");
             state.talk->title = "<img src=x onerror=alert(1)>";
             board.applyState("a", state, kTenMs, false);
         },
         R"({"name":"<b>Hall</b>","talk":"<img src=x onerror=alert(1)>"})"},
        {"text that is not UTF-8 is replaced, the document still made",
         [](Board& board) { board.applyState("a", talkState("Hall \xff\xfe"), kTenMs, false); },
         R"({"name":"Hall \ufffd\ufffd"})"},
        {"an alarmed room comes first",
         [](Board& board) {
             board.applyPresence("a", true, kTenMs, false);
             board.applyState("a", talkState("Room A"), kTenMs, false);
             board.applyState("z", talkState("Room Z"), kTenMs, false);
             // By name Room Z would come after Room A, so only its offline alarm can bring it to
             // the front. The presence has to follow the state, because a live state counts as
             // hearing from the room and would put it online again.
             board.applyPresence("z", false, kTenMs, false);
         },
         R"({"id":"z","presence":"offline","alarms":["offline"]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        c.feed(board);
        // Evaluated at the moment of receipt, so no time has passed for alarms that need it: the
        // card shown at kTen is 0 seconds old here.
        board.evaluate(kTenMs);
        const nlohmann::json document = nlohmann::json::parse(boardJson(board));
        ASSERT_TRUE(document.contains("rooms"));
        // Fatal on a mismatch, because front() on an empty array is undefined. Each case feeds at
        // least one room, so equal sizes also mean there is a first one.
        ASSERT_EQ(document["rooms"].size(), board.size());
        const nlohmann::json& room = document["rooms"].front();
        const nlohmann::json expected = nlohmann::json::parse(c.expected);
        // Only the fields a case names are compared, so a case can stay short and a new field in
        // the document breaks none of them.
        for (const auto& [key, value] : expected.items()) {
            SCOPED_TRACE(key);
            // A field missing from the room reads as null and fails the comparison under its own
            // key, instead of throwing and ending the test.
            EXPECT_EQ(room.value(key, nlohmann::json()), value);
        }
    }
}

TEST(BoardJsonTest, AnEmptyBoardHasNoRooms) {
    // operator[] gives null for a missing key, and null is not equal to an empty array, so this
    // also fails if the list is left out of the document.
    EXPECT_EQ(nlohmann::json::parse(boardJson(Board()))["rooms"], nlohmann::json::array());
}

}  // namespace
}  // namespace tockwell::fleet
