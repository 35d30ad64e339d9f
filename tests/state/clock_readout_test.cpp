// SPDX-License-Identifier: MIT
#include "state/clock_readout.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

// Checks how seconds become clock text, and which text and which meaning the large and the small
// clock get. Most cases build a state with stateOf and compare the timer, which shows the state's
// seconds, with the stopwatch, which shows time gone in the phase. The timerIsPrimary flag then
// decides which of the two is the large clock.
TEST(ClockReadoutTest, FormatKeepsEveryMinuteDigit) {
    // Minutes are never rolled over into hours or cut to two digits: 6000 s is 100:00. A negative
    // count shows as zero. The last row is the largest 64-bit value, 153722867280912930 x 60 + 7.
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},     {5, "00:05"},
        {65, "01:05"},    {599, "09:59"},
        {600, "10:00"},   {5999, "99:59"},
        {6000, "100:00"}, {7200, "120:00"},
        {-5, "00:00"},    {9223372036854775807, "153722867280912930:07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(formatClock(c.seconds), c.text);
    }
}

// Fields not named here keep their defaults, so the timer is the primary clock unless a test
// changes it.
ApplicationState stateOf(Mode mode, Profile profile, std::int64_t seconds) {
    ApplicationState state;
    state.mode = mode;
    state.profile = profile;
    state.seconds = seconds;
    return state;
}

TEST(ClockReadoutTest, TimerAndStopwatchPerMode) {
    // While counting down, the stopwatch is the phase length less the seconds left: 1200 - 1198 =
    // 2 in the talk, 300 - 270 = 30 in the discussion. Overtime counts up, so both clocks show the
    // same 75 seconds.
    const struct {
        const char* what;
        ApplicationState state;
        const char* timer;
        const char* stopwatch;
    } cases[] = {
        {"idle", stateOf(ModeRegister::IDLE, Profile(20, 5), 1200), "20:00", "00:00"},
        {"talk", stateOf(ModeRegister::TALK, Profile(20, 5), 1198), "19:58", "00:02"},
        {"talk at zero", stateOf(ModeRegister::TALK, Profile(20, 5), 0), "00:00", "20:00"},
        {"discussion", stateOf(ModeRegister::DISCUSSION, Profile(20, 5), 270), "04:30", "00:30"},
        {"discussion at zero", stateOf(ModeRegister::DISCUSSION, Profile(20, 5), 0), "00:00",
         "05:00"},
        {"overtime", stateOf(ModeRegister::OVERTIME, Profile(20, 5), 75), "01:15", "01:15"},
        {"long idle", stateOf(ModeRegister::IDLE, Profile(120, 5), 7200), "120:00", "00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TockwellTimer(c.state).getTimerText(), c.timer);
        EXPECT_EQ(TockwellStopwatch(c.state).getTimerText(), c.stopwatch);
    }
}

TEST(ClockReadoutTest, TimerIsPrimaryChoosesTheLargeClock) {
    ApplicationState state = stateOf(ModeRegister::TALK, Profile(20, 5), 1198);
    EXPECT_EQ(primaryClockText(state), "19:58");
    EXPECT_EQ(secondaryClockText(state), "00:02");
    // Swaps the places only; the two texts themselves stay the same.
    state.timerIsPrimary = false;
    EXPECT_EQ(primaryClockText(state), "00:02");
    EXPECT_EQ(secondaryClockText(state), "19:58");
}

TEST(ClockReadoutTest, ReadingsFollowTheModeAndTheClocksPlaces) {
    // Swapping the clocks swaps their readings, except in overtime, where both mean time over and
    // the flag makes no difference.
    const struct {
        const char* what;
        Mode mode;
        bool timerIsPrimary;
        ClockReading primary;
        ClockReading secondary;
    } cases[] = {
        {"idle", ModeRegister::IDLE, true, ClockReading::TalkLength, ClockReading::TimeGone},
        {"idle, swapped", ModeRegister::IDLE, false, ClockReading::TimeGone,
         ClockReading::TalkLength},
        {"talk", ModeRegister::TALK, true, ClockReading::TimeLeft, ClockReading::TimeGone},
        {"talk, swapped", ModeRegister::TALK, false, ClockReading::TimeGone,
         ClockReading::TimeLeft},
        {"discussion", ModeRegister::DISCUSSION, true, ClockReading::TimeLeft,
         ClockReading::TimeGone},
        {"overtime", ModeRegister::OVERTIME, true, ClockReading::TimeOver, ClockReading::TimeOver},
        {"overtime, swapped", ModeRegister::OVERTIME, false, ClockReading::TimeOver,
         ClockReading::TimeOver},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same 60 seconds serve every row, so a differing reading can only come from the mode
        // or the flag.
        ApplicationState state = stateOf(c.mode, Profile(20, 5), 60);
        state.timerIsPrimary = c.timerIsPrimary;
        EXPECT_EQ(primaryClockReading(state), c.primary);
        EXPECT_EQ(secondaryClockReading(state), c.secondary);
    }
}

}  // namespace
}  // namespace tockwell
