// SPDX-License-Identifier: MIT
#include "state/application_state.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

// Checks the values a fresh ApplicationState starts with and that reset() loads the talk length
// into seconds without touching the mode.
TEST(ApplicationStateTest, InitialValues) {
    ApplicationState state;
    EXPECT_EQ(state.seconds, 0);
    EXPECT_EQ(state.mode.name, "Idle");
    EXPECT_TRUE(state.profiles.isEmpty());
    EXPECT_FALSE(state.profiles.changed());
    EXPECT_EQ(state.profile, Profile(0, 0, 0));
    EXPECT_TRUE(state.remindMe);
    EXPECT_FALSE(state.showSecondaryClock);
    EXPECT_TRUE(state.timerIsPrimary);
    // The default profile has a talk length of zero, so a reset leaves zero seconds.
    state.reset();
    EXPECT_EQ(state.seconds, 0);
}

TEST(ApplicationStateTest, ResetSetsTheTalkLengthWhateverTheMode) {
    for (const Mode& mode : {ModeRegister::IDLE, ModeRegister::TALK, ModeRegister::DISCUSSION,
                             ModeRegister::OVERTIME}) {
        SCOPED_TRACE(mode.name);
        ApplicationState state;
        state.profile = Profile(20, 5);
        state.mode = mode;
        // An arbitrary reading that differs from the expected one, so the check fails if reset()
        // leaves seconds alone: 20 minutes x 60 = 1200.
        state.seconds = 17;
        state.reset();
        EXPECT_EQ(state.seconds, 1200);
        EXPECT_EQ(state.mode, mode);
    }
}

}  // namespace
}  // namespace tockwell
