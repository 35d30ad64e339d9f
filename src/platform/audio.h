// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/completion.h"

namespace tockwell {

// One sound player of the audio service.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    virtual const std::string& playerId() const = 0;
    // Plays the app asset `assetName` (looked up under "assets/") from its start.
    // `started` is called once playback has started, or with the error that kept it
    // from starting.
    virtual void play(std::string_view assetName, Completion started) = 0;
    // Releases the player's resources; no event for this player is delivered after.
    virtual void dispose() = 0;
};

// The audio service: makes players and reports when a player played to the end.
class AudioService {
public:
    virtual ~AudioService() = default;
    virtual std::unique_ptr<AudioPlayer> createPlayer(std::string playerId) = 0;
    // Completion events of every player, each tagged with its player's id.
    virtual Subscription onPlayerCompleted(std::function<void(const std::string& playerId)> listener) = 0;
};

}  // namespace tockwell
