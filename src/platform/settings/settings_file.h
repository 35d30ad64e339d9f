// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/settings/settings_diagnostics.h"

namespace tockwell {

// The file "settings_store.json" in the settings directory: read once when the store
// opens, replaced as a whole on every save.
class SettingsFile {
public:
    static constexpr std::string_view kFileName = "settings_store.json";
    // Larger files are not read (bytes). Tockwell's own settings take a few hundred bytes;
    // the bound keeps a runaway file from taking gigabytes of memory as a JSON document
    // (nlohmann needs about 10 to 60 bytes per byte of text for small values).
    static constexpr std::uintmax_t kMaxFileSize = 16 * 1024 * 1024;

    SettingsFile(std::filesystem::path directory, SettingsDiagnostics diagnostics);

    const std::filesystem::path& path() const { return path_; }

    // Reads the file's members. No file or an empty file: an empty object. A file that
    // cannot be used (not readable, too large, not JSON, not valid UTF-8, nested too
    // deeply, or JSON that is not an object) also gives an empty object and one
    // diagnostic line, and the next save first moves it aside, so it is never lost.
    nlohmann::ordered_json load();

    // Makes `text` the file's whole content, atomically, creating the directory and its
    // missing parents. An unusable file found by load() is first renamed to
    // "settings_store.json.bad" (or ".bad-1", ".bad-2", ... when that name is taken);
    // if that fails, nothing is written. Returns nothing on success, else the error.
    std::optional<std::string> save(std::string_view text);

private:
    nlohmann::ordered_json setAside(const std::string& reason);
    std::optional<std::string> moveUnusableFileAside();

    std::filesystem::path directory_;
    std::filesystem::path path_;
    SettingsDiagnostics diagnostics_;
    bool moveAsideBeforeSave_ = false;
};

}  // namespace tockwell
