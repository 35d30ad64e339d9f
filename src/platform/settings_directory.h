// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace tockwell {

// Where the settings file lives, as the platform's lookup found it.
struct SettingsDirectory {
    enum class Status {
        Found,        // `path` names the directory (created when it was missing)
        NoDirectory,  // the system has no such folder: settings stay in memory only
        CannotOpen,   // the system refused the request: the store cannot be opened
    };
    Status status;
    std::filesystem::path path;  // set when Found
    std::string error;           // why not, for the diagnostic line
};

// The settings directory of this platform: the Windows lookup on Windows, the XDG one
// elsewhere.
// Defined by the lookup of the system the build is for (platform/linux or
// platform/windows), so the settings store names no system of its own.
SettingsDirectory locatePlatformSettingsDirectory();

}  // namespace tockwell
