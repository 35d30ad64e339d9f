// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "fleet/board.h"

namespace tockwell::fleet {
namespace {

// 2026-12-16 10:00:00 UTC, board clock, in seconds and milliseconds.
constexpr std::int64_t kTen = 1797415200;
constexpr std::int64_t kTenMs = kTen * 1000;
// In seconds, like the talk times; multiply by 1000 before adding it to kTenMs.
constexpr std::int64_t kMinute = 60;

// A room in its slot 10:00-10:30, its clock in step with the board's.
RoomState roomState(const std::string& name, std::uint64_t seq = 1) {
    RoomState state;
    state.room = name;
    state.phase = "Talk";
    state.running = true;
    state.seconds = 20 * 60;
    state.talk = RoomTalk{.guid = "g1",
                          .title = "Keynote",
                          .speakers = "Ada",
                          .start = kTen,
                          .end = kTen + 30 * kMinute};
    // Right only for a state received at kTenMs. A test that delivers it live at another time has
    // to move this too, or the difference counts as the room's clock being off.
    state.sentAtMs = kTenMs;
    state.seq = seq;
    return state;
}

// Goes through ordered(), so the tests compare the order in which the board shows its tiles, not
// the order in which the rooms were heard.
std::vector<std::string> namesInOrder(const Board& board) {
    std::vector<std::string> names;
    for (const BoardTile* tile : board.ordered()) names.push_back(tile->name());
    return names;
}

// Each case feeds one room a single state at receivedAt and looks at it at now. Limits are tested
// from both sides: idle at 119 s into the slot is quiet and at 120 s raises notStarted; running at
// 1799 s is quiet and at 1800 s, the slot's end, raises overSlot; a card is quiet at 59 s and
// raises at 60 s; a clock 2000 ms off passes and 2001 ms does not.
TEST(BoardTest, EachAlarmRaisesAtItsMomentAndNotBefore) {
    // Hides, inside this test, the Presence enum that the other tests use. Here it only says
    // whether an offline message follows the state.
    enum Presence { Online, Offline };
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*change)(RoomState&);
        Presence presence;
        std::int64_t receivedAt;  // board clock, seconds
        // As 0 is taken for "in step", a case cannot ask for a sending time of 0 itself.
        std::int64_t sentAtMs;    // room clock when sent (0: in step with receipt)
        std::int64_t now;         // board clock when looked at, seconds
        // The whole set is compared, so a case also fails when an alarm it does not name is
        // raised.
        Alarms alarms;
    } cases[] = {
        {"running in its slot: nothing", [](RoomState&) {}, Online, kTen + 60, 0, kTen + 61, {}},
        {"idle one minute after the slot began: not yet",
         [](RoomState& s) { s.running = false, s.phase = "Idle"; },
         Online,
         kTen + 60,
         0,
         kTen + 119,
         {}},
        {"idle two minutes after the slot began: not started",
         [](RoomState& s) { s.running = false, s.phase = "Idle"; },
         Online,
         kTen + 60,
         0,
         kTen + 120,
         {.notStarted = true}},
        {"idle after the slot's end: the next slot is the one to watch",
         [](RoomState& s) { s.running = false, s.phase = "Idle"; },
         Online,
         kTen + 60,
         0,
         kTen + 30 * kMinute,
         {}},
        {"idle before the slot",
         [](RoomState& s) { s.running = false; },
         Online,
         kTen - 600,
         0,
         kTen - 1,
         {}},
        {"no slot times: never not started",
         [](RoomState& s) { s.running = false, s.talk->start = 0, s.talk->end = 0; },
         Online,
         kTen,
         0,
         kTen + 3600,
         {}},
        {"no talk at all",
         [](RoomState& s) { s.running = false, s.talk.reset(); },
         Online,
         kTen,
         0,
         kTen + 3600,
         {}},
        {"running one second before the slot's end",
         [](RoomState&) {},
         Online,
         kTen,
         0,
         kTen + 30 * kMinute - 1,
         {}},
        {"running at the slot's end: over its slot",
         [](RoomState&) {},
         Online,
         kTen,
         0,
         kTen + 30 * kMinute,
         {.overSlot = true}},
        {"stopped after the slot's end",
         [](RoomState& s) { s.running = false; },
         Online,
         kTen,
         0,
         kTen + 40 * kMinute,
         {}},
        {"card shown 59 s ago",
         [](RoomState& s) { s.cardStatus = "showing", s.cardShownAt = kTen; },
         Online,
         kTen,
         0,
         kTen + 59,
         {}},
        {"card shown a minute ago, not seen",
         [](RoomState& s) { s.cardStatus = "showing", s.cardShownAt = kTen; },
         Online,
         kTen,
         0,
         kTen + 60,
         {.cardNotSeen = true}},
        {"card seen",
         [](RoomState& s) { s.cardStatus = "seen", s.cardShownAt = kTen, s.cardSeenAt = kTen + 5; },
         Online,
         kTen,
         0,
         kTen + 600,
         {}},
        {"card shown by a room whose clock is 10 s ahead: timed on the board's clock",
         [](RoomState& s) { s.cardStatus = "showing", s.cardShownAt = kTen + 10; },
         Online,
         kTen,
         kTenMs + 10'000,
         kTen + 59,
         {.clockOff = true}},
        {"card without a shown time: timed from its arrival",
         [](RoomState& s) { s.cardStatus = "showing"; },
         Online,
         kTen + 30,
         0,
         kTen + 90,
         {.cardNotSeen = true}},
        {"offline", [](RoomState&) {}, Offline, kTen, 0, kTen + 1, {.offline = true}},
        {"room clock 2 s behind: within", [](RoomState&) {}, Online, kTen, kTenMs - 2000, kTen, {}},
        {"room clock 2.001 s behind",
         [](RoomState&) {},
         Online,
         kTen,
         kTenMs - 2001,
         kTen,
         {.clockOff = true}},
        {"room clock 3 s ahead",
         [](RoomState&) {},
         Online,
         kTen,
         kTenMs + 3000,
         kTen,
         {.clockOff = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board board;
        RoomState state = roomState("Hall A");
        c.change(state);
        // Set after the case's change, so a sending time set in the lambda would be lost; it
        // belongs in the column. With receivedAt at kTen + 60 and 0 in the column, the state is
        // sent at (kTen + 60) * 1000, exactly when it is received, and clockOff stays down.
        state.sentAtMs = c.sentAtMs != 0 ? c.sentAtMs : c.receivedAt * 1000;
        // One millisecond before the state, so the room is already known and online when its state
        // comes.
        board.applyPresence("hall-a", true, c.receivedAt * 1000 - 1, false);
        ASSERT_EQ(board.applyState("hall-a", state, c.receivedAt * 1000, false),
                  StateResult::Accepted);
        // Must come after the state: a live state puts its room online again, which would undo an
        // offline message sent earlier.
        if (c.presence == Offline) board.applyPresence("hall-a", false, c.receivedAt * 1000, false);
        // Alarms that depend on time are judged at this moment, on the board's clock. In the case
        // of the room 10 s ahead, the card's shown time of kTen + 10 on the room's clock is kTen
        // on the board's, so at kTen + 59 the card is 59 s old, one second short of the alarm, and
        // only clockOff is raised.
        board.evaluate(c.now * 1000);
        EXPECT_EQ(board.tile("hall-a")->alarms, c.alarms);
    }
}

// The order has two keys: alarmed rooms before quiet ones, then the name within each group with
// the case of letters ignored. The name that starts with the bytes C3 84 goes last, after the
// digits and the ASCII letters.
TEST(BoardTest, AlarmedTilesFirstThenByName) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, bool>> rooms;  // name, offline
        std::vector<std::string> order;
    } cases[] = {
        {"by name, letters' case aside",
         {{"beta", false}, {"Gamma", false}, {"Alpha", false}},
         {"Alpha", "beta", "Gamma"}},
        {"an alarmed room goes first",
         {{"Alpha", false}, {"Beta", false}, {"Gamma", true}},
         {"Gamma", "Alpha", "Beta"}},
        {"alarmed rooms by name among themselves",
         {{"Delta", true}, {"Alpha", false}, {"Beta", true}},
         {"Beta", "Delta", "Alpha"}},
        {"digits before letters, non-ASCII last",
         {{"\xC3\x84sthetik", false}, {"Room 2", false}, {"101", false}},
         {"101", "Room 2", "\xC3\x84sthetik"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board board;
        int n = 0;
        for (const auto& [name, offline] : c.rooms) {
            // Ids are numbered in the order of feeding, which differs from the expected order in
            // each case: "beta" is room-0 and "Alpha" room-2, yet Alpha comes first. An order by
            // id would therefore fail.
            const std::string id = "room-" + std::to_string(n++);
            board.applyState(id, roomState(name), kTenMs, false);
            // After the state, as a live state would clear the offline presence again.
            if (offline) board.applyPresence(id, false, kTenMs + 1, false);
        }
        // The rooms are running and only milliseconds into their slot, so being offline is the
        // only alarm that can affect the order here.
        board.evaluate(kTenMs + 2);
        EXPECT_EQ(namesInOrder(board), c.order);
    }
}

TEST(BoardTest, ARoomWhoseAlarmEndsGoesBackToItsPlace) {
    Board board;
    board.applyState("a", roomState("Alpha"), kTenMs, false);
    RoomState beta = roomState("Beta");
    beta.cardStatus = "showing";
    beta.cardShownAt = kTen;
    board.applyState("b", beta, kTenMs, false);
    // The card was shown 61 s ago, past the one-minute limit, so the alarm is raised now. The
    // result is true because the evaluation changed something.
    EXPECT_TRUE(board.evaluate(kTenMs + 61'000));
    EXPECT_EQ(namesInOrder(board), (std::vector<std::string>{"Beta", "Alpha"}));
    beta.cardStatus = "seen";
    // A higher number makes this a new update; with the old one the board would not take it and
    // the alarm would stay.
    beta.seq = 2;
    // Moved together with the time of receipt, so that the room's clock stays in step and clockOff
    // does not keep Beta at the front.
    beta.sentAtMs = kTenMs + 62'000;
    board.applyState("b", beta, kTenMs + 62'000, false);
    // No evaluate() in between: applying the state alone already drops the alarm and restores the
    // order.
    EXPECT_EQ(namesInOrder(board), (std::vector<std::string>{"Alpha", "Beta"}));
    // False means that nothing changed: the card is seen and both rooms are still within their
    // slots.
    EXPECT_FALSE(board.evaluate(kTenMs + 63'000));
}

// Tells apart when a presence began and whether the board knows that exactly. A live message marks
// the change itself, so its time is exact. A retained one only proves that the room was in that
// state by then, so its time is kept as inexact, unless the board already knew the same presence,
// whose time then stands.
TEST(BoardTest, OnlineAndOfflineSinceWhen) {
    struct Message {
        bool online;
        std::int64_t atMs;
        bool retained;
    };
    const struct {
        const char* what;
        std::vector<Message> messages;
        Presence presence;
        std::int64_t sinceMs;
        bool exact;
    } cases[] = {
        {"nothing heard", {}, Presence::Unknown, 0, false},
        {"went offline while the board watched",
         {{true, 1000, false}, {false, 5000, false}},
         Presence::Offline,
         5000,
         true},
        {"offline already when the board subscribed",
         {{false, 7000, true}},
         Presence::Offline,
         7000,
         false},
        {"the retained copy again after the board reconnects keeps the time",
         {{false, 5000, false}, {false, 9000, true}},
         Presence::Offline,
         5000,
         true},
        {"back online",
         {{true, 1000, false}, {false, 5000, false}, {true, 8000, false}},
         Presence::Online,
         8000,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board board;
        // Retained on purpose: it makes the tile without saying anything about presence, so the
        // case with no messages still reads Unknown since 0. A live state would put the room
        // online.
        board.applyState("r", roomState("R"), kTenMs, true);
        // In the reconnection case, the live offline at 5000 is followed by a retained offline at
        // 9000. The presence is the same, so 5000 and its exactness stay.
        for (const Message& m : c.messages) board.applyPresence("r", m.online, m.atMs, m.retained);
        const BoardTile* tile = board.tile("r");
        EXPECT_EQ(tile->presence, c.presence);
        EXPECT_EQ(tile->presenceSinceMs, c.sinceMs);
        EXPECT_EQ(tile->presenceSinceExact, c.exact);
        // Checked without evaluate(), so the presence message itself has to set or clear the
        // alarm. Unknown counts as no alarm.
        EXPECT_EQ(tile->alarms.offline, c.presence == Presence::Offline);
    }
}

TEST(BoardTest, ALostBrokerLinkForgetsPresenceUntilTheRoomsAreHeardAgain) {
    Board board;
    board.applyState("a", roomState("A", 3), kTenMs, false);
    // This room has a presence but never a state, so the test also covers a tile that has nothing
    // else to show.
    board.applyPresence("b", false, kTenMs, false);
    // True because the presences changed. Without the link the board cannot hear a room leave or
    // return, so it stops claiming either.
    EXPECT_TRUE(board.linkLost(kTenMs + 5000));
    for (const char* id : {"a", "b"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(board.tile(id)->presence, Presence::Unknown);
        // The unknown presence counts from the loss of the link, not from the last message of the
        // room.
        EXPECT_EQ(board.tile(id)->presenceSinceMs, kTenMs + 5000);
        // The offline alarm goes with the presence, although b was offline when last heard.
        EXPECT_FALSE(board.tile(id)->alarms.offline);
    }
    // A second loss finds the presences already unknown, changes nothing and so reports false; the
    // time of the first loss is the one to keep.
    EXPECT_FALSE(board.linkLost(kTenMs + 6000));
    // After the reconnection the broker hands the retained messages over again: the same
    // state is a duplicate, but the presence counts.
    EXPECT_EQ(board.applyState("a", roomState("A", 3), kTenMs + 9000, true),
              StateResult::Duplicate);
    EXPECT_TRUE(board.applyPresence("a", true, kTenMs + 9000, true));
    EXPECT_EQ(board.tile("a")->presence, Presence::Online);
    // The same offline as before the loss, but after Unknown it is news again, so it returns true
    // and raises the alarm at once.
    EXPECT_TRUE(board.applyPresence("b", false, kTenMs + 9000, true));
    EXPECT_TRUE(board.tile("b")->alarms.offline);
}

TEST(BoardTest, ARoomThatSendsIsOnlineAgainButAnOldRetainedStateSaysNothing) {
    Board board;
    board.applyPresence("r", false, kTenMs, false);
    // A retained state may have been sent long before the room went offline, so it does not count
    // as a sign of life.
    board.applyState("r", roomState("R", 4), kTenMs + 1000, true);
    EXPECT_EQ(board.tile("r")->presence, Presence::Offline);
    // The number goes up from 4 to 5, which makes it a new update although both carry the same
    // sending time. It comes live, so the room must be there, and the offline presence ends
    // without a presence message.
    board.applyState("r", roomState("R", 5), kTenMs + 2000, false);
    EXPECT_EQ(board.tile("r")->presence, Presence::Online);
    EXPECT_EQ(board.tile("r")->presenceSinceMs, kTenMs + 2000);
    EXPECT_FALSE(board.tile("r")->alarms.offline);
}

// The sequence number decides first. A higher one is accepted even with an earlier sending time (2
// sent at 4000 after 1 sent at 5000). The same number and time make a duplicate. A lower number is
// stale if it was also sent earlier (2 at 2000 after 3 at 3000), but accepted if it was sent later
// (1 at 9000 after 40 at 1000), because then the room has started counting again.
TEST(BoardTest, DuplicateAndStaleUpdatesLeaveTheTileAsItWas) {
    struct Update {
        std::uint64_t seq;
        std::int64_t sentAtMs;
        std::int64_t seconds;
        StateResult result;
    };
    const struct {
        const char* what;
        std::vector<Update> updates;
        std::int64_t shownSeconds;
    } cases[] = {
        {"in order",
         {{1, 1000, 60, StateResult::Accepted}, {2, 2000, 59, StateResult::Accepted}},
         59},
        {"the same update twice",
         {{7, 1000, 60, StateResult::Accepted}, {7, 1000, 60, StateResult::Duplicate}},
         60},
        {"an older one arriving late",
         {{1, 1000, 60, StateResult::Accepted},
          {3, 3000, 58, StateResult::Accepted},
          {2, 2000, 59, StateResult::Stale}},
         58},
        {"a room that started again counts from the start",
         {{40, 1000, 60, StateResult::Accepted}, {1, 9000, 300, StateResult::Accepted}},
         300},
        {"a higher count wins over a clock set back",
         {{1, 5000, 60, StateResult::Accepted}, {2, 4000, 59, StateResult::Accepted}},
         59},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board board;
        for (const Update& u : c.updates) {
            RoomState state = roomState("R", u.seq);
            state.sentAtMs = kTenMs + u.sentAtMs;
            state.seconds = u.seconds;
            // Received at the moment of sending, so the clocks agree and only the number and the
            // sending time decide the result.
            EXPECT_EQ(board.applyState("r", state, kTenMs + u.sentAtMs, false), u.result);
        }
        // The value of the last accepted update: a duplicate or stale one must not reach the tile,
        // whatever it carries.
        EXPECT_EQ(board.tile("r")->state->seconds, c.shownSeconds);
    }
}

// The age of a retained copy may just be the time it lay at the broker, so lateness proves nothing
// about the room's clock. A sending time in the future cannot come from waiting, so then the clock
// must be ahead. A live message has not lain there and is judged both ways.
TEST(BoardTest, ARetainedStateJudgesTheRoomClockOnlyWhenItIsAhead) {
    const struct {
        const char* what;
        std::int64_t ageMs;  // receipt minus sending
        bool retained;
        bool judged;
        bool clockOff;
    } cases[] = {
        {"a live message 5 s late: the room clock is behind", 5000, false, true, true},
        {"a retained copy 5 min old says nothing", 300'000, true, false, false},
        {"a retained copy from 5 s in the future: the room clock is ahead", -5000, true, true,
         true},
        {"a retained copy just sent", 0, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board board;
        RoomState state = roomState("R");
        state.sentAtMs = kTenMs;
        // The sending time stays fixed and the receipt moves: with an age of -5000 the board gets
        // the state 5 s before the time the room put on it.
        board.applyState("r", state, kTenMs + c.ageMs, c.retained);
        // Kept apart from the alarm, so that a clock not judged can be told from one judged to be
        // right; both leave clockOff down.
        EXPECT_EQ(board.tile("r")->clockJudged, c.judged);
        EXPECT_EQ(board.tile("r")->alarms.clockOff, c.clockOff);
    }
}

TEST(BoardTest, APayloadTheParserRefusesLeavesTheTileAsItWas) {
    const std::string good = roomStateJson(roomState("Hall A", 5));
    // Makes a bad payload by changing one spot in a good one, so that each is refused for a single
    // reason. The text must be found: otherwise the case would send the good payload unchanged. A
    // lambda that returns a value cannot use ASSERT, hence EXPECT and the check before replace(),
    // which throws on npos.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    const struct {
        const char* what;
        std::string payload;
    } cases[] = {
        {"a newer schema", replaced("\"v\":" + std::to_string(kRoomStateSchema),
                                    "\"v\":" + std::to_string(kRoomStateSchema + 1))},
        {"not JSON", good.substr(0, good.size() / 2)},
        {"the wrong type", replaced("\"seq\":5", "\"seq\":\"5\"")},
        {"too large", good + std::string(kMaxRoomStateBytes, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board board;
        ASSERT_EQ(board.applyStatePayload("hall-a", good, kTenMs, false), StateResult::Accepted);
        // A copy, because the tile on the board could change in place and a reference would change
        // with it.
        const BoardTile before = *board.tile("hall-a");
        std::string error;
        // Refused, not Duplicate: the oversized payload holds the same state as the good one, so
        // this also shows that the size is checked before the state is compared with the last.
        EXPECT_EQ(board.applyStatePayload("hall-a", c.payload, kTenMs + 1000, false, &error),
                  StateResult::Refused);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(*board.tile("hall-a"), before);
    }
    // A room first heard with a refused message gets no tile of its state.
    Board board;
    EXPECT_EQ(board.applyStatePayload("new", "{", kTenMs, false), StateResult::Refused);
    // Either outcome is allowed, no tile or a tile without a state, as long as nothing of the
    // refused message is shown.
    EXPECT_TRUE(board.tile("new") == nullptr || !board.tile("new")->state);
}

// A room of the fleet sends its talks in a message of their own and names its number in
// each state: the tile shows them whichever came first, and only the talks of that number.
TEST(BoardTest, ATileShowsTheTalksOfTheNumberItsStateNames) {
    const RoomTalks keynote = talksOf(roomState("Hall A"));
    RoomTalks one = keynote;
    one.seq = 1;
    one.nextTalk = RoomTalk{.title = "Lunch"};
    one.nextLine = "Next: 12:00 Lunch";
    RoomTalks two{.seq = 2, .talk = RoomTalk{.title = "Closing", .start = kTen}};
    // The state as a room of the fleet sends it: the talks left to their message.
    const auto referring = [](std::uint64_t talksSeq, std::uint64_t seq) {
        RoomState state = roomState("Hall A", seq);
        // Puts a RoomTalks that holds only its number into the state, which clears the inline
        // talks; the state then just refers to them.
        putTalks(state, RoomTalks{.seq = talksSeq});
        return state;
    };
    const struct {
        const char* what;
        // Delivered in this order, so that a case can let either kind of message come first.
        std::vector<std::variant<RoomState, RoomTalks>> messages;
        std::optional<RoomTalks> shown;  // nullopt: no talks on the tile
    } cases[] = {
        {"the talks, then the state", {one, referring(1, 1)}, one},
        {"the state, then its talks (a board that subscribes anew)", {referring(1, 1), one}, one},
        {"no talks message yet", {referring(1, 1)}, std::nullopt},
        {"the talks of another number", {two, referring(1, 1)}, std::nullopt},
        {"the talks change, then the state names them",
         {one, referring(1, 1), two, referring(2, 2)},
         two},
        {"new talks wait for the state that names them", {one, referring(1, 1), two}, one},
        {"a room of the first schema, its talks in its state", {two, roomState("Hall A")}, keynote},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board board;
        for (const auto& message : c.messages) {
            if (const auto* state = std::get_if<RoomState>(&message)) {
                // The states within a case have rising numbers, so each must be accepted;
                // otherwise the tile would show the talks of an earlier state.
                EXPECT_EQ(board.applyState("hall-a", *state, kTenMs, false), StateResult::Accepted);
            } else {
                // The result is not checked, since it depends on the case: talks that come before
                // any state have no tile to change.
                board.applyTalks("hall-a", std::get<RoomTalks>(message));
            }
        }
        const BoardTile* tile = board.tile("hall-a");
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->state);
        RoomTalks shown = talksOf(*tile->state);
        // Leaves the number out of the comparison, so only the talks themselves count. With none
        // expected it becomes 0, to match the empty RoomTalks below.
        shown.seq = c.shown ? c.shown->seq : 0;
        EXPECT_EQ(shown, c.shown.value_or(RoomTalks{}))
            << "talk: " << (shown.talk ? shown.talk->title : "none");
        // Filling in the talks must leave the rest of the state alone.
        EXPECT_EQ(tile->state->room, "Hall A");
    }
}

// The talks decide the slot alarms: talks that arrive after the state raise them at once.
TEST(BoardTest, TalksThatComeLateRaiseTheSlotAlarms) {
    Board board;
    // applyTalks() takes no time, so the talks have to be judged at a time the board already has:
    // 10:05, five minutes into the slot and past the two-minute limit.
    board.evaluate(kTenMs + 5 * kMinute * 1000);
    RoomState idle = roomState("Hall A");
    idle.running = false;
    idle.phase = "Idle";
    // The state names talks number 3, which has not come yet.
    putTalks(idle, RoomTalks{.seq = 3});
    board.applyState("hall-a", idle, kTenMs + 5 * kMinute * 1000, false);
    // Without talks there is no slot, so an idle room cannot be late for it.
    EXPECT_FALSE(board.tile("hall-a")->alarms.notStarted);
    RoomTalks talks = talksOf(roomState("Hall A"));
    talks.seq = 3;
    // True because the tile changed, and the alarm is up right away, without another evaluate().
    EXPECT_TRUE(board.applyTalks("hall-a", talks));
    EXPECT_TRUE(board.tile("hall-a")->alarms.notStarted);
    // The same message again changes nothing.
    EXPECT_FALSE(board.applyTalks("hall-a", talks));
}

TEST(BoardTest, TalksPayloadsRefusedClearedOrForARoomWithoutState) {
    Board board;
    std::string error;
    // Talks of a room not heard yet make no tile; its first state shows them.
    RoomTalks talks = talksOf(roomState("Hall A"));
    talks.seq = 1;
    // False because no tile changed, not because the payload was refused; the empty error is what
    // tells the two apart. The talks are still held for the state below.
    EXPECT_FALSE(board.applyTalksPayload("hall-a", roomTalksJson(talks), &error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(board.tile("hall-a"), nullptr);
    RoomState state = roomState("Hall A");
    putTalks(state, RoomTalks{.seq = 1});
    // The state names number 1 and carries no talks itself, so the title checked next can only
    // come from the talks held since before the tile existed.
    board.applyState("hall-a", state, kTenMs, false);
    ASSERT_TRUE(board.tile("hall-a")->state->talk);
    EXPECT_EQ(board.tile("hall-a")->state->talk->title, "Keynote");

    const BoardTile before = *board.tile("hall-a");
    // Broken JSON, talks that lack their number, and a schema number of 99: each has to leave both
    // the tile and the talks it shows untouched.
    for (const char* bad : {"{", R"({"v":2,"talk":{"ti":"No number"}})", R"({"v":99,"tk":1})"}) {
        SCOPED_TRACE(bad);
        // Emptied for each payload, so that the message of an earlier refusal cannot pass for one
        // of this refusal.
        error.clear();
        EXPECT_FALSE(board.applyTalksPayload("hall-a", bad, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(*board.tile("hall-a"), before);
    }
    // Cleared (an empty retained message): the next state of that number shows none.
    error.clear();
    // An empty payload is accepted as "no talks any more", unlike the broken "{" above, so it sets
    // no error. It returns false, as the tile changes only with the next state.
    EXPECT_FALSE(board.applyTalksPayload("hall-a", "", &error));
    EXPECT_EQ(error, "");
    // A new number and a later sending time, so the state is accepted. It still names talks number
    // 1, which are now cleared.
    state.seq = 2;
    state.sentAtMs += 1000;
    board.applyState("hall-a", state, kTenMs + 1000, false);
    EXPECT_FALSE(board.tile("hall-a")->state->talk);
}

TEST(BoardTest, ARoomThatLeavesLosesItsTile) {
    Board board;
    board.applyState("a", roomState("A"), kTenMs, false);
    board.applyState("b", roomState("B"), kTenMs, false);
    EXPECT_TRUE(board.removeRoom("a"));
    // The room is already gone, so there is nothing to remove and the result is false.
    EXPECT_FALSE(board.removeRoom("a"));
    EXPECT_EQ(namesInOrder(board), (std::vector<std::string>{"B"}));
}

// The sign is dropped, so -75 gives "1:15". Minutes are not padded and do not turn into hours:
// 7205 s gives "120:05". Seconds always have two digits.
TEST(BoardTest, ClockTexts) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{0, "0:00"}, {9, "0:09"}, {61, "1:01"}, {-75, "1:15"}, {3600 * 2 + 5, "120:05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(formatClockSeconds(c.seconds), c.text);
    }
}

}  // namespace
}  // namespace tockwell::fleet
