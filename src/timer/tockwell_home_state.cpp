// SPDX-License-Identifier: MIT
#include "timer/tockwell_home_state.h"

#include "state/colors.h"

namespace tockwell {

// Connects the screen's handlers to the parts that do the work. Play and useProfile are wrapped in
// setState here, while the toggles and added minutes are passed on bare, because StoredSettings
// and TimerRun run their own update and a second one would notify listeners twice. The parts share
// one state and one listener list by reference, and members are initialised in the order the class
// declares them, so platform_, updates_ and state_ must stay declared ahead of the parts.
TockwellHomeState::TockwellHomeState(HomeServices services)
    : platform_(services),
      services_(services, updates_),
      settings_(state_, updates_),
      presets_(state_, updates_, settings_),
      run_(state_, platform_.scheduler, services_, updates_) {}

TockwellHomeState::~TockwellHomeState() {
    // Covers an owner that never called dispose().
    if (!disposed_) dispose();
}

// ---- Lifecycle --------------------------------------------------------------------

void TockwellHomeState::initState() {
    checkAutoPipAvailability();
    loadSoundAssets();
    loadPreferences();
    if (platform_.os == OperatingSystem::Android) {
        platform_.systemChrome.setNavigationBarColor(colors::kDarkBackground);
    }
}

void TockwellHomeState::dispose() {
    if (disposed_) return;
    // Set before the parts are released, so a repeated call returns at once.
    disposed_ = true;
    // The tick goes first, since it can ring the bell through services_.
    run_.cancel();
    services_.dispose();
    presets_.dispose();
}

// The store is opened inside this call, so the settings are applied before the
// screens load. Without a store the app still starts, on the built-in settings;
// changes then last until the app closes.
void TockwellHomeState::loadPreferences() {
    std::string error;
    std::shared_ptr<PreferenceStore> store = platform_.preferences.obtainNow(error);
    // A failed opening is only reported; the null store still goes to load(), which then applies
    // the built-in settings.
    if (!store) platform_.errorLog.report("settings: " + error);
    setState([this, &store] {
        // The presets must be loaded before the editor selects among them. With ready_ set in the
        // same update, listeners first see it true together with the loaded settings.
        settings_.load(std::move(store));
        presets_.selectLoaded();
        ready_ = true;
    });
}

// ---- Run control ------------------------------------------------------------------

void TockwellHomeState::onPlayButtonPressed() {
    setState([this] { run_.startOrStop(); });
}

bool TockwellHomeState::useProfile(const Profile& profile) {
    // Refused during a run, whose ticks read the reminder and discussion lengths from the active
    // profile.
    if (state_.mode != ModeRegister::IDLE) return false;
    setState([this, &profile] { presets_.useProfile(profile); });
    return true;
}

void TockwellHomeState::flashOvertimeThisRun() {
    if (state_.overtimeFlash) return;
    // Sets the field directly, because toggleSwitch would also write it to the store.
    setState([this] { state_.overtimeFlash = true; });
}

bool TockwellHomeState::onMinutesAdded(std::int64_t minutes) {
    return run_.addMinutes(minutes);
}

// ---- Settings -----------------------------------------------------------------------

void TockwellHomeState::onBellButtonPressed() {
    settings_.toggleSwitch(&ApplicationState::remindMe);
}

void TockwellHomeState::onArrowButtonPressed() {
    settings_.toggleSwitch(&ApplicationState::showSecondaryClock);
}

void TockwellHomeState::onSecondaryClockPressed() {
    settings_.toggleSwitch(&ApplicationState::timerIsPrimary);
}

void TockwellHomeState::onOvertimeFlashPressed() {
    settings_.toggleSwitch(&ApplicationState::overtimeFlash);
}

void TockwellHomeState::onColorBlindSafePressed() {
    settings_.toggleSwitch(&ApplicationState::colorBlindSafe);
}

// ---- Preset editing -------------------------------------------------------------------

void TockwellHomeState::onDropdownValueChanged(const std::string& value) {
    presets_.selectValue(value);
}

void TockwellHomeState::onAnyTextFieldChanged(std::string_view fieldName, const std::string& text) {
    presets_.editField(fieldName, text);
}

void TockwellHomeState::onSaveButtonPressed() {
    presets_.saveCustom();
}

void TockwellHomeState::onDeleteButtonPressed() {
    presets_.deleteSelected();
}

void TockwellHomeState::onFieldFocusChanged(bool hasFocus) {
    presets_.focusChanged(hasFocus);
}

void TockwellHomeState::updateTextFields(bool onlyIfEmpty) {
    presets_.updateTextFields(onlyIfEmpty);
}

void TockwellHomeState::buildDropdownMenuIfNeeded() {
    presets_.buildMenuIfNeeded();
}

}  // namespace tockwell
