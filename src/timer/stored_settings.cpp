// SPDX-License-Identifier: MIT
#include "timer/stored_settings.h"

#include <utility>
#include <vector>

namespace tockwell {
namespace {

// Carries the settings between the preference store and the application state. A load first reads
// the table's members into one array, indexed like the table, and then applies that array in a
// fixed order: presets, switches, selection, window settings. Later changes are written one key at
// a time, and a null store skips the write but not the change in memory.
constexpr std::size_t kPresetsSetting = settingIndex(kPresetsKey);
constexpr std::size_t kActiveDropdownValueSetting = settingIndex(kActiveDropdownValueKey);

// The member's type picks the getter. When the store returns no value, the switch breaks and a
// default StoredValue comes back, so one absent setting does not stop the others from loading.
StoredValue readSetting(const PreferenceStore& store, const SettingMember& member) {
    switch (member.type) {
        case SettingType::Bool:
            if (auto value = store.getBool(member.key)) return *value;
            break;
        case SettingType::Text:
            if (auto value = store.getString(member.key)) return std::move(*value);
            break;
        case SettingType::TextList:
            if (auto value = store.getStringList(member.key)) return std::move(*value);
            break;
    }
    return {};
}

}  // namespace

StoredSettings::StoredSettings(ApplicationState& state, StateListeners& updates)
    : state_(state), updates_(updates) {}

void StoredSettings::load(std::shared_ptr<PreferenceStore> store) {
    store_ = std::move(store);
    StoredValues stored;
    if (store_) {
        for (std::size_t i = 0; i < kSettingMembers.size(); ++i) {
            stored[i] = readSetting(*store_, kSettingMembers[i]);
        }
    }
    apply(stored);
}

void StoredSettings::apply(const StoredValues& stored) {
    // The presets: the stored ones, else the built-in ones.
    const auto* storedPresets = storedValue<std::vector<std::string>>(stored, kPresetsSetting);
    ProfileCollection& profiles = state_.profiles;
    if (!storedPresets) {
        profiles.swap(defaultPresets());
    } else {
        // Built apart and swapped in whole. A stored list replaces the built-in presets even when
        // it is empty, as only an absent list selects those.
        ProfileCollection loaded;
        for (const std::string& text : *storedPresets) {
            // Texts that are no presets are skipped: what is left is still usable.
            if (const auto profile = Profile::fromString(text)) loaded.add(*profile);
        }
        profiles.swap(loaded);
    }
    // The first preset is active.
    state_.profile = profiles.first();
    // The reset puts the active profile's talk length in the counter, so it has to follow each
    // change of profile, here and after the selection below.
    state_.reset();
    // The switches, in table order; what is not stored keeps its initial value.
    for (std::size_t i = 0; i < kSettingMembers.size(); ++i) {
        const SettingMember& member = kSettingMembers[i];
        if (!member.switchField) continue;
        if (const bool* value = storedValue<bool>(stored, i)) state_.*member.switchField = *value;
    }
    // A stored selection that names a preset.
    const auto* selection = storedValue<std::string>(stored, kActiveDropdownValueSetting);
    // Checked against the presets just swapped in, so it must come after them. A stored name that
    // no longer matches one leaves the first preset active.
    if (selection && profiles.includes(*selection)) {
        state_.profile = profiles.at(*selection);
        state_.reset();
    }
    // The window's settings, for the window modes.
    if (const bool* keepOnTop = storedValue<bool>(stored, settingIndex(kKeepOnTopKey)))
        windowSettings_.keepOnTop = *keepOnTop;
    if (const auto* place = storedValue<std::string>(stored, settingIndex(kCompactWindowPlaceKey)))
        windowSettings_.compactPlace = *place;
}

void StoredSettings::toggleSwitch(bool ApplicationState::*field) {
    updates_.update([this, field] { state_.*field = !(state_.*field); });
    // Looked up by member pointer. The write follows the update, so the field already holds the
    // flipped value: false before the call stores true.
    const SettingMember* member = settingOfSwitch(field);
    if (store_ && member) store_->setBool(member->key, state_.*field);
}

void StoredSettings::storeSelection(const std::string& value) {
    if (store_) store_->setString(kActiveDropdownValueKey, value);
}

void StoredSettings::storePresets() {
    if (store_) store_->setStringList(kPresetsKey, state_.profiles.exportTexts());
}

void StoredSettings::storeKeepOnTop(bool on) {
    // Set before the store is checked, so windowSettings() gives the new value without a store
    // too. No state update runs, so listeners are not told.
    windowSettings_.keepOnTop = on;
    if (store_) store_->setBool(kKeepOnTopKey, on);
}

void StoredSettings::storeCompactWindowPlace(const std::string& place) {
    windowSettings_.compactPlace = place;
    if (store_) store_->setString(kCompactWindowPlaceKey, place);
}

}  // namespace tockwell
