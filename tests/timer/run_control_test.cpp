// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/clock_readout.h"
#include "timer/home_fixture.h"

namespace tockwell::testing {
namespace {

using ::testing::ElementsAre;

// Drives runs on the fake scheduler and checks mode, seconds and bells tick by tick. A press
// starts a run when idle and stops it otherwise. In the talk and the discussion a tick lowers the
// count by one, and the tick that finds it at 0 rings and loads the next phase without a step, so
// a phase of n seconds takes n + 1 ticks. Overtime counts up from 0.
class RunControlTest : public HomeFixture {
protected:
    // Advances one tick at a time; the bell is short, so each one that started has
    // ended before the next tick. Returns the ticks at which a bell started.
    std::vector<std::int64_t> runTicks(std::int64_t count) {
        std::vector<std::int64_t> bells;
        for (std::int64_t i = 1; i <= count; ++i) {
            const std::size_t before = platform.audio.plays.size();
            platform.scheduler.advanceSeconds(1);
            ++ticks;
            if (platform.audio.plays.size() != before) {
                // Stores the running total and not i, so that bells from several calls lie on one
                // time line.
                bells.push_back(ticks);
                // The fake player goes on playing until it is told that the sound has ended.
                platform.audio.complete(home->player().playerId());
            }
        }
        return bells;
    }

    void press() { home->onPlayButtonPressed(); }

    // Runs on across calls to runTicks. A test that compares bell ticks over several runs must set
    // it back to 0 before each run.
    std::int64_t ticks = 0;
};

TEST_F(RunControlTest, TimelineOfAWholeRun) {
    startWithProfile(Profile(20, 5, 5));
    press();
    EXPECT_EQ(state().mode, ModeRegister::TALK);
    EXPECT_EQ(state().seconds, 1200);

    // The ticks must ascend, since the loop runs only the difference to the next one. The reminder
    // of 5 minutes rings on the tick that finds 300, which is 901, and that tick still steps to
    // 299. The talk shows 0 at 1200 and ends at 1201. The discussion adds 300 + 1 ticks, which
    // gives 1502.
    const struct {
        std::int64_t tick;
        Mode mode;
        std::int64_t seconds;
    } checkpoints[] = {
        {1, ModeRegister::TALK, 1199},         {900, ModeRegister::TALK, 300},
        {901, ModeRegister::TALK, 299},         // reminder bell
        {1200, ModeRegister::TALK, 0},          // zero shown for one tick
        {1201, ModeRegister::DISCUSSION, 300},  // bell, no step
        {1501, ModeRegister::DISCUSSION, 0},   {1502, ModeRegister::OVERTIME, 0},  // bell
        {1503, ModeRegister::OVERTIME, 1},     {1502 + 6000, ModeRegister::OVERTIME, 6000},
    };
    std::vector<std::int64_t> bells;
    for (const auto& c : checkpoints) {
        SCOPED_TRACE(c.tick);
        const auto rang = runTicks(c.tick - ticks);
        bells.insert(bells.end(), rang.begin(), rang.end());
        EXPECT_EQ(state().mode, c.mode);
        EXPECT_EQ(state().seconds, c.seconds);
    }
    EXPECT_THAT(bells, ElementsAre(901, 1201, 1502));
    // 6000 seconds are 100 minutes: the text does not carry over into hours.
    EXPECT_EQ(TockwellTimer(state()).getTimerText(), "100:00");
}

TEST_F(RunControlTest, BellsPerProfileAndSwitch) {
    // The bells follow from the minutes. For 2-1-2 the first tick already finds the reminder's 120
    // seconds, the talk ends at 121 and the discussion at 121 + 61 = 182. A reminder of 3 minutes
    // is never met when the talk starts at 120. For 1-5-3 the discussion does pass 180 seconds,
    // but the reminder is checked in the talk only.
    const struct {
        const char* what;
        Profile profile;
        bool remindMe;
        std::int64_t ticks;
        std::vector<std::int64_t> bells;
    } cases[] = {
        {"reminder off keeps the phase bells", Profile(20, 5, 5), false, 1600, {1201, 1502}},
        {"reminder equal to the talk rings at once", Profile(2, 1, 2), true, 200, {1, 121, 182}},
        {"reminder beyond the talk never rings", Profile(2, 1, 3), true, 200, {121, 182}},
        {"reminder never rings in the discussion", Profile(1, 5, 3), true, 400, {61, 362}},
        {"talk 0 rings and loads the discussion at once", Profile(0, 1, 1), true, 70, {1, 62}},
        // Reminder 0 falls on the tick that ends the talk: one bell for both requests.
        {"discussion 0", Profile(1, 0), true, 70, {61, 62}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The stored switch outlasts each case, so every row has to set it, whether on or off.
        platform.preferences.store->values["remindMe"] = c.remindMe;
        startWithProfile(c.profile);
        ticks = 0;
        press();
        EXPECT_EQ(runTicks(c.ticks), c.bells);
    }
}

TEST_F(RunControlTest, TalkZeroSwitchesOnTheFirstTick) {
    startWithProfile(Profile(0, 3));
    press();
    runTicks(1);
    EXPECT_EQ(state().mode, ModeRegister::DISCUSSION);
    EXPECT_EQ(state().seconds, 180);
}

TEST_F(RunControlTest, DiscussionZeroGoesStraightToOvertime) {
    startWithProfile(Profile(1, 0));
    press();
    // The talk of 60 seconds ends on tick 61. A discussion of 0 is still entered and shown for one
    // tick before overtime begins.
    runTicks(61);
    EXPECT_EQ(state().mode, ModeRegister::DISCUSSION);
    EXPECT_EQ(state().seconds, 0);
    runTicks(1);
    EXPECT_EQ(state().mode, ModeRegister::OVERTIME);
    EXPECT_EQ(state().seconds, 0);
}

TEST_F(RunControlTest, SameTickRemindAndEndSoundsOnce) {
    startWithProfile(Profile(1, 0));
    press();
    // Tick 61 finds 0 in the talk, which is both the reminder point of 0 minutes and the end of
    // the phase.
    platform.scheduler.advanceSeconds(61);
    EXPECT_EQ(platform.audio.plays.size(), 1u);
}

TEST_F(RunControlTest, RemindMeSwitchedDuringTheRunIsReadAtEachTick) {
    startWithProfile(Profile(3, 1, 2));
    press();
    runTicks(30);
    home->onBellButtonPressed();  // off before the reminder point at tick 61
    // These 40 ticks lead from 30 to 70 and so pass tick 61, where the count stands at the
    // reminder's 120 seconds.
    EXPECT_TRUE(runTicks(40).empty());
    EXPECT_EQ(state().mode, ModeRegister::TALK);
    home->onBellButtonPressed();  // on again: the phase bells never depended on it
    // Switching the reminder on at tick 70 does not ring the missed bell later. The talk ends at
    // 181 and the discussion at 181 + 61 = 242.
    EXPECT_THAT(runTicks(200), ElementsAre(181, 242));
}

TEST_F(RunControlTest, StopInEveryPhaseResetsAndStopsTheTick) {
    const struct {
        const char* phase;
        // With 2-1 the talk ends at tick 121 and the discussion at 182, so 130 and 400 fall into
        // the later phases.
        std::int64_t ticksBeforeStop;
    } cases[] = {
        {"no tick", 0},
        {"talk", 10},
        {"discussion", 130},
        {"overtime", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        startWithProfile(Profile(2, 1));
        press();
        runTicks(c.ticksBeforeStop);
        press();
        EXPECT_EQ(state().mode, ModeRegister::IDLE);
        EXPECT_EQ(state().seconds, 120);
        EXPECT_FALSE(home->tickTimer()->isActive());
        // A tick that outlived the stop would change the seconds during this time.
        platform.scheduler.advanceSeconds(5);
        EXPECT_EQ(state().seconds, 120);
        EXPECT_EQ(platform.scheduler.activeTimers(), 0u);

        press();  // the next run counts from the full talk length
        runTicks(1);
        EXPECT_EQ(state().seconds, 119);
    }
}

TEST_F(RunControlTest, EachPressAndTickIsOneStateUpdate) {
    startWithProfile(Profile(2, 1));
    press();
    EXPECT_EQ(builds, 1);
    platform.scheduler.advanceSeconds(3);
    // One update for the press and one for each of the three ticks.
    EXPECT_EQ(builds, 4);
    press();
    EXPECT_EQ(builds, 5);
}

TEST_F(RunControlTest, ColourFollowsThePhase) {
    startWithProfile(Profile(1, 1));
    const std::uint32_t green = 0xFF4CAF50u, orange = 0xFFFF9800u, red = 0xFFF44336u;
    // Idle and talk share the same green, so the start of a run does not change the colour.
    EXPECT_EQ(state().mode.color, green);
    press();
    EXPECT_EQ(state().mode.color, green);
    runTicks(61);
    EXPECT_EQ(state().mode.color, orange);
    runTicks(61);
    EXPECT_EQ(state().mode.color, red);
}

TEST_F(RunControlTest, StopDuringABellDoesNotCutIt) {
    startWithProfile(Profile(0, 1));
    press();
    // Advances the scheduler directly, since runTicks would end the bell. With a talk of 0 the
    // first tick rings.
    platform.scheduler.advanceSeconds(1);
    ASSERT_TRUE(home->isPlaying());
    press();
    EXPECT_TRUE(home->isPlaying());
    EXPECT_FALSE(platform.audio.lastPlayer->disposed);
}

// Late timer callbacks are not made up for, and the tick never reads a clock: the
// counter moves by exactly one step per callback.
TEST_F(RunControlTest, OneStepPerCallback) {
    startWithProfile(Profile(5, 1));
    press();
    platform.scheduler.advance(std::chrono::milliseconds(2999));
    // Callbacks fall at 1000 and 2000 ms and the third is 1 ms away, so 300 drops by 2.
    EXPECT_EQ(state().seconds, 298);
}

}  // namespace
}  // namespace tockwell::testing
