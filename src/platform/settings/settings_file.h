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

// The file "settings_store.json" in the settings directory, which several processes
// (two running instances of the app, say) may share.
//
// Every access holds the lock file "settings_store.json.lock" beside it, and every save
// reads the file again under that lock and changes only the member it saves, so that
// saves of different processes never undo each other. When the file is a symbolic link,
// saves go through it: the file it names is replaced, in that file's own folder.
class SettingsFile {
public:
    static constexpr std::string_view kFileName = "settings_store.json";
    static constexpr std::string_view kLockFileName = "settings_store.json.lock";
    // Larger files are not read (bytes). Tockwell's own settings take a few hundred bytes;
    // the bound keeps a runaway file from taking gigabytes of memory as a JSON document
    // (nlohmann needs about 10 to 60 bytes per byte of text for small values).
    static constexpr std::uintmax_t kMaxFileSize = 16 * 1024 * 1024;

    SettingsFile(std::filesystem::path directory, SettingsDiagnostics diagnostics);

    const std::filesystem::path& path() const { return path_; }

    struct Loaded {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        // False when the file is there but cannot be read (no permission, an I/O error):
        // such a file is left as it is and must not be saved over.
        bool readable = true;
    };

    // Reads the file's members, once at start-up, and first removes the temporary files
    // that crashed writers left beside it. No file or an empty file: no members. A file
    // that cannot be used (too large, not JSON, not valid UTF-8, nested too deeply, JSON
    // that is not an object, not a regular file) also gives no members and one diagnostic
    // line; the next save moves it aside, so it is never lost. A file that cannot be read
    // gives one diagnostic line and `readable` false.
    Loaded load();

    // Sets the member `key` of the file to `value`: under the lock, reads the file as it is
    // now, changes that one member (keeping its place, or appending it) and replaces the
    // file atomically, keeping its permission bits. The directory and its missing parents
    // are created. A file that cannot be used any more is renamed to
    // "settings_store.json.bad" (or ".bad-1", ".bad-2", ... when that name is taken) and
    // `whole`, the caller's own copy of all members, is written in its place. A file that
    // cannot be read is not written over. Returns nothing on success, else the error.
    std::optional<std::string> saveMember(const std::string& key,
                                          const nlohmann::ordered_json& value,
                                          const nlohmann::ordered_json& whole);

private:
    std::optional<std::string> moveUnusableFileAside(const std::filesystem::path& file,
                                                     const std::string& reason);
    void removeLeftoverTemporaryFiles();

    std::filesystem::path directory_;
    std::filesystem::path path_;
    SettingsDiagnostics diagnostics_;
};

}  // namespace tockwell
