// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "identity/tockwell_identity.h"
#include "timer/home_fixture.h"

namespace tockwell::testing {
namespace {

using ::testing::ElementsAre;
using namespace std::chrono_literals;

// Follows a home state from construction through initState to dispose and checks what has been set
// up or released at each point. The fakes in platform record timers, pip requests, audio players
// and bar colours, so a test reads there what the state object asked for. Tests about construction
// or about initState itself call create() and go on by hand, while the others call start(), which
// also sets builds back to 0. The platform outlives each home, so a test that loops over cases
// must set or clear the recorded values it depends on.
class LifecycleTest : public HomeFixture {
protected:
    LifecycleTest() : HomeFixture(OperatingSystem::Linux) {}
};

TEST_F(LifecycleTest, FieldsRightAfterConstruction) {
    create();
    ASSERT_EQ(home->textFields().size(), 3u);
    EXPECT_EQ(home->textFields()[0].first, "Talk");
    EXPECT_EQ(home->textFields()[1].first, "Discussion");
    EXPECT_EQ(home->textFields()[2].first, "Reminder@");
    for (const auto& field : home->textFields()) EXPECT_EQ(field.second.text(), "");
    EXPECT_EQ(home->activeDropdownValue(), "Custom");
    EXPECT_TRUE(home->dropdownItems().empty());
    EXPECT_FALSE(home->ready());
    EXPECT_FALSE(home->isPlaying());
    EXPECT_FALSE(home->autoPipAvailable());
    EXPECT_EQ(home->prefs(), nullptr);
    EXPECT_EQ(home->tickTimer(), nullptr);
    EXPECT_EQ(home->version(), identity::kVersion);
    // Construction alone sets up the status probe, and does so once: create() has run here, but
    // initState has not.
    EXPECT_THAT(platform.pip.probeIntervals, ElementsAre(TockwellHomeState::kPipStatusProbe));
    EXPECT_EQ(home->player().playerId().size(), 36u);
}

// The app starts the core before the screens load: the settings are read and applied
// inside initState, in one state update, with nothing left waiting.
TEST_F(LifecycleTest, InitStateAppliesTheSettingsAtOnce) {
    const struct {
        const char* what;
        bool storeFails;
    } cases[] = {{"store at hand", false}, {"store cannot open", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.preferences.fail = c.storeFails;
        // The 12-3 preset is stored in both cases. When the store fails, the "20+5 (5)" expected
        // below therefore comes from the built-in presets and not from the stored value.
        platform.preferences.store->values["presets"] =
            std::vector<std::string>{Profile(12, 3).toString()};
        create();
        // This test does without start(), so the counter has to be set back by hand or the second
        // case would begin with the first one's update.
        builds = 0;
        home->initState();
        EXPECT_TRUE(home->ready());
        EXPECT_EQ(home->prefs() != nullptr, !c.storeFails);
        EXPECT_EQ(home->activeDropdownValue(), c.storeFails ? "20+5 (5)" : "12+3 (3)");
        EXPECT_EQ(fieldText("Talk"), c.storeFails ? "20" : "12");
        EXPECT_EQ(builds, 1);  // the merge is one state update
        EXPECT_EQ(platform.scheduler.activeTimers(), 0u);
    }
}

TEST_F(LifecycleTest, AStoreThatCannotOpenStillEndsReady) {
    platform.preferences.fail = true;
    start();
    EXPECT_EQ(home->prefs(), nullptr);
    EXPECT_EQ(state().profiles.size(), 4u);
    EXPECT_EQ(home->activeDropdownValue(), "20+5 (5)");
    // The failure is reported once through the error service, and initState still runs to its end.
    ASSERT_EQ(platform.errors.messages.size(), 1u);
    home->onBellButtonPressed();  // no store to write to: the toggle still works
    EXPECT_FALSE(state().remindMe);
}

TEST_F(LifecycleTest, OutsideAndroidNoPipRequestAndNoBarColour) {
    start();
    EXPECT_EQ(platform.pip.availabilityRequests, 0);
    EXPECT_TRUE(platform.chrome.colors.empty());
    // Two presses cover the start and the stop of a run, the two points at which a pip toggle is
    // sent on Android.
    home->onPlayButtonPressed();
    home->onPlayButtonPressed();
    EXPECT_TRUE(platform.pip.toggles.empty());
    EXPECT_FALSE(home->autoPipAvailable());
}

TEST_F(LifecycleTest, DisposeWithoutARunReleasesEverything) {
    start();
    home->dispose();
    EXPECT_EQ(platform.pip.disposals, 1);
    EXPECT_TRUE(platform.audio.lastPlayer->disposed);
    EXPECT_TRUE(platform.audio.listeners.empty());
    // The fields can still be read here because dispose() releases them without destroying the
    // home that holds them.
    for (const auto& field : home->textFields()) EXPECT_TRUE(field.second.disposed());
}

TEST_F(LifecycleTest, DisposeDuringARunCancelsTheTickAndLeavesTheWakeLock) {
    // The fixture was built for Linux, so the system has to change before start() takes the
    // services from the platform.
    platform.os = OperatingSystem::Windows;
    start();
    home->onPlayButtonPressed();
    home->dispose();
    EXPECT_FALSE(home->tickTimer()->isActive());
    EXPECT_EQ(platform.scheduler.activeTimers(), 0u);
    // Starting the run made the one call with true. A release on dispose would show up as a second
    // entry.
    EXPECT_THAT(platform.wakeLock.calls, ElementsAre(true));
}

TEST_F(LifecycleTest, DisposeRightAfterStartLeavesNothingRunning) {
    create();
    home->initState();
    home->dispose();
    // Moves the fake clock on, so that a callback left behind by initState would get its chance to
    // run.
    platform.scheduler.advance(20ms);
    EXPECT_EQ(platform.scheduler.activeTimers(), 0u);
    EXPECT_TRUE(home->ready());
}

TEST_F(LifecycleTest, AnswersAfterDisposeAreDropped) {
    create();
    home->initState();
    home->dispose();
    home.reset();  // answers still queued must not reach a destroyed state object
    platform.scheduler.advance(20ms);
    SUCCEED();
}

class AndroidLifecycleTest : public HomeFixture {
protected:
    AndroidLifecycleTest() : HomeFixture(OperatingSystem::Android) {}
};

TEST_F(AndroidLifecycleTest, AvailabilityAndBarColour) {
    const struct {
        std::optional<bool> answer;
        bool available;
    } cases[] = {{true, true}, {false, false}, {std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer ? (*c.answer ? "yes" : "no") : "no answer");
        platform.pip.available = c.answer;
        // Both lists keep what earlier cases recorded, so without the clearing the exact matches
        // below would see old entries too.
        platform.pip.toggles.clear();
        platform.chrome.colors.clear();
        start();
        EXPECT_FALSE(home->autoPipAvailable());  // the system answers later
        // The answer comes through the scheduler, so it reaches the state only when the fake clock
        // moves.
        platform.scheduler.advance(1ms);
        EXPECT_EQ(home->autoPipAvailable(), c.available);
        // The answer is a state update of its own, so the screen's switcher starts.
        EXPECT_EQ(builds, 1);
        EXPECT_THAT(platform.chrome.colors, ElementsAre(0xFF1F1F1Fu));
        // The first press asks for pip on and the second for pip off, both with the ratio 16 to 9.
        // Without availability the same presses send nothing.
        home->onPlayButtonPressed();
        home->onPlayButtonPressed();
        if (c.available) {
            EXPECT_THAT(platform.pip.toggles, ElementsAre(FakePipService::Toggle{true, 16, 9},
                                                          FakePipService::Toggle{false, 16, 9}));
        } else {
            EXPECT_TRUE(platform.pip.toggles.empty());
        }
    }
}

}  // namespace
}  // namespace tockwell::testing
