// SPDX-License-Identifier: MIT
// More listeners of state updates beside the screen's build listener.
#include <vector>

#include <gtest/gtest.h>

#include "timer/home_fixture.h"

namespace tockwell::testing {
namespace {

// Checks who hears of a state update, in which order, and what removal does, even in the middle of
// an update. The bell button serves as a simple way to cause exactly one update per press, and the
// fixture's builds counter stands for the screen.
class StateListenerTest : public HomeFixture {};

TEST_F(StateListenerTest, EveryUpdateReachesTheScreenThenEachListenerInOrder) {
    start();
    std::vector<std::string> calls;
    home->setBuildListener([&] { calls.push_back("screen"); });
    home->addStateListener([&] { calls.push_back("first"); });
    home->addStateListener([&] { calls.push_back("second"); });

    home->onBellButtonPressed();
    EXPECT_EQ(calls, (std::vector<std::string>{"screen", "first", "second"}));

    // Ticks are state updates too: a running clock reaches every listener each second.
    calls.clear();
    home->onPlayButtonPressed();
    platform.scheduler.advance(std::chrono::seconds(2));
    // The press and two ticks make three updates, each heard by three listeners: 3 * 3 = 9.
    EXPECT_EQ(calls.size(), 9u);
}

TEST_F(StateListenerTest, ARemovedListenerHearsNothingMore) {
    start();
    int first = 0;
    int second = 0;
    const auto id = home->addStateListener([&] { ++first; });
    home->addStateListener([&] { ++second; });
    home->onBellButtonPressed();
    home->removeStateListener(id);
    home->onBellButtonPressed();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(builds, 2);  // the screen's listener is not touched
}

TEST_F(StateListenerTest, AListenerMayRemoveItselfOrAnotherWhileCalled) {
    start();
    int selfRemoving = 0;
    int removedByOther = 0;
    TockwellHomeState::StateListenerId self = 0;
    TockwellHomeState::StateListenerId other = 0;
    self = home->addStateListener([&] {
        ++selfRemoving;
        home->removeStateListener(self);
        // This still reads captured variables after the listener removed itself, so the running
        // function must stay alive until it returns. The other listener must then be skipped in
        // the very same update.
        home->removeStateListener(other);
    });
    other = home->addStateListener([&] { ++removedByOther; });
    home->onBellButtonPressed();
    home->onBellButtonPressed();
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(removedByOther, 0);
}

}  // namespace
}  // namespace tockwell::testing
