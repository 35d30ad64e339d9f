// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "platform/audio.h"

namespace tockwell {

// The audio service on Qt Multimedia: each player is a QSoundEffect, which plays
// short uncompressed sounds such as the bell with little latency. Assets are files
// under "<assets folder>/assets/".
//
// Everything Qt Multimedia does runs on a worker thread of the service, because its
// calls block for as long as the sound server takes to answer: a server that accepts
// connections and never answers holds a call for 30 s at a time. The UI thread only
// hands requests over and gets the answers back as queued calls, so such a server
// costs an error message and silence, never a frozen window or a late tick:
// - a play request that has not started within a few seconds (kStartTimeout) is
//   answered with an error;
// - a request made while the worker is still inside an earlier call is dropped (an
//   error answer), not queued: a bell that sounds late is worse than none;
// - without an audio output (no sound card, no sound server, as on build machines)
//   the request is answered with an error, so the home state can clear its "a bell
//   is playing" flag.
// Destroying the service waits a moment for the worker; a worker stuck in a call is
// left behind, to end with the process.
// Qt Multimedia itself is in the audio module (`audioModule`, the path of data/audio.so),
// which the worker thread loads when the first sound is played; a module that cannot
// be loaded fails that request and every later one with the reason.
class QtAudioService : public AudioService {
public:
    QtAudioService(QString assetsFolder, QString audioModule);
    ~QtAudioService() override;
    QtAudioService(const QtAudioService&) = delete;
    QtAudioService& operator=(const QtAudioService&) = delete;

    std::unique_ptr<AudioPlayer> createPlayer(std::string playerId) override;
    Subscription onPlayerCompleted(
        std::function<void(const std::string& playerId)> listener) override;

    // The UI thread's side of the service, shared with the players, which may
    // outlive the service.
    class Backend;

private:
    QString assetsFolder_;
    std::shared_ptr<Backend> backend_;
};

}  // namespace tockwell
