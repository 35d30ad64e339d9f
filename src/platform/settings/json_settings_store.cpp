// SPDX-License-Identifier: MIT
#include "platform/settings/json_settings_store.h"

#include <exception>
#include <utility>

#include "platform/settings/settings_json.h"

namespace tockwell {
namespace {

std::string prefixed(std::string_view key) {
    std::string stored(kStoredKeyPrefix);
    stored.append(key);
    return stored;
}

std::string quoted(std::string_view key) {
    std::string text;
    text.reserve(key.size() + 2);
    text.push_back('"');
    text.append(key);
    text.push_back('"');
    return text;
}

}  // namespace

std::shared_ptr<JsonSettingsStore> JsonSettingsStore::openFile(
    const std::filesystem::path& directory, SettingsDiagnostics diagnostics) {
    auto file = std::make_unique<SettingsFile>(directory, diagnostics);
    SettingsFile::Loaded loaded = file->load();
    // A file that cannot be read was reported once by load(); the store then keeps its
    // values in memory, silently, and never touches the file.
    if (!loaded.readable) file.reset();
    std::shared_ptr<JsonSettingsStore> store(
        new JsonSettingsStore(std::move(file), std::nullopt, std::move(diagnostics)));
    store->values_ = std::move(loaded.values);
    return store;
}

std::shared_ptr<JsonSettingsStore> JsonSettingsStore::inMemory(std::string reason,
                                                               SettingsDiagnostics diagnostics) {
    return std::shared_ptr<JsonSettingsStore>(
        new JsonSettingsStore(nullptr, std::move(reason), std::move(diagnostics)));
}

JsonSettingsStore::JsonSettingsStore(std::unique_ptr<SettingsFile> file,
                                     std::optional<std::string> noDirectoryReason,
                                     SettingsDiagnostics diagnostics)
    : file_(std::move(file)),
      noDirectoryReason_(std::move(noDirectoryReason)),
      diagnostics_(std::move(diagnostics)) {}

const nlohmann::ordered_json* JsonSettingsStore::find(std::string_view key) const {
    const auto found = values_.find(prefixed(key));
    return found == values_.end() ? nullptr : &*found;
}

std::optional<bool> JsonSettingsStore::getBool(std::string_view key) const {
    const nlohmann::ordered_json* value = find(key);
    if (value == nullptr || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

std::optional<std::string> JsonSettingsStore::getString(std::string_view key) const {
    const nlohmann::ordered_json* value = find(key);
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<std::vector<std::string>> JsonSettingsStore::getStringList(
    std::string_view key) const {
    const nlohmann::ordered_json* value = find(key);
    if (value == nullptr || !value->is_array()) return std::nullopt;
    std::vector<std::string> list;
    list.reserve(value->size());
    // An element that is no text (another program's doing) is skipped like a text that
    // is no preset: the other texts are still the user's.
    for (const auto& element : *value) {
        if (element.is_string()) list.push_back(element.get<std::string>());
    }
    return list;
}

void JsonSettingsStore::setBool(std::string_view key, bool value) {
    write(key, nlohmann::ordered_json(value));
}

void JsonSettingsStore::setString(std::string_view key, std::string_view value) {
    write(key, nlohmann::ordered_json(std::string(value)));
}

void JsonSettingsStore::setStringList(std::string_view key, const std::vector<std::string>& value) {
    write(key, nlohmann::ordered_json(value));
}

void JsonSettingsStore::write(std::string_view key, nlohmann::ordered_json value) {
    // The app never waits for a write and never sees its result: report, do not throw.
    try {
        const std::string storedKey = prefixed(key);
        // An existing key keeps its place; a new one is appended.
        nlohmann::ordered_json& stored = values_[storedKey];
        stored = std::move(value);
        if (!file_) {
            if (noDirectoryReason_) {
                diagnostics_("no settings directory (" + *noDirectoryReason_ + "); " + quoted(key) +
                             " is kept in memory only");
            }
            return;
        }
        if (auto error = file_->saveMember(storedKey, stored, values_)) {
            diagnostics_("cannot save " + quoted(key) + ": " + *error +
                         "; the value is kept in memory");
        }
    } catch (const std::exception& error) {
        diagnostics_("cannot save " + quoted(key) + ": " + error.what());
    }
}

}  // namespace tockwell
