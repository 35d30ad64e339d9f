// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QSettings>
#include <QVariant>

#include "platform/preference_store.h"

namespace tockwell {

// The preference store on a QSettings: in its native format the system's own preference
// service (the user defaults on macOS and iOS; on Android a file of the app's own). Each of
// the app's keys is stored under kStoredKeyPrefix, as in the settings file of Windows
// and Linux; other keys belong to someone else and are left alone.
//
// When the store opens it copies every value under the prefix into memory; reads are
// lookups in that copy. A write updates the copy at once and hands the value to QSettings,
// which writes it to the system later, from the event loop, without being waited for.
//
// Values keep their type where the format has types (the user defaults do). Formats that
// keep only text (INI, which Qt's native format is on Android) give a bool back as the text
// "true" or "false", a list of one text as that text and an empty list as an empty value;
// the reads take those back as what was written. A value of another type reads as absent:
// a number, a map, a list with a member that is not a text, and a text other than "true"
// or "false" under a bool's key.
class QSettingsStore final : public PreferenceStore {
public:
    // Reads the values under the prefix from `settings` now.
    explicit QSettingsStore(std::unique_ptr<QSettings> settings);

    std::optional<bool> getBool(std::string_view key) const override;
    std::optional<std::string> getString(std::string_view key) const override;
    std::optional<std::vector<std::string>> getStringList(std::string_view key) const override;

    void setBool(std::string_view key, bool value) override;
    void setString(std::string_view key, std::string_view value) override;
    void setStringList(std::string_view key, const std::vector<std::string>& value) override;

private:
    const QVariant* find(std::string_view key) const;
    void write(std::string_view key, QVariant value);

    std::unique_ptr<QSettings> settings_;
    QVariantMap values_;  // the app's values, by their prefixed keys
};

}  // namespace tockwell
