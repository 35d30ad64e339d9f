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
    // What the app uses when nothing is stored.
    std::string_view whenAbsent;
    // The handlers that write the member; no other handler does.
    std::string_view writtenBy;
    // For a switch: the field of ApplicationState it keeps. The merge sets the field to
    // the stored value; with nothing stored the field keeps its initial value (the
    // `whenAbsent` above). Null for the presets and the selection, which the merge
    // applies in steps of their own.
    bool ApplicationState::*switchField = nullptr;
};

inline constexpr std::string_view kPresetsKey = "presets";
inline constexpr std::string_view kActiveDropdownValueKey = "activeDropdownValue";
inline constexpr std::string_view kKeepOnTopKey = "keepOnTop";
// The compact timer's place, "x,y,width,height" in logical pixels.
inline constexpr std::string_view kCompactWindowPlaceKey = "compactWindowPlace";

// Every member, in the order the settings load reads them.
inline constexpr std::array kSettingMembers{
    SettingMember{kPresetsKey, SettingType::TextList, "the built-in presets",
                  "onSaveButtonPressed, onDeleteButtonPressed"},
    SettingMember{"remindMe", SettingType::Bool, "true", "onBellButtonPressed",
                  &ApplicationState::remindMe},
    SettingMember{"showSecondaryClock", SettingType::Bool, "false", "onArrowButtonPressed",
                  &ApplicationState::showSecondaryClock},
    SettingMember{"timerIsPrimary", SettingType::Bool, "true", "onSecondaryClockPressed",
                  &ApplicationState::timerIsPrimary},
    SettingMember{"overtimeFlash", SettingType::Bool, "false", "onOvertimeFlashPressed",
                  &ApplicationState::overtimeFlash},
    SettingMember{"colorBlindSafe", SettingType::Bool, "false", "onColorBlindSafePressed",
                  &ApplicationState::colorBlindSafe},
    SettingMember{kActiveDropdownValueKey, SettingType::Text, "the first preset",
                  "onDropdownValueChanged"},
    // The window's own members, applied and written by the window modes (src/main).
    SettingMember{kKeepOnTopKey, SettingType::Bool, "false", "WindowModeController"},
    SettingMember{kCompactWindowPlaceKey, SettingType::Text, "centred on the screen",
                  "WindowModeController"},
};

// Where the member under `key` sits in kSettingMembers; a key that is not in the
// table does not compile.
consteval std::size_t settingIndex(std::string_view key) {
    for (std::size_t i = 0; i < kSettingMembers.size(); ++i) {
        if (kSettingMembers[i].key == key) return i;
    }
    throw "no setting under this key";
}

// The member that keeps `field`, or null when no member does.
constexpr const SettingMember* settingOfSwitch(bool ApplicationState::*field) {
    for (const SettingMember& member : kSettingMembers) {
        if (member.switchField == field) return &member;
    }
    return nullptr;
}

}  // namespace tockwell
