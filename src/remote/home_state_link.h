// SPDX-License-Identifier: MIT
#pragma once

#include "home/tockwell_home_state.h"
#include "remote/remote_home.h"

namespace tockwell::remote {

// The home state as the remote server sees it: its screen's two buttons go to the
// same handlers as the screen's, and it listens to state updates beside the screen.
class HomeStateLink : public RemoteHome {
public:
    explicit HomeStateLink(TockwellHomeState& home) : home_(home) {}
    ~HomeStateLink() override;
    HomeStateLink(const HomeStateLink&) = delete;
    HomeStateLink& operator=(const HomeStateLink&) = delete;

    RemoteSnapshot snapshot() const override;
    void pressStartStop() override { home_.onPlayButtonPressed(); }
    void pressBell() override { home_.onBellButtonPressed(); }
    void setUpdateListener(std::function<void()> listener) override;

private:
    TockwellHomeState& home_;
    std::optional<TockwellHomeState::StateListenerId> listenerId_;
};

}  // namespace tockwell::remote
