// SPDX-License-Identifier: MIT
#include "main/command_handlers.h"

#include <QStringList>

#include "cues/cue_board.h"
#include "controllers/fleet_panel_controller.h"
#include "controllers/home_controller.h"
#include "controllers/programme_controller.h"
#include "controllers/shortcut_actions.h"
#include "controllers/window_mode_controller.h"
#include "timer/tockwell_home_state.h"

namespace tockwell {

using commands::Command;
using commands::CommandRequest;
using commands::CommandState;
using commands::Refusal;

namespace {

// A handler that always does its command.
template <typename Action>
commands::CommandDispatcher::Handler always(Action action) {
    // The action is copied into the handler, which lives on in the dispatcher after this call. Its
    // own result is dropped, so use this for actions whose outcome the sender need not hear; the
    // others answer through doneOr or return a Refusal themselves.
    return [action](const CommandRequest&) {
        action();
        return Refusal::None;
    };
}

// Turns a target's "did anything change" into the dispatcher's answer, so a command that had no
// effect is reported as such and not as done.
Refusal doneOr(bool changed) {
    return changed ? Refusal::None : Refusal::NothingChanged;
}

}  // namespace

// Gives the dispatcher one function per command; each calls its target and answers with a Refusal,
// where None means done. The cards, the programme and the fleet panel are optional: when their
// pointer is null, their block is skipped and this call sets no handler for those commands. A new
// command for an optional target belongs inside its null check, since the handlers use the pointer
// without testing it again.
void wireCommandHandlers(commands::CommandDispatcher& dispatcher, const CommandTargets& targets) {
    // The handlers outlive these local names. Capturing a reference such as home by reference
    // binds the object it refers to, which stays valid; the pointers are captured by value,
    // because a reference to the local pointer would dangle once this function returns.
    HomeController& home = targets.home;
    WindowModeController& windowModes = targets.windowModes;
    ShortcutActions& shortcuts = targets.shortcuts;
    cues::CueBoard* const cueBoard = targets.cueBoard;
    ProgrammeController* const programme = targets.programme;
    FleetPanelController* const fleetPanel = targets.fleetPanel;

    shortcuts.setCommands(&dispatcher);
    // The one place the rules read the app's state.
    dispatcher.setStateProbe([&home, cueBoard, programme] {
        // Read afresh at each probe, so a programme loaded after the wiring counts. Whether there
        // are cards is settled by the pointer captured here, and changes only when the handlers
        // are wired again.
        return CommandState{
            .running = !home.idle(),
            .programmeLoaded = programme != nullptr && programme->loaded(),
            .cardsAvailable = cueBoard != nullptr,
        };
    });

    dispatcher.setHandler(Command::StartStop, always([&home] { home.onPlayButtonPressed(); }));
    // Start and stop say what is wanted: a second press changes nothing and is no error.
    dispatcher.setHandler(Command::Start, always([&home] {
                              if (home.idle()) home.onPlayButtonPressed();
                          }));
    dispatcher.setHandler(Command::Stop, always([&home] {
                              if (!home.idle()) home.onPlayButtonPressed();
                          }));
    dispatcher.setHandler(Command::Bell, always([&home] { home.onBellButtonPressed(); }));
    dispatcher.setHandler(Command::SmallClock, always([&home] { home.onArrowButtonPressed(); }));
    dispatcher.setHandler(Command::SwapClocks, always([&home] { home.onSecondaryClockPressed(); }));
    dispatcher.setHandler(Command::OvertimeFlash,
                          always([&home] { home.onOvertimeFlashPressed(); }));
    dispatcher.setHandler(Command::ColorBlindSafe,
                          always([&home] { home.onColorBlindSafePressed(); }));
    dispatcher.setHandler(Command::AddMinutes, [&home](const CommandRequest& request) {
        // Zero minutes is answered here and does not reach the core; a negative count goes through
        // like a positive one, and the core's answer says whether the time changed.
        if (request.minutes == 0) return Refusal::NothingChanged;
        // The core takes the whole 64-bit count: nothing is cut short on the way.
        return doneOr(home.homeState().onMinutesAdded(request.minutes));
    });
    dispatcher.setHandler(Command::ChoosePreset, [&home](const CommandRequest& request) {
        // The menu's last entry is "Custom", which is no preset.
        const QStringList values = home.dropdownValues();
        // Numbers count from 1. With four entries in the menu, 1 to 3 are presets and 4 is
        // refused; number 3 picks values[2]. With an empty list the upper bound is -1, so no
        // number gets through to the index below.
        if (request.number < 1 || request.number > values.size() - 1) {
            return Refusal::NothingChanged;
        }
        home.onDropdownValueChanged(values[request.number - 1]);
        return Refusal::None;
    });

    if (cueBoard != nullptr) {
        dispatcher.setHandler(Command::ShowCard, [cueBoard, &home](const CommandRequest& request) {
            cueBoard->show(request.text);
            // The card comes with one ring of the bell, when the speaker has the bell on.
            if (home.remindMe()) home.homeState().playSound();
            return Refusal::None;
        });
        dispatcher.setHandler(Command::ClearCard, always([cueBoard] { cueBoard->clear(); }));
        dispatcher.setHandler(Command::AcknowledgeCard,
                              always([cueBoard] { cueBoard->acknowledge(); }));
    }

    if (programme != nullptr) {
        dispatcher.setHandler(Command::NextTalk, [programme](const CommandRequest&) {
            // A step that moves nowhere answers NothingChanged; the programme decides when that is
            // so.
            return doneOr(programme->step(1));
        });
        dispatcher.setHandler(Command::PreviousTalk, [programme](const CommandRequest&) {
            return doneOr(programme->step(-1));
        });
    }

    dispatcher.setHandler(Command::FullScreen,
                          always([&windowModes] { windowModes.toggleFullScreen(); }));
    dispatcher.setHandler(Command::CompactTimer,
                          always([&windowModes] { windowModes.toggleCompact(); }));
    dispatcher.setHandler(Command::KeepOnTop,
                          always([&windowModes] { windowModes.toggleKeepOnTop(); }));
    dispatcher.setHandler(Command::LeaveWindowMode, [&windowModes](const CommandRequest&) {
        // Leaving when there is no window mode to leave comes back as NothingChanged, so the
        // sender can tell the press had no effect.
        return doneOr(windowModes.leave());
    });
    // The drawer, the programme's panel and the menu belong to the full page, not to
    // the compact timer.
    dispatcher.setHandler(Command::OpenPresets, [&windowModes, &shortcuts](const CommandRequest&) {
        // Tested at each call and not while wiring, since the window can go in and out of compact
        // while the app runs. Unavailable, unlike NothingChanged, says the command has no place in
        // this window mode.
        if (windowModes.compact()) return Refusal::Unavailable;
        emit shortcuts.openPresetsRequested();
        return Refusal::None;
    });
    if (programme != nullptr) {
        dispatcher.setHandler(Command::OpenProgramme,
                              [&windowModes, programme](const CommandRequest&) {
                                  if (windowModes.compact()) return Refusal::Unavailable;
                                  programme->openPanel();
                                  return Refusal::None;
                              });
        dispatcher.setHandler(Command::OpenSchedule, always([programme] {
                                  programme->openPanel(QStringLiteral("open"));
                              }));
        dispatcher.setHandler(Command::ReloadSchedule,
                              always([programme] { programme->reload(); }));
        dispatcher.setHandler(Command::ExportLog, always([programme] {
                                  programme->openPanel(QStringLiteral("export"));
                              }));
    }
    if (fleetPanel != nullptr) {
        dispatcher.setHandler(Command::OpenFleet,
                              [&windowModes, fleetPanel](const CommandRequest&) {
                                  if (windowModes.compact()) return Refusal::Unavailable;
                                  fleetPanel->openPanel();
                                  return Refusal::None;
                              });
    }
    dispatcher.setHandler(Command::ContextMenu, [&windowModes, &shortcuts](const CommandRequest&) {
        if (windowModes.compact()) return Refusal::Unavailable;
        // The menu is opened by whatever is connected to this signal; None means that the request
        // went out, not that a menu was seen to open.
        emit shortcuts.contextMenuRequested();
        return Refusal::None;
    });
    dispatcher.setHandler(Command::ShowKeys, always([&shortcuts] { shortcuts.showKeys(); }));
    dispatcher.setHandler(Command::CloseKeys, always([&shortcuts] { shortcuts.closeKeys(); }));
    dispatcher.setHandler(Command::Quit, always([&shortcuts] { shortcuts.quit(); }));
}

}  // namespace tockwell
