// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "timer/home_services.h"
#include "timer/state_listeners.h"

namespace tockwell {

// The platform's part in a run: the bell's player (one bell at a time), the wake lock
// that keeps the display on, and automatic picture-in-picture where the system has it.
// Failures are reported to the error log; the run goes on without them.
class RunServices {
public:
    // How often a picture-in-picture controller asks the system for its state: the
    // timer core's and the screen's switcher's alike.
    static constexpr std::chrono::milliseconds kPipStatusProbe{10};

    RunServices(HomeServices services, StateListeners& updates);
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    // Rings the bell, unless it is still ringing: a bell then is dropped, not queued.
    void playSound();
    // Listens for the bell's end, so the next one can ring.
    void loadSoundAssets();
    void toggleWakelock(bool on);
    // Only once the system said automatic picture-in-picture is available.
    void toggleAutoPip(bool on);
    // Asks the system (Android only); the answer arrives later, in a state update.
    void checkAutoPipAvailability();
    // Stops the player and the controller; answers that come later are dropped.
    void dispose();

    bool isPlaying() const { return isPlaying_; }
    bool autoPipAvailable() const { return autoPipAvailable_; }
    const AudioPlayer& player() const { return *player_; }

private:
    Completion reportFailure(std::string what);

    HomeServices services_;
    StateListeners& updates_;
    std::unique_ptr<PipController> pipController_;
    std::unique_ptr<AudioPlayer> player_;
    Subscription completionSubscription_;
    bool autoPipAvailable_ = false;
    bool isPlaying_ = false;
    // Answers of platform requests may come after dispose(); they check this token.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tockwell
