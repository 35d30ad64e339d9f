// SPDX-License-Identifier: MIT
#include "timer/preset_editor.h"

#include "state/minutes.h"

namespace tockwell {
namespace {

// Ties the preset menu and the minute fields to the active profile. User actions change the state
// inside updates_.update and, where something must persist, write to settings_ after it returns;
// selectLoaded and useProfile open no update themselves. The selection is either a preset's key or
// kCustom, and it is worked out again when the profile changes. Field texts are refilled from the
// profile, except during typing.
const MinuteField* findMinuteField(std::string_view name) {
    for (const MinuteField& field : kMinuteFields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace

PresetEditor::PresetEditor(ApplicationState& state, StateListeners& updates,
                           StoredSettings& settings)
    : state_(state), updates_(updates), settings_(settings) {
    // One controller per field, so textFields_ is not empty and textField can fall back to the
    // last one.
    for (const MinuteField& field : kMinuteFields) {
        textFields_.emplace_back(std::string(field.name), TextFieldController());
    }
}

TextFieldController& PresetEditor::textField(std::string_view name) {
    for (auto& [fieldName, controller] : textFields_) {
        if (fieldName == name) return controller;
    }
    return textFields_.back().second;
}

void PresetEditor::selectActiveProfile() {
    const std::string key = state_.profile.key();
    // The key includes the reminder. Changing the talk of "20+5 (5)" to 16 gives "16+5 (5)", which
    // is "Custom" among the built-in presets; typing values that match a preset selects it again.
    activeDropdownValue_ = state_.profiles.includes(key) ? key : std::string(kCustom);
}

void PresetEditor::selectLoaded() {
    // With no preset loaded (an empty list, or only unreadable texts) "Custom" stays.
    if (!state_.profiles.isEmpty()) activeDropdownValue_ = state_.profile.key();
    updateTextFields(false);
}

void PresetEditor::useProfile(const Profile& profile) {
    // The clone applies the reminder rule before selectActiveProfile computes the key.
    state_.profile = profile.clone();
    state_.reset();
    selectActiveProfile();
    updateTextFields(false);
}

void PresetEditor::selectValue(const std::string& value) {
    // A value that is neither "Custom" nor a preset cannot come from the menu.
    if (value != kCustom && !state_.profiles.includes(value)) return;
    updates_.update([this, &value] {
        activeDropdownValue_ = value;
        // Picking "Custom" keeps the current profile and does not reset.
        if (activeDropdownValue_ != kCustom) {
            state_.profile = state_.profiles.at(activeDropdownValue_);
            state_.reset();
        }
        updateTextFields(false);
    });
    settings_.storeSelection(activeDropdownValue_);
}

void PresetEditor::editField(std::string_view fieldName, const std::string& text) {
    // A field emptied for retyping keeps the last value in the profile; focusChanged puts it back
    // into the field if nothing is typed.
    if (text.empty()) return;
    updates_.update([&] {
        const auto minutes = parseMinutes(text);
        const MinuteField* field = findMinuteField(fieldName);
        if (!minutes || !field) return;
        // Assigned directly to the member, so the constructor's reminder rule does not run here.
        // The fields are not refilled either, which leaves the text as typed.
        state_.profile.*field->minutes = *minutes;
        state_.reset();
        selectActiveProfile();
    });
}

void PresetEditor::saveCustom() {
    if (activeDropdownValue_ != kCustom) return;
    updates_.update([this] {
        // Adds nothing when the key is already present; the selection below is then that existing
        // entry.
        state_.profiles.add(state_.profile);
        activeDropdownValue_ = state_.profile.key();
    });
    settings_.storePresets();
}

void PresetEditor::deleteSelected() {
    if (activeDropdownValue_ == kCustom) return;
    updates_.update([this] {
        state_.profiles.remove(activeDropdownValue_);
        // With no preset left the active profile stays as it is, without a reset.
        if (state_.profiles.isEmpty()) {
            activeDropdownValue_ = std::string(kCustom);
        } else {
            state_.profile = state_.profiles.first();
            state_.reset();
            activeDropdownValue_ = state_.profile.key();
        }
        updateTextFields(false);
    });
    settings_.storePresets();
}

void PresetEditor::focusChanged(bool hasFocus) {
    updates_.update([this, hasFocus] {
        if (!hasFocus) updateTextFields(true);
    });
}

void PresetEditor::updateTextFields(bool onlyIfEmpty) {
    for (const MinuteField& minuteField : kMinuteFields) {
        TextFieldController& field = textField(minuteField.name);
        if (!onlyIfEmpty || field.text().empty()) {
            field.setText(std::to_string(state_.profile.*minuteField.minutes));
        }
    }
}

void PresetEditor::buildMenuIfNeeded() {
    if (!state_.profiles.changed()) return;
    // Lowers the flag so that later calls return early until the presets change again.
    state_.profiles.commit();
    dropdownItems_.clear();
    for (std::string& key : state_.profiles.keys()) dropdownItems_.push_back({key, key});
    // Added after the presets, so "Custom" is the last entry and is there even when the collection
    // is empty.
    dropdownItems_.push_back({std::string(kCustom), std::string(kCustom)});
    ++menuBuilds_;
}

void PresetEditor::dispose() {
    for (auto& field : textFields_) field.second.dispose();
}

}  // namespace tockwell
