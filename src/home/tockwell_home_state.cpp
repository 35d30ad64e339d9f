// SPDX-License-Identifier: MIT
#include "home/tockwell_home_state.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/uuid.h"
#include "state/checked_arithmetic.h"
#include "state/colors.h"
#include "state/minutes.h"

namespace tockwell {
namespace {

using namespace std::chrono_literals;

constexpr auto kTickPeriod = 1s;
// How often the settings load looks whether the screen is attached yet.
constexpr auto kMountPollPeriod = 5ms;
constexpr std::string_view kBellAsset = "ding.wav";
constexpr std::size_t kPresetsSetting = settingIndex(kPresetsKey);
constexpr std::size_t kActiveDropdownValueSetting = settingIndex(kActiveDropdownValueKey);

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

const MinuteField* findMinuteField(std::string_view name) {
    for (const MinuteField& field : kMinuteFields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace

TockwellHomeState::TockwellHomeState(HomeServices services) : services_(services) {
    for (const MinuteField& field : kMinuteFields) {
        textFields.emplace_back(std::string(field.name), TextFieldController());
    }
    pipController = services_.pip.createController(kPipStatusProbe);
    player = services_.audio.createPlayer(randomUuidV4());
}

TockwellHomeState::~TockwellHomeState() {
    if (!disposed_) dispose();
}

TockwellHomeState::StateListenerId TockwellHomeState::addStateListener(
    std::function<void()> listener) {
    const StateListenerId id = nextStateListenerId_++;
    stateListeners_.emplace_back(id, std::move(listener));
    return id;
}

void TockwellHomeState::removeStateListener(StateListenerId id) {
    std::erase_if(stateListeners_, [id](const auto& entry) { return entry.first == id; });
}

void TockwellHomeState::notifyStateListeners() {
    // A listener may add or remove listeners while it runs: the ones present when the
    // update happened are called, each once, unless removed before its turn.
    std::vector<StateListenerId> ids;
    ids.reserve(stateListeners_.size());
    for (const auto& entry : stateListeners_) ids.push_back(entry.first);
    for (const StateListenerId id : ids) {
        for (const auto& [listenerId, listener] : stateListeners_) {
            if (listenerId != id) continue;
            // A copy: the listener may remove itself, which frees the stored one.
            const std::function<void()> call = listener;
            call();
            break;
        }
    }
}

TextFieldController& TockwellHomeState::textField(std::string_view name) {
    for (auto& [fieldName, controller] : textFields) {
        if (fieldName == name) return controller;
    }
    return textFields.back().second;
}

// ---- Lifecycle --------------------------------------------------------------------

void TockwellHomeState::initState() {
    checkAutoPipAvailability();
    loadSoundAssets();
    loadPreferences();
    if (services_.os == OperatingSystem::Android) {
        services_.systemChrome.setNavigationBarColor(colors::kDarkBackground);
    }
}

void TockwellHomeState::checkAutoPipAvailability() {
    if (services_.os != OperatingSystem::Android) return;
    pipController->isAutoPipAvailable([this, alive = alive_](std::optional<bool> available) {
        if (!*alive) return;
        // Outside a state update: the screen picks it up at its next rebuild.
        autoPipAvailable = available.value_or(false);
    });
}

void TockwellHomeState::dispose() {
    if (disposed_) return;
    disposed_ = true;
    *alive_ = false;
    if (tickTimer) tickTimer->cancel();
    // A settings load still waiting for the screen has nothing left to apply to.
    if (mountWaitTimer_) mountWaitTimer_->cancel();
    pipController->dispose();
    player->dispose();
    completionSubscription_.reset();
    for (auto& field : textFields) field.second.dispose();
}

// ---- Run control ------------------------------------------------------------------

void TockwellHomeState::onPlayButtonPressed() {
    setState([this] {
        if (state.mode == ModeRegister::IDLE) {
            toggleWakelock(true);
            toggleAutoPip(true);
            state.mode = ModeRegister::TALK;
            // While idle the counter already holds the talk length.
            tickTimer = services_.scheduler.startPeriodic(kTickPeriod, [this] { tick(); });
        } else {
            toggleWakelock(false);
            toggleAutoPip(false);
            state.mode = ModeRegister::IDLE;
            state.reset();
            if (tickTimer) tickTimer->cancel();
        }
    });
}

bool TockwellHomeState::useProfile(const Profile& profile) {
    if (state.mode != ModeRegister::IDLE) return false;
    setState([this, &profile] {
        state.profile = profile.clone();
        state.reset();
        const std::string key = state.profile.key();
        activeDropdownValue = state.profiles.includes(key) ? key : std::string(kCustom);
        updateTextFields(false);
    });
    return true;
}

void TockwellHomeState::tick() {
    setState([this] {
        if (state.seconds == minutesToSeconds(state.profile.reminder) && state.remindMe &&
            state.mode == ModeRegister::TALK) {
            playSound();
        }
        if (state.seconds == 0 && state.mode != ModeRegister::OVERTIME) {
            playSound();
            if (state.mode == ModeRegister::TALK) {
                if (discussionLengthHook_) {
                    const std::int64_t discussion = discussionLengthHook_();
                    // Nothing left for a discussion: straight on, without a second bell.
                    state.mode = discussion > 0 ? ModeRegister::DISCUSSION : ModeRegister::OVERTIME;
                    state.seconds = discussion > 0 ? discussion : 0;
                    return;
                }
                state.mode = ModeRegister::DISCUSSION;
                state.seconds = minutesToSeconds(state.profile.discussion);
                return;
            }
            if (state.mode == ModeRegister::DISCUSSION) {
                state.mode = ModeRegister::OVERTIME;
                return;
            }
        }
        // Overtime has no end; stop at the largest count rather than overflow.
        if (const auto next = checkedAdd(state.seconds, state.mode.step)) state.seconds = *next;
    });
}

// Talk and Discussion: the counter holds what is left and moves by the minutes, never
// below zero. Taking the last minute leaves zero, and the next tick ends the phase
// exactly as if it ran out (the phase bell, then Discussion or Overtime), so there is
// one way a phase ends. Taking time past the reminder rings the reminder at once
// rather than never (the tick rings it only when the counter shows it).
// Overtime: nothing is left, so nothing can be taken; a minute added gives the
// speaker that time back as Discussion, which then ends in Overtime again with its
// bell. Idle: no run, nothing changes.
bool TockwellHomeState::onMinutesAdded(std::int64_t minutes) {
    if (minutes == 0 || state.mode == ModeRegister::IDLE) return false;
    // Minutes whose seconds do not fit are refused, like any number out of range.
    constexpr std::int64_t kLargestMinutes = std::numeric_limits<std::int64_t>::max() / 60;
    if (minutes > kLargestMinutes || minutes < -kLargestMinutes) return false;
    const std::int64_t delta = minutes * 60;
    if (state.mode == ModeRegister::OVERTIME) {
        if (minutes < 0) return false;
        setState([this, delta] {
            state.mode = ModeRegister::DISCUSSION;
            state.seconds = delta;
        });
        return true;
    }
    const std::int64_t before = state.seconds;
    // An addition past the largest count stops there.
    const std::int64_t after = std::max<std::int64_t>(
        0, checkedAdd(before, delta).value_or(std::numeric_limits<std::int64_t>::max()));
    if (after == before) return false;
    setState([this, after] { state.seconds = after; });
    const std::int64_t reminder = minutesToSeconds(state.profile.reminder);
    if (state.mode == ModeRegister::TALK && state.remindMe && before > reminder &&
        after < reminder) {
        playSound();
    }
    return true;
}

// ---- Sound, wake lock, picture-in-picture ------------------------------------------

void TockwellHomeState::playSound() {
    if (isPlaying) return;  // dropped, not queued
    isPlaying = true;
    player->play(kBellAsset, [this, alive = alive_](const std::optional<std::string>& error) {
        if (!*alive || !error) return;
        // No completion event will come for a bell that never started: clear the flag
        // so the next bell can sound.
        isPlaying = false;
        services_.errorLog.report("bell: " + *error);
    });
}

void TockwellHomeState::loadSoundAssets() {
    completionSubscription_ =
        services_.audio.onPlayerCompleted([this](const std::string& playerId) {
            if (playerId == player->playerId()) isPlaying = false;
        });
}

// On every system, Linux included: there the display is kept awake over D-Bus.
void TockwellHomeState::toggleWakelock(bool on) {
    services_.wakeLock.setHeld(on, reportFailure("wake lock"));
}

void TockwellHomeState::toggleAutoPip(bool on) {
    if (!autoPipAvailable) return;
    pipController->toggleAutoPip(on, 16, 9, reportFailure("picture-in-picture"));
}

Completion TockwellHomeState::reportFailure(std::string what) {
    return [&log = services_.errorLog,
            what = std::move(what)](const std::optional<std::string>& error) {
        if (error) log.report(what + ": " + *error);
    };
}

// ---- Settings -----------------------------------------------------------------------

void TockwellHomeState::loadPreferences() {
    services_.preferences.obtain(
        [this, alive = alive_](std::shared_ptr<PreferenceStore> store, const std::string& error) {
            if (!*alive) return;
            if (store) {
                prefs = std::move(store);
                for (std::size_t i = 0; i < kSettingMembers.size(); ++i) {
                    stored_[i] = readSetting(*prefs, kSettingMembers[i]);
                }
            } else {
                // Without a store the app still starts, on the built-in settings; changes
                // then last until the app closes.
                services_.errorLog.report("settings: " + error);
            }
            mountWaitTimer_ = services_.scheduler.startPeriodic(kMountPollPeriod, [this] {
                if (!mounted_) return;
                mountWaitTimer_->cancel();
                setState([this] { mergePreferences(); });
            });
        });
}

void TockwellHomeState::mergePreferences() {
    // The presets: the stored ones, else the built-in ones.
    const auto* storedPresets = storedValue<std::vector<std::string>>(kPresetsSetting);
    ProfileCollection& profiles = state.profiles;
    if (!storedPresets) {
        profiles.swap(defaultPresets());
    } else {
        ProfileCollection loaded;
        for (const std::string& text : *storedPresets) {
            // Texts that are no presets are skipped: what is left is still usable.
            if (const auto profile = Profile::fromString(text)) loaded.add(*profile);
        }
        profiles.swap(loaded);
    }
    // The first preset is active.
    state.profile = profiles.first();
    state.reset();
    // With no preset loaded (an empty list, or only unreadable texts) "Custom" stays.
    if (!profiles.isEmpty()) activeDropdownValue = state.profile.key();
    // The switches, in table order; what is not stored keeps its initial value.
    for (std::size_t i = 0; i < kSettingMembers.size(); ++i) {
        const SettingMember& member = kSettingMembers[i];
        if (!member.switchField) continue;
        if (const bool* value = storedValue<bool>(i)) state.*member.switchField = *value;
    }
    // A stored selection that names a preset.
    const auto* selection = storedValue<std::string>(kActiveDropdownValueSetting);
    if (selection && profiles.includes(*selection)) {
        state.profile = profiles.at(*selection);
        state.reset();
        activeDropdownValue = state.profile.key();
    }
    // The window's settings, for the window modes.
    if (const bool* keepOnTop = storedValue<bool>(settingIndex(kKeepOnTopKey)))
        windowSettings.keepOnTop = *keepOnTop;
    if (const auto* place = storedValue<std::string>(settingIndex(kCompactWindowPlaceKey)))
        windowSettings.compactPlace = *place;
    updateTextFields(false);
    stored_ = {};
    ready = true;
}

void TockwellHomeState::storeKeepOnTop(bool on) {
    windowSettings.keepOnTop = on;
    if (prefs) prefs->setBool(kKeepOnTopKey, on);
}

void TockwellHomeState::storeCompactWindowPlace(const std::string& place) {
    windowSettings.compactPlace = place;
    if (prefs) prefs->setString(kCompactWindowPlaceKey, place);
}

void TockwellHomeState::onBellButtonPressed() {
    toggleSwitch(&ApplicationState::remindMe);
}

void TockwellHomeState::onArrowButtonPressed() {
    toggleSwitch(&ApplicationState::showSecondaryClock);
}

void TockwellHomeState::onSecondaryClockPressed() {
    toggleSwitch(&ApplicationState::timerIsPrimary);
}

void TockwellHomeState::onOvertimeFlashPressed() {
    toggleSwitch(&ApplicationState::overtimeFlash);
}

void TockwellHomeState::onColorBlindSafePressed() {
    toggleSwitch(&ApplicationState::colorBlindSafe);
}

void TockwellHomeState::toggleSwitch(bool ApplicationState::*field) {
    setState([this, field] { state.*field = !(state.*field); });
    const SettingMember* member = settingOfSwitch(field);
    if (prefs && member) prefs->setBool(member->key, state.*field);
}

// ---- Preset editing -------------------------------------------------------------------

void TockwellHomeState::onDropdownValueChanged(const std::string& value) {
    // A value that is neither "Custom" nor a preset cannot come from the menu.
    if (value != kCustom && !state.profiles.includes(value)) return;
    setState([this, &value] {
        activeDropdownValue = value;
        if (activeDropdownValue != kCustom) {
            state.profile = state.profiles.at(activeDropdownValue);
            state.reset();
        }
        updateTextFields(false);
    });
    if (prefs) prefs->setString(kActiveDropdownValueKey, activeDropdownValue);
}

void TockwellHomeState::onAnyTextFieldChanged(std::string_view fieldName, const std::string& text) {
    if (text.empty()) return;
    setState([&] {
        const auto minutes = parseMinutes(text);
        const MinuteField* field = findMinuteField(fieldName);
        if (!minutes || !field) return;
        state.profile.*field->minutes = *minutes;
        state.reset();
        const std::string key = state.profile.key();
        activeDropdownValue = state.profiles.includes(key) ? key : std::string(kCustom);
    });
}

void TockwellHomeState::onSaveButtonPressed() {
    if (activeDropdownValue != kCustom) return;
    setState([this] {
        state.profiles.add(state.profile);
        activeDropdownValue = state.profile.key();
    });
    if (prefs) prefs->setStringList(kPresetsKey, state.profiles.exportTexts());
}

void TockwellHomeState::onDeleteButtonPressed() {
    if (activeDropdownValue == kCustom) return;
    setState([this] {
        state.profiles.remove(activeDropdownValue);
        if (state.profiles.isEmpty()) {
            activeDropdownValue = std::string(kCustom);
        } else {
            state.profile = state.profiles.first();
            state.reset();
            activeDropdownValue = state.profile.key();
        }
        updateTextFields(false);
    });
    if (prefs) prefs->setStringList(kPresetsKey, state.profiles.exportTexts());
}

void TockwellHomeState::onFieldFocusChanged(bool hasFocus) {
    setState([this, hasFocus] {
        if (!hasFocus) updateTextFields(true);
    });
}

void TockwellHomeState::updateTextFields(bool onlyIfEmpty) {
    for (const MinuteField& minuteField : kMinuteFields) {
        TextFieldController& field = textField(minuteField.name);
        if (!onlyIfEmpty || field.text().empty()) {
            field.setText(std::to_string(state.profile.*minuteField.minutes));
        }
    }
}

void TockwellHomeState::buildDropdownMenuIfNeeded() {
    if (!state.profiles.changed()) return;
    state.profiles.commit();
    dropdownItems.clear();
    for (std::string& key : state.profiles.keys()) dropdownItems.push_back({key, key});
    dropdownItems.push_back({std::string(kCustom), std::string(kCustom)});
}

}  // namespace tockwell
