// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings_directory.h"

namespace tockwell {

// The per-user folder for the settings file on Windows: the Roaming AppData folder, then the
// company and the product named in the running executable's version resource (for
// tockwell.exe: ...\AppData\Roaming\Tockwell\Tockwell). Created when missing.
SettingsDirectory locateWindowsSettingsDirectory();

// What the lookup asks the system; tests give their own answers.
struct WindowsSettingsDirectorySources {
    // SHGetKnownFolderPath for FOLDERID_RoamingAppData: its HRESULT, and the folder when that
    // is a success.
    std::function<long(std::filesystem::path& folder)> roamingAppDataFolder;
    // The full path of the running executable.
    std::function<std::filesystem::path()> executablePath;
    // One text of the executable's version resource from the string table `table` (such as
    // L"040904e4"); nothing when the resource, the table or the text is missing.
    std::function<std::optional<std::wstring>(std::wstring_view table, std::wstring_view name)>
        versionText;
};

// The sources above answered by the system for the running executable.
WindowsSettingsDirectorySources systemWindowsSettingsDirectorySources();

SettingsDirectory locateWindowsSettingsDirectory(const WindowsSettingsDirectorySources& sources);

// A text of the version resource of `file` from the string table `table`; nothing when missing.
std::optional<std::wstring> readVersionText(const std::filesystem::path& file,
                                            std::wstring_view table, std::wstring_view name);

}  // namespace tockwell
