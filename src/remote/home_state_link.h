// SPDX-License-Identifier: MIT
#pragma once

#include "commands/command_dispatcher.h"
#include "cues/cue_board.h"
#include "remote/remote_home.h"
#include "timer/tockwell_home_state.h"

namespace tockwell::remote {

// The app as the remote server sees it: the home state and the card for the pages,
// and the app's command dispatcher for the links' commands, which so reach the same
// handlers, under the same rules, as the keys and buttons of the screen. It listens
// to state updates beside the screen.
class HomeStateLink : public RemoteHome {
public:
    // `cues`, when given, is the board whose card the pages show.
    HomeStateLink(TockwellHomeState& home, commands::CommandDispatcher& commands,
                  cues::CueBoard* cues = nullptr);
    ~HomeStateLink() override;
    HomeStateLink(const HomeStateLink&) = delete;
    HomeStateLink& operator=(const HomeStateLink&) = delete;

    RemoteSnapshot snapshot() const override;
    commands::CommandOutcome dispatch(const commands::CommandRequest& request,
                                      commands::Sender sender) override {
        return commands_.dispatch(request, sender);
    }
    void setUpdateListener(std::function<void()> listener) override;
    std::string pageText(const std::string& language, const char* text) const override {
        return pageTexts_ ? pageTexts_(language, text) : std::string(text);
    }

    // Where the pages' words in other languages come from (the app's translations).
    using PageTexts = std::function<std::string(const std::string& language, const char* text)>;
    void setPageTexts(PageTexts texts) { pageTexts_ = std::move(texts); }

    // The session programme's part of the pages: fills in what they show of it.
    using DescribeProgramme = std::function<void(RemoteSnapshot&)>;
    void setProgramme(DescribeProgramme describe) { describeProgramme_ = std::move(describe); }
    // The programme's part changed by itself (a new version of the schedule): the
    // pages hear of it as of a state update.
    void notify();

private:
    TockwellHomeState& home_;
    commands::CommandDispatcher& commands_;
    cues::CueBoard* cues_;
    DescribeProgramme describeProgramme_;
    PageTexts pageTexts_;
    std::function<void()> listener_;
    std::optional<TockwellHomeState::StateListenerId> listenerId_;
    std::optional<cues::CueBoard::ListenerId> cueListenerId_;
};

}  // namespace tockwell::remote
