// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "support/fake_services.h"
#include "timer/tockwell_home_state.h"

namespace tockwell::testing {

// A home state on fake services, started the way the app starts it: initState, which
// reads and applies the settings at once.
class HomeFixture : public ::testing::Test {
protected:
    explicit HomeFixture(OperatingSystem os = OperatingSystem::Linux) : platform(os) {}

    void create() {
        home = std::make_unique<TockwellHomeState>(platform.services());
        home->setBuildListener([this] { ++builds; });
    }

    void start() {
        create();
        home->initState();
        ASSERT_TRUE(home->ready());
        builds = 0;
    }

    // Starts with an active profile of the given minutes (stored as the only preset).
    void startWithProfile(const Profile& profile) {
        platform.preferences.store->values["presets"] =
            std::vector<std::string>{profile.toString()};
        start();
    }

    const ApplicationState& state() { return home->state(); }
    std::string fieldText(std::string_view name) { return home->textField(name).text(); }

    FakePlatform platform;
    std::unique_ptr<TockwellHomeState> home;
    int builds = 0;
};

}  // namespace tockwell::testing
