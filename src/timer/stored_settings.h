// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/preference_store.h"
#include "state/application_state.h"
#include "timer/settings_members.h"
#include "timer/state_listeners.h"

namespace tockwell {

// The settings kept between runs (kSettingMembers): read from the store once at
// start-up and applied to the core's state, then each change written back under its
// key. Without a store the settings are the built-in ones and changes last until the
// app closes.
class StoredSettings {
public:
    // The window's own settings: keep on top, and the compact timer's place
    // ("x,y,width,height"). Read with every other member; the window modes apply them
    // and write changes back through storeKeepOnTop and storeCompactWindowPlace.
    struct WindowSettings {
        bool keepOnTop = false;
        std::optional<std::string> compactPlace;
    };

    StoredSettings(ApplicationState& state, StateListeners& updates);
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    // Reads every member from `store` (null: nothing is stored) and applies them: the
    // stored presets or the built-in ones, the first preset or the stored selection
    // active, the switches, the window's settings. The caller makes it a state update.
    void load(std::shared_ptr<PreferenceStore> store);

    // Flips one switch of the state in a state update, then writes its new value under
    // the switch's key.
    void toggleSwitch(bool ApplicationState::*field);
    // Writes of the preset menu: the selection, and the presets as they are now.
    void storeSelection(const std::string& value);
    void storePresets();
    void storeKeepOnTop(bool on);
    void storeCompactWindowPlace(const std::string& place);

    // The store, null when none could be opened (or before the load).
    const std::shared_ptr<PreferenceStore>& store() const { return store_; }
    const WindowSettings& windowSettings() const { return windowSettings_; }

private:
    using StoredValues = std::array<StoredValue, kSettingMembers.size()>;
    // What the load read for kSettingMembers[memberIndex], if it is a T.
    template <typename T>
    static const T* storedValue(const StoredValues& stored, std::size_t memberIndex) {
        return std::get_if<T>(&stored[memberIndex]);
    }
    void apply(const StoredValues& stored);

    ApplicationState& state_;
    StateListeners& updates_;
    std::shared_ptr<PreferenceStore> store_;
    WindowSettings windowSettings_;
};

}  // namespace tockwell
