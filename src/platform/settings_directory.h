// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace tockwell {

// Where the settings file lives, as a platform's directory lookup found it.
struct SettingsDirectory {
    enum class Status { Found, NoDirectory, CannotOpen };
    Status status;
    std::filesystem::path path;  // set when Found
    std::string error;           // why not, for the diagnostic line
};

}  // namespace tockwell
