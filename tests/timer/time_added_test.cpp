// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "timer/home_fixture.h"

namespace tockwell::testing {
namespace {

// Checks what adding or taking minutes does to a running timer: the phase, the counter, the bells
// and the number of builds. Each table case starts a fresh run, ticks it to a given point, makes
// one change, looks at the result and then at one more tick, because a phase that was cut to zero
// ends only at that tick. The helpers complete each bell as it sounds, since a bell still playing
// would swallow the next one.
class TimeAddedTest : public HomeFixture {
protected:
    // Runs until the counter reads `mode` with `seconds`, one tick at a time, finishing
    // each bell so the next one can sound.
    void runTo(const Mode& mode, std::int64_t seconds) {
        // The bound ends the loop when the wanted point is never reached; the assertions below
        // then report it. The furthest case, overtime at 45, takes 1200 + 1 + 300 + 1 + 45 = 1547
        // ticks.
        for (int i = 0; i < 100000 && !(state().mode == mode && state().seconds == seconds); ++i) {
            tick();
        }
        ASSERT_EQ(state().mode, mode);
        ASSERT_EQ(state().seconds, seconds);
    }
    void tick() {
        platform.scheduler.advanceSeconds(1);
        finishBell();
    }
    void finishBell() {
        if (home->isPlaying()) platform.audio.complete(home->player().playerId());
    }
    std::size_t bells() const { return platform.audio.plays.size(); }
};

TEST_F(TimeAddedTest, AtThePhaseEdges) {
    const struct {
        const char* what;
        Mode mode;  // where the run is when the minutes are added
        // Counts down to zero in talk and discussion, and up from zero in overtime.
        std::int64_t seconds;
        // Negative to take time away. Taking more than is left stops at zero: 40 seconds less a
        // minute gives 0.
        std::int64_t minutes;
        bool changed;
        Mode modeAfter;
        std::int64_t secondsAfter;
        // The reminder rings at once only when the change jumps past 300 seconds: 330 to 270 does,
        // while 360 to 300 lands on it and leaves the bell to the next tick.
        std::size_t bellsAtOnce;  // rung by the change itself
        // after one more tick
        Mode modeNextTick;
        std::int64_t secondsNextTick;
        std::size_t bellsNextTick;
    } cases[] = {
        {"talk: a minute added", ModeRegister::TALK, 600, 1, true, ModeRegister::TALK, 660, 0,
         ModeRegister::TALK, 659, 0},
        {"talk: a minute taken", ModeRegister::TALK, 600, -1, true, ModeRegister::TALK, 540, 0,
         ModeRegister::TALK, 539, 0},
        {"talk: the last minute taken ends the talk with its bell", ModeRegister::TALK, 40, -1,
         true, ModeRegister::TALK, 0, 0, ModeRegister::DISCUSSION, 300, 1},
        {"talk: exactly a minute left taken", ModeRegister::TALK, 60, -1, true, ModeRegister::TALK,
         0, 0, ModeRegister::DISCUSSION, 300, 1},
        {"talk: nothing left to take", ModeRegister::TALK, 0, -1, false, ModeRegister::TALK, 0, 0,
         ModeRegister::DISCUSSION, 300, 1},
        {"talk: a minute added at zero keeps the talk", ModeRegister::TALK, 0, 1, true,
         ModeRegister::TALK, 60, 0, ModeRegister::TALK, 59, 0},
        {"talk: taken past the reminder rings it at once", ModeRegister::TALK, 330, -1, true,
         ModeRegister::TALK, 270, 1, ModeRegister::TALK, 269, 0},
        {"talk: taken onto the reminder rings it at the tick", ModeRegister::TALK, 360, -1, true,
         ModeRegister::TALK, 300, 0, ModeRegister::TALK, 299, 1},
        {"talk: added back over the reminder rings nothing at once", ModeRegister::TALK, 290, 1,
         true, ModeRegister::TALK, 350, 0, ModeRegister::TALK, 349, 0},
        {"discussion: a minute taken", ModeRegister::DISCUSSION, 300, -1, true,
         ModeRegister::DISCUSSION, 240, 0, ModeRegister::DISCUSSION, 239, 0},
        {"discussion: the last minute taken starts overtime with its bell",
         ModeRegister::DISCUSSION, 30, -1, true, ModeRegister::DISCUSSION, 0, 0,
         ModeRegister::OVERTIME, 0, 1},
        {"discussion: a minute added", ModeRegister::DISCUSSION, 1, 1, true,
         ModeRegister::DISCUSSION, 61, 0, ModeRegister::DISCUSSION, 60, 0},
        {"overtime: a minute added is a minute of discussion", ModeRegister::OVERTIME, 45, 1, true,
         ModeRegister::DISCUSSION, 60, 0, ModeRegister::DISCUSSION, 59, 0},
        {"overtime: nothing to take", ModeRegister::OVERTIME, 45, -1, false, ModeRegister::OVERTIME,
         45, 0, ModeRegister::OVERTIME, 46, 0},
        {"overtime: zero minutes", ModeRegister::OVERTIME, 45, 0, false, ModeRegister::OVERTIME, 45,
         0, ModeRegister::OVERTIME, 46, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 20 minutes talk, 5 discussion, reminder at 5 minutes left.
        startWithProfile(Profile(20, 5, 5));
        home->onPlayButtonPressed();
        runTo(c.mode, c.seconds);
        // Counted only now, because the run up to this point has rung bells and caused builds of
        // its own.
        const std::size_t before = bells();
        const int buildsBefore = builds;
        EXPECT_EQ(home->onMinutesAdded(c.minutes), c.changed);
        EXPECT_EQ(builds - buildsBefore, c.changed ? 1 : 0);
        EXPECT_EQ(state().mode, c.modeAfter);
        EXPECT_EQ(state().seconds, c.secondsAfter);
        EXPECT_EQ(bells() - before, c.bellsAtOnce);
        // A bell rung by the change must end first, or a bell due at the next tick would be
        // dropped.
        finishBell();
        tick();
        EXPECT_EQ(state().mode, c.modeNextTick);
        EXPECT_EQ(state().seconds, c.secondsNextTick);
        EXPECT_EQ(bells() - before - c.bellsAtOnce, c.bellsNextTick);
        // The run is still going; it must end before the next case starts a home on the same
        // platform.
        home.reset();
    }
}

TEST_F(TimeAddedTest, NothingWhileIdleAndNoOverflow) {
    startWithProfile(Profile(20, 5, 5));
    EXPECT_FALSE(home->onMinutesAdded(1));
    EXPECT_FALSE(home->onMinutesAdded(-1));
    EXPECT_EQ(state().seconds, 1200);
    EXPECT_EQ(state().mode, ModeRegister::IDLE);
    EXPECT_EQ(builds, 0);

    home->onPlayButtonPressed();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // So many minutes do not fit the counter when turned into seconds, so the call is refused and
    // the 1200 seconds stay.
    EXPECT_FALSE(home->onMinutesAdded(max));
    EXPECT_FALSE(home->onMinutesAdded(std::numeric_limits<std::int64_t>::min()));
    // max / 60 minutes is max - 7 seconds, which fits by itself, but not on top of the 1200
    // already there.
    EXPECT_TRUE(home->onMinutesAdded(max / 60));
    EXPECT_EQ(state().seconds, max);  // stopped at the largest count
    EXPECT_TRUE(home->onMinutesAdded(-(max / 60)));
    // Taking the same minutes off the capped count leaves the remainder, 7 seconds, not the former
    // 1200.
    EXPECT_EQ(state().seconds, max % 60);
    EXPECT_TRUE(home->onMinutesAdded(-1));
    EXPECT_EQ(state().seconds, 0);
}

TEST_F(TimeAddedTest, StopAfterAddingResetsToTheTalk) {
    startWithProfile(Profile(20, 5, 5));
    home->onPlayButtonPressed();
    home->onMinutesAdded(3);
    // The second press stops the run at 1200 + 180 seconds; the added minutes do not carry over
    // into the idle counter.
    home->onPlayButtonPressed();
    EXPECT_EQ(state().mode, ModeRegister::IDLE);
    EXPECT_EQ(state().seconds, 1200);
}

}  // namespace
}  // namespace tockwell::testing
