// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "identity/tockwell_identity.h"
#include "state/application_state.h"
#include "timer/home_services.h"
#include "timer/preset_editor.h"
#include "timer/run_services.h"
#include "timer/settings_members.h"
#include "timer/state_listeners.h"
#include "timer/stored_settings.h"
#include "timer/text_field_controller.h"
#include "timer/timer_run.h"

namespace tockwell {

// The timer core: the state object behind the home screen. Every handler of the screen
// is one of its methods; each changes state inside one state update, after which the
// build listener tells the screen to rebuild. Its parts: the run (TimerRun), the stored
// settings (StoredSettings) and the preset menu (PresetEditor), the platform's part in a
// run (RunServices). Plain C++: time, sound, storage and the system are reached through
// HomeServices, so tests drive it with fakes. The app makes it, starts it (initState,
// which reads the settings at once) before the screens load, and disposes it last.
class TockwellHomeState {
public:
    static constexpr std::chrono::milliseconds kPipStatusProbe = RunServices::kPipStatusProbe;
    using StateListenerId = StateListeners::Id;
    using WindowSettings = StoredSettings::WindowSettings;

    explicit TockwellHomeState(HomeServices services);
    ~TockwellHomeState();
    TockwellHomeState(const TockwellHomeState&) = delete;
    TockwellHomeState& operator=(const TockwellHomeState&) = delete;

    // Start-up: picture-in-picture asked for, the bell's end listened to, the settings
    // read and applied (one state update; `ready` from then on).
    void initState();
    void dispose();
    // Called once after every state update, so the screen rebuilds.
    void setBuildListener(std::function<void()> listener) {
        updates_.setBuildListener(std::move(listener));
    }
    // More observers of state updates beside the screen (the remote view): each is
    // called after the build listener, in the order added, until removed.
    StateListenerId addStateListener(std::function<void()> listener) {
        return updates_.add(std::move(listener));
    }
    void removeStateListener(StateListenerId id) { updates_.remove(id); }

    // Run control.
    void onPlayButtonPressed();
    // See TimerRun::setDiscussionLengthHook.
    void setDiscussionLengthHook(std::function<std::int64_t()> hook) {
        run_.setDiscussionLengthHook(std::move(hook));
    }
    // Makes `profile` the active one for the next run, leaving the stored presets and
    // the stored selection alone (the menu shows its key, or "Custom"). Idle only:
    // false during a run.
    bool useProfile(const Profile& profile);
    // The overtime flash on for this run (a start option), the stored switch untouched.
    void flashOvertimeThisRun();
    // Settings toggles.
    void onBellButtonPressed();
    void onArrowButtonPressed();
    void onSecondaryClockPressed();
    void onOvertimeFlashPressed();
    void onColorBlindSafePressed();
    // Time added or taken: `minutes` (positive or negative) to what is left of the
    // current phase while a run is under way. False, with nothing changed, while idle
    // or when nothing can be taken (see TimerRun::addMinutes).
    bool onMinutesAdded(std::int64_t minutes);
    // Preset editing.
    void onDropdownValueChanged(const std::string& value);
    void onAnyTextFieldChanged(std::string_view fieldName, const std::string& text);
    void onSaveButtonPressed();
    void onDeleteButtonPressed();
    void onFieldFocusChanged(bool hasFocus);
    void updateTextFields(bool onlyIfEmpty = false);
    void buildDropdownMenuIfNeeded();

    // Side effects of a run.
    void playSound() { services_.playSound(); }
    void toggleWakelock(bool on) { services_.toggleWakelock(on); }
    void toggleAutoPip(bool on) { services_.toggleAutoPip(on); }

    // Start-up tasks (run by initState).
    void checkAutoPipAvailability() { services_.checkAutoPipAvailability(); }
    void loadSoundAssets() { services_.loadSoundAssets(); }
    void loadPreferences();

    // The window's own settings, for the window modes, and their writes.
    const WindowSettings& windowSettings() const { return settings_.windowSettings(); }
    void storeKeepOnTop(bool on) { settings_.storeKeepOnTop(on); }
    void storeCompactWindowPlace(const std::string& place) {
        settings_.storeCompactWindowPlace(place);
    }

    // What the screens read.
    const ApplicationState& state() const { return state_; }
    const std::vector<DropdownItem>& dropdownItems() const { return presets_.dropdownItems(); }
    std::uint64_t menuBuilds() const { return presets_.menuBuilds(); }
    const std::string& activeDropdownValue() const { return presets_.activeDropdownValue(); }
    const PresetEditor::TextFields& textFields() const { return presets_.textFields(); }
    const PeriodicTimer* tickTimer() const { return run_.tickTimer(); }
    const std::shared_ptr<PreferenceStore>& prefs() const { return settings_.store(); }
    bool autoPipAvailable() const { return services_.autoPipAvailable(); }
    const AudioPlayer& player() const { return services_.player(); }
    bool isPlaying() const { return services_.isPlaying(); }
    bool ready() const { return ready_; }
    std::string_view version() const { return identity::kVersion; }

    // The controller of the minute field `name`, one of kMinuteFields' names: the
    // screen reports the user's typing through it.
    TextFieldController& textField(std::string_view name) { return presets_.textField(name); }

private:
    // Runs `change` at once, then tells the build listener and the state listeners.
    template <typename Change>
    void setState(Change&& change) {
        updates_.update(std::forward<Change>(change));
    }

    HomeServices platform_;
    StateListeners updates_;
    ApplicationState state_;
    RunServices services_;
    StoredSettings settings_;
    PresetEditor presets_;
    TimerRun run_;
    bool ready_ = false;
    bool disposed_ = false;
};

}  // namespace tockwell
