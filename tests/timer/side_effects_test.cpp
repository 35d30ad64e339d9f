// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "timer/home_fixture.h"

namespace tockwell::testing {
namespace {

using ::testing::ElementsAre;

// Checks how the home state uses the audio player and the wake lock, both fakes that record each
// call. Time and posted work move only when a test drives the scheduler, and a bell counts as
// playing until the test completes it by its player's id. Failures are switched on in the fakes
// before the call that should meet them.
class SideEffectsTest : public HomeFixture {};

TEST_F(SideEffectsTest, ABellWhilePlayingIsDroppedNotQueued) {
    start();
    home->playSound();
    home->playSound();
    EXPECT_THAT(platform.audio.plays, ElementsAre("ding.wav"));
    platform.audio.complete(home->player().playerId());
    EXPECT_FALSE(home->isPlaying());
    // A queued second bell would get its chance to sound here.
    platform.scheduler.runPosted();
    EXPECT_EQ(platform.audio.plays.size(), 1u);  // the dropped request never comes back
    home->playSound();
    EXPECT_EQ(platform.audio.plays.size(), 2u);
}

TEST_F(SideEffectsTest, CompletionOfAnotherPlayerIsIgnored) {
    start();
    home->playSound();
    platform.audio.complete("00000000-0000-4000-8000-000000000000");
    EXPECT_TRUE(home->isPlaying());
}

TEST_F(SideEffectsTest, ABellThatCannotStartLetsTheNextOneSound) {
    start();
    platform.audio.failNextPlays = 1;
    home->playSound();
    // The failed start is handled by the time posted work has run; only then are the flag and the
    // log checked.
    platform.scheduler.runPosted();
    EXPECT_FALSE(home->isPlaying());
    ASSERT_EQ(platform.errors.messages.size(), 1u);
    EXPECT_EQ(platform.errors.messages[0], "bell: no audio device");
    home->playSound();
    // The fake counts the failed attempt too, so one failure and one success make two.
    EXPECT_EQ(platform.audio.plays.size(), 2u);
}

TEST_F(SideEffectsTest, NoAudioDeviceNeverStopsTheRun) {
    startWithProfile(Profile(0, 1));
    platform.audio.failNextPlays = 1000;
    home->onPlayButtonPressed();
    // One tick leaves the empty talk for 60 seconds of discussion, 60 ticks count those down to 0,
    // and the 62nd starts overtime.
    platform.scheduler.advanceSeconds(62);
    EXPECT_EQ(state().mode, ModeRegister::OVERTIME);
    EXPECT_EQ(platform.audio.plays.size(), 2u);  // both bells were tried
}

TEST_F(SideEffectsTest, WakeLockPerSystem) {
    const struct {
        OperatingSystem os;
        std::vector<bool> calls;
    } cases[] = {
        {OperatingSystem::Linux, {true, false}},
        {OperatingSystem::Windows, {true, false}},
        {OperatingSystem::MacOS, {true, false}},
        {OperatingSystem::Android, {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.os));
        platform.os = c.os;
        platform.wakeLock.calls.clear();
        start();
        home->onPlayButtonPressed();
        // The second press stops the run, which must release the lock.
        home->onPlayButtonPressed();
        EXPECT_EQ(platform.wakeLock.calls, c.calls);
    }
}

TEST_F(SideEffectsTest, AFailingWakeLockIsLoggedAndTheRunGoesOn) {
    platform.os = OperatingSystem::Windows;
    platform.wakeLock.fail = true;
    start();
    home->onPlayButtonPressed();
    EXPECT_EQ(state().mode, ModeRegister::TALK);
    EXPECT_THAT(platform.errors.messages, ElementsAre("wake lock: denied"));
    platform.scheduler.advanceSeconds(1);
    EXPECT_EQ(state().seconds, 1199);
}

}  // namespace
}  // namespace tockwell::testing
