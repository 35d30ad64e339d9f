// SPDX-License-Identifier: MIT
#include "remote/home_state_link.h"

#include "readouts/clock_readout.h"

namespace tockwell::remote {

HomeStateLink::~HomeStateLink() {
    setUpdateListener(nullptr);
}

RemoteSnapshot HomeStateLink::snapshot() const {
    const ApplicationState& state = home_.state;
    return RemoteSnapshot{
        .ready = home_.ready,
        .modeName = std::string(state.mode.name),
        .modeColor = state.mode.color,
        .primaryText = primaryClockText(state),
        .secondaryText = secondaryClockText(state),
        .showSecondaryClock = state.showSecondaryClock,
        .remindMe = state.remindMe,
    };
}

void HomeStateLink::setUpdateListener(std::function<void()> listener) {
    if (listenerId_) home_.removeStateListener(*listenerId_);
    listenerId_.reset();
    if (listener) listenerId_ = home_.addStateListener(std::move(listener));
}

}  // namespace tockwell::remote
