// SPDX-License-Identifier: MIT
#include "timer/run_services.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/uuid.h"

namespace tockwell {
namespace {

constexpr std::string_view kBellAsset = "ding.wav";

}  // namespace

RunServices::RunServices(HomeServices services, StateListeners& updates)
    : services_(services),
      updates_(updates),
      pipController_(services_.pip.createController(kPipStatusProbe)),
      player_(services_.audio.createPlayer(randomUuidV4())) {}

void RunServices::playSound() {
    if (isPlaying_) return;  // dropped, not queued
    isPlaying_ = true;
    player_->play(kBellAsset, [this, alive = alive_](const std::optional<std::string>& error) {
        if (!*alive || !error) return;
        // No completion event will come for a bell that never started: clear the flag
        // so the next bell can sound.
        isPlaying_ = false;
        services_.errorLog.report("bell: " + *error);
    });
}

void RunServices::loadSoundAssets() {
    completionSubscription_ =
        services_.audio.onPlayerCompleted([this](const std::string& playerId) {
            if (playerId == player_->playerId()) isPlaying_ = false;
        });
}

// On every system, Linux included: there the display is kept awake over D-Bus.
void RunServices::toggleWakelock(bool on) {
    services_.wakeLock.setHeld(on, reportFailure("wake lock"));
}

void RunServices::toggleAutoPip(bool on) {
    if (!autoPipAvailable_) return;
    pipController_->toggleAutoPip(on, 16, 9, reportFailure("picture-in-picture"));
}

void RunServices::checkAutoPipAvailability() {
    if (services_.os != OperatingSystem::Android) return;
    pipController_->isAutoPipAvailable([this, alive = alive_](std::optional<bool> available) {
        if (!*alive) return;
        // A state update of its own: the settings were applied before the answer came,
        // and the screen's picture-in-picture switcher starts on the rebuild.
        updates_.update([this, available] { autoPipAvailable_ = available.value_or(false); });
    });
}

void RunServices::dispose() {
    *alive_ = false;
    pipController_->dispose();
    player_->dispose();
    completionSubscription_.reset();
}

Completion RunServices::reportFailure(std::string what) {
    return [&log = services_.errorLog,
            what = std::move(what)](const std::optional<std::string>& error) {
        if (error) log.report(what + ": " + *error);
    };
}

}  // namespace tockwell
