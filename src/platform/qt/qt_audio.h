// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QString>

#include "platform/audio.h"

namespace tockwell {

// The audio service on Qt Multimedia: each player is a QSoundEffect, which plays
// short uncompressed sounds such as the bell with little latency. Assets are files
// under "<assets folder>/assets/".
//
// Without an audio output (no sound card, no sound server, as on build machines) a
// play request answers with an error instead of hanging, so the home state can clear
// its "a bell is playing" flag; the timer is never affected.
class QtAudioService : public AudioService {
public:
    explicit QtAudioService(QString assetsFolder);
    ~QtAudioService() override;
    QtAudioService(const QtAudioService&) = delete;
    QtAudioService& operator=(const QtAudioService&) = delete;

    std::unique_ptr<AudioPlayer> createPlayer(std::string playerId) override;
    Subscription onPlayerCompleted(
        std::function<void(const std::string& playerId)> listener) override;

    // The listeners of completion events; shared with the players, which may outlive
    // the service.
    class Listeners;

private:
    QString assetsFolder_;
    std::shared_ptr<Listeners> listeners_;
};

}  // namespace tockwell
