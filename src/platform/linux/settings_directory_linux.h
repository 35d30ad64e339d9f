// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/settings_directory.h"

namespace tockwell {

// What the Linux lookup of the settings directory depends on, gathered in one place so
// that tests can give any environment.
struct LinuxSettingsInputs {
    std::optional<std::string> xdgDataHome;    // $XDG_DATA_HOME; nothing when unset
    std::optional<std::string> home;           // $HOME; nothing when unset
    std::optional<std::string> applicationId;  // id of the default GIO application
    std::filesystem::path executable;          // the running program; empty when unknown
};

// The inputs of this process: its environment, its GIO application and the target of
// "/proc/self/exe".
LinuxSettingsInputs currentLinuxSettingsInputs();

// The per-user directory for the settings file: the data home ($XDG_DATA_HOME when it is
// an absolute path, else $HOME/.local/share; neither: CannotOpen) joined with the
// application id (the GIO application's id, else the executable's file name without
// extension). When that directory is missing but one named after the executable exists
// (where versions without an application id kept their settings), that one is used;
// otherwise the directory is created with its missing parents (failure: NoDirectory).
SettingsDirectory locateLinuxSettingsDirectory(const LinuxSettingsInputs& inputs);

}  // namespace tockwell
