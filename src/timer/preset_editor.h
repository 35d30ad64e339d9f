// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/translatable.h"
#include "state/application_state.h"
#include "timer/state_listeners.h"
#include "timer/stored_settings.h"
#include "timer/text_field_controller.h"

namespace tockwell {

// One entry of the preset menu: a preset key or "Custom"; the label is the same text.
struct DropdownItem {
    std::string value;
    std::string label;
    friend bool operator==(const DropdownItem&, const DropdownItem&) = default;
};

// The drawer's three minute fields, in their order: each one's name (also its label
// and the name its edits are reported under) and the value of the profile it edits.
struct MinuteField {
    std::string_view name;
    std::int64_t Profile::*minutes;
};
inline constexpr std::array<MinuteField, 3> kMinuteFields{{
    //: Label of the drawer's field for the talk's minutes
    {TOCKWELL_TRANSLATE_NOOP("MinuteField", "Talk"), &Profile::talk},
    //: Label of the drawer's field for the discussion's minutes
    {TOCKWELL_TRANSLATE_NOOP("MinuteField", "Discussion"), &Profile::discussion},
    //: Label of the drawer's field for the reminder: the bell rings at this many minutes left
    {TOCKWELL_TRANSLATE_NOOP("MinuteField", "Reminder@"), &Profile::reminder},
}};

// The preset menu's value for "no stored preset selected"; never a preset key.
// The menu shows its translation (context "PresetMenu"); the settings keep this text.
//: Preset menu entry: the minutes typed in the drawer, not a stored preset
inline constexpr std::string_view kCustom = TOCKWELL_TRANSLATE_NOOP("PresetMenu", "Custom");

// The drawer's preset menu and minute fields: which preset is selected (or "Custom"),
// the menu's entries, the fields' texts, and the edits that save, delete and pick
// presets. Each edit is one state update; the presets and the selection are written
// to the store after it.
class PresetEditor {
public:
    using TextFields = std::vector<std::pair<std::string, TextFieldController>>;

    PresetEditor(ApplicationState& state, StateListeners& updates, StoredSettings& settings);
    PresetEditor(const PresetEditor&) = delete;
    PresetEditor& operator=(const PresetEditor&) = delete;

    // After the settings load, inside its update: the active profile's key is selected
    // (unless no preset is left: "Custom" stays) and the fields show it.
    void selectLoaded();
    // `profile` active, the stored presets and selection untouched; the menu shows its
    // key or "Custom". Inside the caller's update.
    void useProfile(const Profile& profile);

    void selectValue(const std::string& value);
    void editField(std::string_view fieldName, const std::string& text);
    void saveCustom();
    void deleteSelected();
    void focusChanged(bool hasFocus);
    void updateTextFields(bool onlyIfEmpty);
    void buildMenuIfNeeded();
    void dispose();

    const std::vector<DropdownItem>& dropdownItems() const { return dropdownItems_; }
    // How many times the menu's entries were built: only when the presets changed.
    std::uint64_t menuBuilds() const { return menuBuilds_; }
    const std::string& activeDropdownValue() const { return activeDropdownValue_; }
    const TextFields& textFields() const { return textFields_; }
    // The controller of the minute field `name`, one of kMinuteFields' names (the last
    // one for any other name).
    TextFieldController& textField(std::string_view name);

private:
    // The selection for the active profile: its key when it is a preset, else "Custom".
    void selectActiveProfile();

    ApplicationState& state_;
    StateListeners& updates_;
    StoredSettings& settings_;
    std::vector<DropdownItem> dropdownItems_;
    std::uint64_t menuBuilds_ = 0;
    std::string activeDropdownValue_{kCustom};
    TextFields textFields_;
};

}  // namespace tockwell
