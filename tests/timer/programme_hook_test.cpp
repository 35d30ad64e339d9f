// SPDX-License-Identifier: MIT
// The two ways a session programme steps into a run: the discussion it loads when the
// talk phase ends, and a profile used for one run without touching the stored presets.
#include <gtest/gtest.h>

#include "timer/home_fixture.h"

namespace tockwell::testing {
namespace {

class ProgrammeHookTest : public HomeFixture {
protected:
    // Advances one tick at a time, completing each bell; returns the bells rung.
    int runTicks(std::int64_t count) {
        int bells = 0;
        for (std::int64_t i = 0; i < count; ++i) {
            const std::size_t before = platform.audio.plays.size();
            platform.scheduler.advanceSeconds(1);
            if (platform.audio.plays.size() != before) {
                ++bells;
                platform.audio.complete(home->player().playerId());
            }
        }
        return bells;
    }
};

TEST_F(ProgrammeHookTest, TheHookSetsTheDiscussionAtTheTalksEnd) {
    const struct {
        const char* what;
        std::int64_t hookSeconds;
        Mode modeAfterTalk;
        std::int64_t secondsAfterTalk;
    } cases[] = {
        {"what is left of the slot", 150, ModeRegister::DISCUSSION, 150},
        {"longer than the profile's", 600, ModeRegister::DISCUSSION, 600},
        {"nothing left: straight to overtime", 0, ModeRegister::OVERTIME, 0},
        {"less than nothing counts as nothing", -30, ModeRegister::OVERTIME, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startWithProfile(Profile(2, 5, 5));
        int calls = 0;
        home->setDiscussionLengthHook([&] {
            ++calls;
            return c.hookSeconds;
        });
        home->onPlayButtonPressed();
        // 120 ticks count the talk down to 0, the next one ends the phase with a bell.
        EXPECT_EQ(runTicks(121), 1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(state().mode, c.modeAfterTalk);
        EXPECT_EQ(state().seconds, c.secondsAfterTalk);
        // The loaded discussion runs out like any other, then overtime counts up.
        const std::int64_t toOvertime = c.secondsAfterTalk > 0 ? c.secondsAfterTalk + 1 : 0;
        EXPECT_EQ(runTicks(toOvertime + 3), c.secondsAfterTalk > 0 ? 1 : 0);
        EXPECT_EQ(state().mode, ModeRegister::OVERTIME);
        EXPECT_EQ(state().seconds, 3);
        EXPECT_EQ(calls, 1);
        home.reset();
    }
}

TEST_F(ProgrammeHookTest, AProfileForOneRunLeavesTheStoredOnesAlone) {
    platform.preferences.store->values["presets"] = std::vector<std::string>{"20-5-5", "16-4-4"};
    platform.preferences.store->values["activeDropdownValue"] = std::string("20+5 (5)");
    start();
    const std::size_t writesBefore = platform.preferences.store->writes.size();

    ASSERT_TRUE(home->useProfile(Profile(24, 6)));
    EXPECT_EQ(state().profile, Profile(24, 6));
    EXPECT_EQ(state().seconds, 24 * 60);
    EXPECT_EQ(home->activeDropdownValue(), "Custom");
    EXPECT_EQ(fieldText("Talk"), "24");
    EXPECT_EQ(builds, 1);

    // A profile that is a preset shows its key in the menu.
    ASSERT_TRUE(home->useProfile(Profile(16, 4)));
    EXPECT_EQ(home->activeDropdownValue(), "16+4 (4)");

    EXPECT_EQ(state().profiles.keys(), (std::vector<std::string>{"20+5 (5)", "16+4 (4)"}));
    EXPECT_EQ(platform.preferences.store->writes.size(), writesBefore);

    // Not during a run: the run keeps its profile.
    home->onPlayButtonPressed();
    EXPECT_FALSE(home->useProfile(Profile(8, 2)));
    EXPECT_EQ(state().profile, Profile(16, 4));
    EXPECT_EQ(state().mode, ModeRegister::TALK);
}

}  // namespace
}  // namespace tockwell::testing
