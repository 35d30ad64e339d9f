// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tockwell {

// What every store puts before the app's keys on disk, on every system: keys without
// it belong to someone else and are left alone.
inline constexpr std::string_view kStoredKeyPrefix = "lumaret.";

// The key-value preference store as the app uses it. Keys are the app's own
// ("remindMe"); the store adds its prefix on disk. Reads are lookups in an in-memory
// copy made when the store opened; a value of another type than asked for reads as
// absent. Writes update that copy at once and persist it without being waited for.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::optional<bool> getBool(std::string_view key) const = 0;
    virtual std::optional<std::string> getString(std::string_view key) const = 0;
    virtual std::optional<std::vector<std::string>> getStringList(std::string_view key) const = 0;
    virtual void setBool(std::string_view key, bool value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void setStringList(std::string_view key, const std::vector<std::string>& value) = 0;
};

// Hands out the store's one process-wide instance.
class PreferenceStoreProvider {
public:
    virtual ~PreferenceStoreProvider() = default;
    // Calls `done` later on the event loop, never inside this call, with the instance,
    // or with nullptr and an error text when it cannot be opened. A failed request is
    // not remembered: the next one tries again.
    virtual void obtain(
        std::function<void(std::shared_ptr<PreferenceStore>, const std::string& error)> done) = 0;
    // The same instance at once, inside this call, for a start-up that reads its
    // settings before anything is shown; nullptr with `error` set when it cannot be
    // opened (not remembered either).
    virtual std::shared_ptr<PreferenceStore> obtainNow(std::string& error) = 0;
};

}  // namespace tockwell
