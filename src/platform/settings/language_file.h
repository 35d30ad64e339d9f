// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tockwell {

// The language the user chose in the app, kept in a file of its own beside the settings
// file: {"language":"de"}. No file, an unreadable one or no member means "follow the
// system"; a damaged file is never rewritten unless the user chooses again.
inline constexpr const char* kLanguageFileName = "language.json";

std::optional<std::string> readChosenLanguage(const std::filesystem::path& directory);

// Writes the choice (nothing: follow the system, which removes the member). Returns the
// error, if any.
std::optional<std::string> writeChosenLanguage(const std::filesystem::path& directory,
                                               const std::optional<std::string>& language);

}  // namespace tockwell
