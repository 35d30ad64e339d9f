// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "cues/cue_board.h"

namespace tockwell::cues {
namespace {

// Drives a CueBoard through show, acknowledge and clear, and compares the card, its seen text and
// the number of change notifications with what is expected. The board gets its clock as a lambda
// that reads the fixture's time on each call, so a test moves time by assigning to that member.
// The member must stay declared above the board, because members are initialised in that order.
// The table tests build a new board for each row instead of using the fixture's, so counts and
// serials start from zero.
class CueBoardTest : public ::testing::Test {
protected:
    // The constructor body runs after the member initialisers below, so the board and the counter
    // already exist when the listener is added.
    CueBoardTest() {
        board.addChangeListener([this] { ++changes; });
    }
    TimeOfDay now{10, 42, 13};
    CueBoard board{[this] { return now; }};
    int changes = 0;
};

TEST_F(CueBoardTest, ACardIsShownThenSeenWithItsTime) {
    EXPECT_EQ(board.card().status, CardStatus::None);
    board.show("Wrap up");
    EXPECT_EQ(board.card().status, CardStatus::Showing);
    EXPECT_EQ(board.card().text, "Wrap up");
    EXPECT_EQ(board.seenText(), "");
    EXPECT_TRUE(board.acknowledge());
    EXPECT_EQ(board.card().status, CardStatus::Seen);
    EXPECT_EQ(board.card().text, "Wrap up");
    EXPECT_EQ(board.seenText(), "Seen at 10:42:13");
    // One change for show and one for acknowledge; reading the card or the seen text tells nobody.
    EXPECT_EQ(changes, 2);
}

TEST_F(CueBoardTest, SequencesOfSendAcknowledgeAndClear) {
    // Each step: what is done, at what time, and what the board then holds.
    enum Step { Show, ShowOther, Ack, Clear };
    const struct {
        const char* what;
        std::vector<std::pair<Step, TimeOfDay>> steps;
        CardStatus status;
        std::string text;
        std::string seen;
        // Goes up by one with each card shown and is left alone by acknowledge and clear: Show,
        // Ack, Show ends at 2, while Show, Clear ends at 1 although no card is left.
        std::uint64_t serial;
        // Counts only steps that altered something. Show, Ack, Ack gives 2, because the second Ack
        // finds the card already seen.
        int changes;
    } cases[] = {
        {"acknowledge with no card does nothing",
         {{Ack, {9, 0, 0}}},
         CardStatus::None,
         "",
         "",
         0,
         0},
        {"a new card replaces an unacknowledged one",
         {{Show, {9, 0, 0}}, {ShowOther, {9, 0, 5}}},
         CardStatus::Showing,
         "Microphone",
         "",
         2,
         2},
        {"a new card replaces a seen one and needs its own acknowledgement",
         {{Show, {9, 0, 0}}, {Ack, {9, 0, 2}}, {ShowOther, {9, 1, 0}}},
         CardStatus::Showing,
         "Microphone",
         "",
         2,
         3},
        {"a second acknowledgement keeps the first time",
         {{Show, {9, 0, 0}}, {Ack, {9, 0, 2}}, {Ack, {9, 0, 9}}},
         CardStatus::Seen,
         "Wrap up",
         "Seen at 09:00:02",
         1,
         2},
        {"the same text again is a new card",
         {{Show, {9, 0, 0}}, {Ack, {9, 0, 2}}, {Show, {9, 3, 0}}},
         CardStatus::Showing,
         "Wrap up",
         "",
         2,
         3},
        {"clear takes back an unseen card",
         {{Show, {9, 0, 0}}, {Clear, {9, 0, 1}}},
         CardStatus::None,
         "",
         "",
         1,
         2},
        {"clear takes back a seen card",
         {{Show, {9, 0, 0}}, {Ack, {9, 0, 1}}, {Clear, {9, 0, 2}}},
         CardStatus::None,
         "",
         "",
         1,
         3},
        {"clear with no card does nothing", {{Clear, {9, 0, 0}}}, CardStatus::None, "", "", 0, 0},
        {"acknowledge after clear does nothing",
         {{Show, {9, 0, 0}}, {Clear, {9, 0, 1}}, {Ack, {9, 0, 2}}},
         CardStatus::None,
         "",
         "",
         1,
         2},
        {"midnight",
         {{Show, {23, 59, 59}}, {Ack, {0, 0, 0}}},
         CardStatus::Seen,
         "Wrap up",
         "Seen at 00:00:00",
         1,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CueBoard fresh{[this] { return now; }};
        int count = 0;
        fresh.addChangeListener([&count] { ++count; });
        for (const auto& [step, time] : c.steps) {
            // The time has to be set before the step, since acknowledging takes its time from the
            // clock. With Ack at 9:00:02 and again at 9:00:09, the seen text must still read
            // 09:00:02.
            now = time;
            switch (step) {
                case Show:
                    fresh.show("Wrap up");
                    break;
                case ShowOther:
                    fresh.show("Microphone");
                    break;
                case Ack:
                    fresh.acknowledge();
                    break;
                case Clear:
                    fresh.clear();
                    break;
            }
        }
        // Only the state after the last step is compared, so a rule about a step in the middle
        // needs a row that ends there.
        EXPECT_EQ(fresh.card().status, c.status);
        EXPECT_EQ(fresh.card().text, c.text);
        EXPECT_EQ(fresh.seenText(), c.seen);
        EXPECT_EQ(fresh.card().serial, c.serial);
        EXPECT_EQ(count, c.changes);
    }
}

// An observer that goes away while a change is told (the remote view switched off from
// the banner's own handler) is not called after it has been removed.
TEST_F(CueBoardTest, ObserversRemovedWhileAChangeIsToldAreNotCalled) {
    const struct {
        const char* what;
        bool removeLater;   // the first observer removes the second
        bool removeItself;  // the first observer removes itself
        // The digits name the listeners in the order they were called, first during show and then
        // during clear.
        std::string calledByShow, calledByClear;
    } cases[] = {
        {"nobody leaves", false, false, "12", "12"},
        {"the first removes the second before its turn", true, false, "1", "1"},
        {"the first removes itself", false, true, "12", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CueBoard fresh{[this] { return now; }};
        std::string calls;
        // Both ids are declared ahead of the listeners because the first lambda captures them by
        // reference. The second id is assigned only after that lambda is registered, and is read
        // when show calls it.
        CueBoard::ListenerId first = 0, second = 0;
        bool done = false;
        first = fresh.addChangeListener([&] {
            // Noted before any removal, so a listener that removes itself still counts for the
            // call it is in: "12" for show, then "2" for clear.
            calls += '1';
            // Removal happens on the first call only; the later clear then just shows who is still
            // registered.
            if (done) return;
            done = true;
            if (c.removeLater) fresh.removeChangeListener(second);
            if (c.removeItself) fresh.removeChangeListener(first);
        });
        second = fresh.addChangeListener([&] { calls += '2'; });
        fresh.show("Wrap up");
        EXPECT_EQ(calls, c.calledByShow);
        calls.clear();
        fresh.clear();
        EXPECT_EQ(calls, c.calledByClear);
    }
}

}  // namespace
}  // namespace tockwell::cues
