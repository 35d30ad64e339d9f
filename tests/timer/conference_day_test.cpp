// SPDX-License-Identifier: MIT
// A whole conference day in virtual time: ten hours of runs with every phase, stops
// at every point and overtime into the hundreds of minutes, checked tick by tick
// against a closed-form model of a run.
#include <set>

#include <gtest/gtest.h>

#include "timer/home_fixture.h"

namespace tockwell::testing {
namespace {

// Where a run of `profile` stands `tick` ticks after its start, from the timeline's
// closed form rather than by stepping, so the two computations check each other.
struct Expected {
    Mode mode;
    std::int64_t seconds;
};

Expected expectedAt(const Profile& p, std::int64_t tick) {
    const std::int64_t talkEnd = p.talk * 60 + 1;  // rings, loads the discussion
    const std::int64_t discussionEnd = talkEnd + p.discussion * 60 + 1;  // rings, overtime at 0
    if (tick < talkEnd) return {ModeRegister::TALK, p.talk * 60 - tick};
    if (tick < discussionEnd)
        return {ModeRegister::DISCUSSION, p.discussion * 60 - (tick - talkEnd)};
    return {ModeRegister::OVERTIME, tick - discussionEnd};
}

std::set<std::int64_t> expectedBells(const Profile& p, bool remindMe, std::int64_t ticks) {
    std::set<std::int64_t> bells;
    const std::int64_t talkEnd = p.talk * 60 + 1;
    if (remindMe && p.reminder <= p.talk) bells.insert((p.talk - p.reminder) * 60 + 1);
    bells.insert(talkEnd);
    bells.insert(talkEnd + p.discussion * 60 + 1);
    std::erase_if(bells, [&](std::int64_t t) { return t > ticks; });
    return bells;
}

class ConferenceDayTest : public HomeFixture {};

TEST_F(ConferenceDayTest, TenHoursOfRuns) {
    platform.os = OperatingSystem::Windows;  // wake lock requests are counted too
    platform.preferences.store->values["presets"] = std::vector<std::string>{
        "20-5-5", "16-4-4", "12-3-3", "8-2-2", "0-3-1", "5-0-0", "45-15-10", "1-1-1"};
    start();

    const struct {
        const char* preset;
        bool remindMe;
        std::int64_t ticks;  // how long the run lasts before the stop
    } runs[] = {
        {"20+5 (5)", true, 25 * 60 + 2 + 90},          // into overtime
        {"16+4 (4)", true, 10},                        // stopped early in the talk
        {"12+3 (3)", false, 12 * 60 + 100},            // stopped in the discussion
        {"8+2 (2)", true, 8 * 60 + 1},                 // stopped on the switch tick
        {"0+3 (1)", true, 3 * 60 + 2},                 // talk 0, stopped entering overtime
        {"5+0 (0)", true, 5 * 60 + 5},                 // discussion 0
        {"45+15 (10)", true, 60 * 60 + 2 + 360 * 60},  // six hours of overtime
        {"1+1 (1)", true, 0},                          // start and stop at once
        {"20+5 (5)", true, 90 * 60},                   // an hour of overtime
        {"45+15 (10)", false, 45 * 60},                // reminder off, talk right to zero
    };
    std::int64_t totalTicks = 0;
    std::size_t wakeLockCalls = 0;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.preset);
        home->onDropdownValueChanged(run.preset);
        if (state().remindMe != run.remindMe) home->onBellButtonPressed();
        const Profile profile = state().profile;
        ASSERT_EQ(state().seconds, profile.talk * 60);

        home->onPlayButtonPressed();
        std::set<std::int64_t> bells;
        for (std::int64_t tick = 1; tick <= run.ticks; ++tick) {
            const std::size_t before = platform.audio.plays.size();
            platform.scheduler.advanceSeconds(1);
            if (platform.audio.plays.size() != before) {
                bells.insert(tick);
                platform.audio.complete(home->player().playerId());
            }
            const Expected expected = expectedAt(profile, tick);
            if (state().mode != expected.mode || state().seconds != expected.seconds) {
                FAIL() << "tick " << tick << ": " << state().mode.name << " " << state().seconds
                       << ", expected " << expected.mode.name << " " << expected.seconds;
            }
        }
        EXPECT_EQ(bells, expectedBells(profile, run.remindMe, run.ticks));
        home->onPlayButtonPressed();
        EXPECT_EQ(state().mode, ModeRegister::IDLE);
        EXPECT_EQ(state().seconds, profile.talk * 60);
        wakeLockCalls += 2;
        totalTicks += run.ticks;

        // A pause between talks: nothing moves while idle.
        platform.scheduler.advanceSeconds(120);
        EXPECT_EQ(state().seconds, profile.talk * 60);
    }
    EXPECT_GE(totalTicks, 10 * 3600);
    EXPECT_EQ(platform.wakeLock.calls.size(), wakeLockCalls);
    EXPECT_EQ(platform.scheduler.activeTimers(), 0u);
    EXPECT_TRUE(platform.errors.messages.empty());
}

}  // namespace
}  // namespace tockwell::testing
