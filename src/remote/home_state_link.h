// SPDX-License-Identifier: MIT
#pragma once

#include "cues/cue_board.h"
#include "remote/remote_home.h"
#include "timer/tockwell_home_state.h"

namespace tockwell::remote {

// The home state as the remote server sees it: its screen's two buttons go to the
// same handlers as the screen's, and it listens to state updates beside the screen.
class HomeStateLink : public RemoteHome {
public:
    // `cues`, when given, is the board the card endpoints write to; without one the
    // card endpoints answer that cards are not available.
    explicit HomeStateLink(TockwellHomeState& home, cues::CueBoard* cues = nullptr);
    ~HomeStateLink() override;
    HomeStateLink(const HomeStateLink&) = delete;
    HomeStateLink& operator=(const HomeStateLink&) = delete;

    RemoteSnapshot snapshot() const override;
    void pressStartStop() override { home_.onPlayButtonPressed(); }
    void pressBell() override { home_.onBellButtonPressed(); }
    void pressOvertimeFlash() override { home_.onOvertimeFlashPressed(); }
    void pressColorBlindSafe() override { home_.onColorBlindSafePressed(); }
    bool addMinutes(std::int64_t minutes) override { return home_.onMinutesAdded(minutes); }
    bool showCard(const std::string& text) override;
    void clearCard() override;
    void setUpdateListener(std::function<void()> listener) override;
    bool stepProgramme(int direction) override {
        return programme_.step && programme_.step(direction);
    }

    // The session programme's part: what the pages show of it and its next/previous.
    struct Programme {
        std::function<void(RemoteSnapshot&)> describe;
        std::function<bool(int)> step;
    };
    void setProgramme(Programme programme) { programme_ = std::move(programme); }

private:
    void notify();

    TockwellHomeState& home_;
    cues::CueBoard* cues_;
    Programme programme_;
    std::function<void()> listener_;
    std::optional<TockwellHomeState::StateListenerId> listenerId_;
    std::optional<cues::CueBoard::ListenerId> cueListenerId_;
};

}  // namespace tockwell::remote
