// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/preference_store.h"
#include "platform/settings/settings_diagnostics.h"
#include "platform/settings/settings_file.h"

namespace tockwell {

// The preference store of the desktop systems: one JSON object, read from
// "settings_store.json" when the store opens and kept in memory. Every change is saved
// at once as a change of that one member of the file (see SettingsFile), so a second
// process on the same file loses nothing; the store's memory does not follow that
// process's changes. On disk each of the app's keys carries kStoredKeyPrefix;
// members without it belong to someone else: the app never sees them and they are
// written back as they were. Members keep the order in which their keys first
// appeared; a new key is appended.
class JsonSettingsStore final : public PreferenceStore {
public:
    // A store kept in "settings_store.json" in `directory`; reads the file now. When the
    // file is there but cannot be read, the store says so once and keeps its values in
    // memory only, leaving the file as it is.
    static std::shared_ptr<JsonSettingsStore> openFile(const std::filesystem::path& directory,
                                                       SettingsDiagnostics diagnostics);
    // A store without a directory: it starts empty, keeps values in memory only, and every
    // write reports `reason` on the diagnostics.
    static std::shared_ptr<JsonSettingsStore> inMemory(std::string reason,
                                                       SettingsDiagnostics diagnostics);

    // A value of another type than asked for (a text under a bool's key, null, a text
    // where a list is asked for) reads as absent. A list keeps its texts and drops the
    // elements that are not texts.
    std::optional<bool> getBool(std::string_view key) const override;
    std::optional<std::string> getString(std::string_view key) const override;
    std::optional<std::vector<std::string>> getStringList(std::string_view key) const override;

    // Update the memory at once, then write the file; a failure is reported on the
    // diagnostics, never thrown, and the value stays in memory.
    void setBool(std::string_view key, bool value) override;
    void setString(std::string_view key, std::string_view value) override;
    void setStringList(std::string_view key, const std::vector<std::string>& value) override;

private:
    JsonSettingsStore(std::unique_ptr<SettingsFile> file,
                      std::optional<std::string> noDirectoryReason,
                      SettingsDiagnostics diagnostics);

    const nlohmann::ordered_json* find(std::string_view key) const;
    void write(std::string_view key, nlohmann::ordered_json value);

    std::unique_ptr<SettingsFile> file_;  // null when values are kept in memory only
    // Set for a store without a directory: every write reports it.
    std::optional<std::string> noDirectoryReason_;
    SettingsDiagnostics diagnostics_;
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
};

}  // namespace tockwell
