// SPDX-License-Identifier: MIT
#include "remote/home_state_link.h"

#include <algorithm>

#include "state/clock_readout.h"
#include "state/phase_colors.h"

namespace tockwell::remote {

namespace {

// Builds the snapshot that the remote pages show from the home state, the cue board when there is
// one, and an optional programme callback that adds its part last. Changes of the home state and
// of the card both end in notify(), which calls the one listener held here. Setting a listener
// replaces the previous one together with both registrations, and an empty listener only removes
// them.
std::string cardStatusName(cues::CardStatus status) {
    switch (status) {
        case cues::CardStatus::None:
            return "none";
        case cues::CardStatus::Showing:
            return "showing";
        case cues::CardStatus::Seen:
            return "seen";
    }
    return "none";
}

}  // namespace

HomeStateLink::HomeStateLink(TockwellHomeState& home, commands::CommandDispatcher& commands,
                             cues::CueBoard* cues)
    : home_(home), commands_(commands), cues_(cues) {}

// The registered callbacks capture this, so they are removed before the object goes away. The home
// state, and the board if given, must therefore still exist here.
HomeStateLink::~HomeStateLink() {
    setUpdateListener(nullptr);
}

RemoteSnapshot HomeStateLink::snapshot() const {
    const ApplicationState& state = home_.state();
    RemoteSnapshot snapshot{
        .ready = home_.ready(),
        .modeName = std::string(state.mode.name),
        .modeColor = phaseColor(state.mode, state.colorBlindSafe),
        .primaryText = primaryClockText(state),
        .secondaryText = secondaryClockText(state),
        .showSecondaryClock = state.showSecondaryClock,
        .remindMe = state.remindMe,
        .overtimeFlash = state.overtimeFlash,
        .running = state.mode != ModeRegister::IDLE,
        .colorBlindSafe = state.colorBlindSafe,
        .cardStatus = cues_ ? cardStatusName(cues_->card().status) : "none",
        .cardText = cues_ ? cues_->card().text : std::string(),
        .cardSeen = cues_ ? cues_->seenText() : std::string(),
    };
    // What a conference's board reads besides (the same document, fleet/room_state.h).
    snapshot.seconds = state.seconds;
    snapshot.talkMinutes = state.profile.talk;
    snapshot.discussionMinutes = state.profile.discussion;
    // A negative reminder goes out as 0, so -1 in the profile reads as 0 on the pages.
    snapshot.reminderMinutes = std::max<std::int64_t>(0, state.profile.reminder);
    // Runs last, on an otherwise filled snapshot, so what it writes stands over the values set
    // above.
    if (describeProgramme_) describeProgramme_(snapshot);
    return snapshot;
}

void HomeStateLink::setUpdateListener(std::function<void()> listener) {
    if (listenerId_) home_.removeStateListener(*listenerId_);
    listenerId_.reset();
    // Stored before registering: the callbacks go through notify() and read listener_ there, not a
    // copy of their own.
    listener_ = std::move(listener);
    if (listener_) listenerId_ = home_.addStateListener([this] { notify(); });
    // A card's change is a state update for the pages too.
    if (cues_ != nullptr && cueListenerId_) cues_->removeChangeListener(*cueListenerId_);
    cueListenerId_.reset();
    if (cues_ != nullptr && listener_)
        cueListenerId_ = cues_->addChangeListener([this] { notify(); });
}

void HomeStateLink::notify() {
    if (listener_) listener_();
}

}  // namespace tockwell::remote
