// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/display_path.h"

namespace tockwell {

// Receives one diagnostic line of the settings store (without line break). Failures of
// the store are never shown to the user; they only go to the debug output.
using SettingsDiagnostics = std::function<void(std::string_view line)>;

// Writes `line` to standard error as "tockwell: settings: <line>".
void printSettingsDiagnostic(std::string_view line);

}  // namespace tockwell
