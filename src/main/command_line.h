// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <variant>

#include <QString>
#include <QStringList>

#include "commands/window_modes.h"
#include "fleet/qt/fleet_options.h"
#include "remote/remote_options.h"

namespace tockwell {

// What the command line asks of a start that goes on to open the window.
struct CommandLineOptions {
    // How the window opens.
    WindowMode windowMode = WindowMode::Normal;
    // The window is the room's sign for its door (full screen, no controls, the pointer
    // hidden): a kiosk beside the room that follows the schedule by the clock.
    bool sign = false;
    // The screen to open on: a screen's name, or its number counted from 0 in the
    // order the system lists them.
    std::optional<QString> screen;
    // The key of the preset to select, e.g. "20+5 (5)".
    std::optional<QString> preset;
    // Start a run as soon as the settings are applied.
    bool start = false;
    // The overtime flash on for this start, whatever the stored switch says (which
    // stays as it is).
    bool flash = false;
    // A schedule to open at the start (a file or an http(s) address), and the room and
    // day of it to open; they also apply to a schedule opened later.
    std::optional<QString> schedule;
    std::optional<QString> room;
    std::optional<QString> day;
    // How often a schedule opened from an address is asked again, in minutes; 0 never.
    int scheduleRefreshMinutes = 5;
    // The remote view: on from the start, and where it listens.
    remote::RemoteOptions remote;
    // The language to speak for this start (a shipped one), over the user's choice and the
    // system's.
    std::optional<QString> language;
    // The conference fleet: joined from the start when an address is given.
    fleet::FleetOptions fleet;
};

// A command line that ends the program before any window: `--help`, `--version` or a
// bad option or value. `out` goes to the standard output, `error` to the standard
// error stream, then the program ends with `exitCode`.
struct CommandLineExit {
    int exitCode = 0;
    QString out;
    QString error;
};

using CommandLineResult = std::variant<CommandLineOptions, CommandLineExit>;

// The longest period of --schedule-refresh: a day.
inline constexpr int kMaxScheduleRefreshMinutes = 24 * 60;

// Exit code of a bad command line (0 after --help and --version).
inline constexpr int kCommandLineUsageError = 2;

// Parses the app's arguments (without the program name). Qt's own options
// (-platform, -style, ...) are left to Qt and skipped here. Needs no application
// object, so it also runs before there is a display.
CommandLineResult parseCommandLine(const QStringList& arguments);

// Checks the options against what only the running toolkit knows: the screens by name
// and number. A CommandLineExit when the screen does not exist.
std::optional<CommandLineExit> checkScreen(const CommandLineOptions& options,
                                           const QStringList& screenNames);

// The index in `screenNames` of the screen the options name, if any.
std::optional<int> screenIndex(const CommandLineOptions& options, const QStringList& screenNames);

// Writes an exit's texts to the standard output and error streams.
void printCommandLineExit(const CommandLineExit& exit);

}  // namespace tockwell
