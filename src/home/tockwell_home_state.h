// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "home/home_services.h"
#include "home/settings_members.h"
#include "home/text_field_controller.h"
#include "identity/tockwell_identity.h"
#include "state/application_state.h"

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
    {"Talk", &Profile::talk},
    {"Discussion", &Profile::discussion},
    {"Reminder@", &Profile::reminder},
}};

// The preset menu's value for "no stored preset selected"; never a preset key.
inline constexpr std::string_view kCustom = "Custom";

// The state object behind the home screen. Every handler of the screen is one of its
// methods; each changes state inside one setState, after which the build listener
// tells the screen to rebuild. Plain C++: time, sound, storage and the system are
// reached through HomeServices, so tests drive it with fakes.
class TockwellHomeState {
public:
    // How often the picture-in-picture controller asks the system for its state.
    static constexpr std::chrono::milliseconds kPipStatusProbe{10};

    explicit TockwellHomeState(HomeServices services);
    ~TockwellHomeState();
    TockwellHomeState(const TockwellHomeState&) = delete;
    TockwellHomeState& operator=(const TockwellHomeState&) = delete;

    // Lifecycle, driven by the screen layer.
    void initState();
    void dispose();
    // Whether the home screen is attached to the screen tree.
    void setMounted(bool mounted) { mounted_ = mounted; }
    bool mounted() const { return mounted_; }
    // Called once after every state update, so the screen rebuilds.
    void setBuildListener(std::function<void()> listener) { buildListener_ = std::move(listener); }
    // More observers of state updates beside the screen (the remote view): each is
    // called after the build listener, in the order added, until removed.
    using StateListenerId = std::uint64_t;
    StateListenerId addStateListener(std::function<void()> listener);
    void removeStateListener(StateListenerId id);

    // Runs `change` at once, then tells the build listener and the state listeners.
    template <typename Change>
    void setState(Change&& change) {
        std::forward<Change>(change)();
        if (buildListener_) buildListener_();
        if (!stateListeners_.empty()) notifyStateListeners();
    }

    // Run control.
    void onPlayButtonPressed();
    // A session programme's say in the run. The hook decides the discussion each time
    // a talk phase ends: the seconds to load, or zero (or less) to go straight to
    // overtime. Without a hook the profile's discussion is loaded.
    void setDiscussionLengthHook(std::function<std::int64_t()> hook) {
        discussionLengthHook_ = std::move(hook);
    }
    // Makes `profile` the active one for the next run, leaving the stored presets and
    // the stored selection alone (the menu shows its key, or "Custom"). Idle only:
    // false during a run.
    bool useProfile(const Profile& profile);
    // Settings toggles.
    void onBellButtonPressed();
    void onArrowButtonPressed();
    void onSecondaryClockPressed();
    void onOvertimeFlashPressed();
    void onColorBlindSafePressed();
    // Time added or taken: `minutes` (positive or negative) to what is left of the
    // current phase while a run is under way. False, with nothing changed, while idle
    // or when nothing can be taken (see the source for each phase).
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
    void playSound();
    void toggleWakelock(bool on);
    void toggleAutoPip(bool on);

    // Start-up tasks (started by initState).
    void checkAutoPipAvailability();
    void loadSoundAssets();
    void loadPreferences();

    // The window's own settings: keep on top, and the compact timer's place
    // ("x,y,width,height"). The settings load reads them with every other member; the
    // window modes apply them once `ready` and write changes back through these.
    struct WindowSettings {
        bool keepOnTop = false;
        std::optional<std::string> compactPlace;
    };
    WindowSettings windowSettings;
    void storeKeepOnTop(bool on);
    void storeCompactWindowPlace(const std::string& place);

    // The fields the screens read.
    ApplicationState state;
    std::vector<DropdownItem> dropdownItems;
    std::string activeDropdownValue{kCustom};
    std::vector<std::pair<std::string, TextFieldController>> textFields;
    std::unique_ptr<PeriodicTimer> tickTimer;
    std::shared_ptr<PreferenceStore> prefs;
    std::unique_ptr<PipController> pipController;
    bool autoPipAvailable = false;
    std::unique_ptr<AudioPlayer> player;
    bool isPlaying = false;
    bool ready = false;
    const std::string version{identity::kVersion};

    // The controller of the minute field `name`, one of kMinuteFields' names.
    TextFieldController& textField(std::string_view name);

private:
    void tick();
    void notifyStateListeners();
    void mergePreferences();
    // Flips one switch of `state` in a state update, then writes its new value under
    // the switch's key (see kSettingMembers).
    void toggleSwitch(bool ApplicationState::*field);
    // What loadPreferences read for kSettingMembers[memberIndex], if it is a T.
    template <typename T>
    const T* storedValue(std::size_t memberIndex) const {
        return std::get_if<T>(&stored_[memberIndex]);
    }
    Completion reportFailure(std::string what);

    HomeServices services_;
    std::function<void()> buildListener_;
    std::function<std::int64_t()> discussionLengthHook_;
    std::vector<std::pair<StateListenerId, std::function<void()>>> stateListeners_;
    StateListenerId nextStateListenerId_ = 1;
    bool mounted_ = false;
    bool disposed_ = false;
    Subscription completionSubscription_;
    std::unique_ptr<PeriodicTimer> mountWaitTimer_;
    // What loadPreferences read, one value per member of kSettingMembers, applied by
    // the merge once the screen is attached.
    std::array<StoredValue, kSettingMembers.size()> stored_;
    // Answers of platform requests may come after dispose(); they check this token.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tockwell
