// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/application_state.h"

namespace tockwell {

// The settings kept between runs, declared once: the settings load reads every member
// of kSettingMembers, the merge applies them and the handlers write them through this
// table. A new switch is one line here, its field in ApplicationState and a handler
// that calls toggleSwitch with that field.

enum class SettingType { Bool, Text, TextList };

// What the store held for one member at start-up: nothing, or a value of its type
// (a value of another type reads as nothing).
using StoredValue = std::variant<std::monostate, bool, std::string, std::vector<std::string>>;

struct SettingMember {
    // The key the app passes to the preference store, which adds its prefix on disk.
    std::string_view key;
    SettingType type;
    // For a switch: the field of ApplicationState it keeps. The field's initial value
    // there is the switch's value while nothing is stored: the merge sets the field
    // only from a stored value. Null for the other members.
    bool ApplicationState::*switchField = nullptr;
    // For a Bool member that is no switch: its value while nothing is stored. (The
    // presets fall back to the built-in ones, the selection to the first preset and the
    // compact timer's place to the centre of the screen: rules, not values.)
    bool whenAbsent = false;
};

inline constexpr std::string_view kPresetsKey = "presets";
inline constexpr std::string_view kActiveDropdownValueKey = "activeDropdownValue";
inline constexpr std::string_view kKeepOnTopKey = "keepOnTop";
// The compact timer's place, "x,y,width,height" in logical pixels.
inline constexpr std::string_view kCompactWindowPlaceKey = "compactWindowPlace";

// Every member, in the order the settings load reads them.
inline constexpr std::array kSettingMembers{
    SettingMember{kPresetsKey, SettingType::TextList},
    SettingMember{"remindMe", SettingType::Bool, &ApplicationState::remindMe},
    SettingMember{"showSecondaryClock", SettingType::Bool, &ApplicationState::showSecondaryClock},
    SettingMember{"timerIsPrimary", SettingType::Bool, &ApplicationState::timerIsPrimary},
    SettingMember{"overtimeFlash", SettingType::Bool, &ApplicationState::overtimeFlash},
    SettingMember{"colorBlindSafe", SettingType::Bool, &ApplicationState::colorBlindSafe},
    SettingMember{kActiveDropdownValueKey, SettingType::Text},
    // The window's own members, applied and written by the window modes.
    SettingMember{kKeepOnTopKey, SettingType::Bool, nullptr, false},
    SettingMember{kCompactWindowPlaceKey, SettingType::Text},
};

// Where the member under `key` sits in kSettingMembers; a key that is not in the
// table does not compile.
consteval std::size_t settingIndex(std::string_view key) {
    for (std::size_t i = 0; i < kSettingMembers.size(); ++i) {
        if (kSettingMembers[i].key == key) return i;
    }
    throw "no setting under this key";
}

// The value while nothing is stored of the Bool member under `key` that is no switch.
consteval bool boolWhenAbsent(std::string_view key) {
    const SettingMember& member = kSettingMembers[settingIndex(key)];
    if (member.type != SettingType::Bool || member.switchField) throw "no such Bool member";
    return member.whenAbsent;
}

// The member that keeps `field`, or null when no member does.
constexpr const SettingMember* settingOfSwitch(bool ApplicationState::*field) {
    for (const SettingMember& member : kSettingMembers) {
        if (member.switchField == field) return &member;
    }
    return nullptr;
}

}  // namespace tockwell
