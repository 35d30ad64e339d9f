// SPDX-License-Identifier: MIT
#pragma once

#include "commands/command_dispatcher.h"

namespace tockwell {

class FleetPanelController;
class HomeController;
class ProgrammeController;
class ShortcutActions;
class WindowModeController;
namespace cues {
class CueBoard;
}

// The objects that carry out the commands. The app makes them all; the screen tests
// make those their root binds to. A null pointer: the app has no such object (no
// cards, no programme yet), and its commands are refused.
struct CommandTargets {
    HomeController& home;
    WindowModeController& windowModes;
    ShortcutActions& shortcuts;
    cues::CueBoard* cueBoard = nullptr;
    ProgrammeController* programme = nullptr;
    FleetPanelController* fleetPanel = nullptr;
};

// Sets the state probe and the handler of every command the targets carry out, the
// same for the app and the screen tests. Called again when a target comes later (the
// screen tests' programme); the remote view's handler is the app's own. The targets
// must outlive the dispatcher's use of them.
void wireCommandHandlers(commands::CommandDispatcher& dispatcher, const CommandTargets& targets);

}  // namespace tockwell
