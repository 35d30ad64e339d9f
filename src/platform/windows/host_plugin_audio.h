// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "base/listener_list.h"
#include "platform/audio.h"

namespace tockwell {

// The audio service of Windows builds without Qt Multimedia: the host's audio player plugin
// plays the sound (PlaySound, one sound at a time), and reports its end on a thread of its
// own, which this service hands to the UI thread. Assets are files under
// "<assets folder>/assets/".
class HostPluginAudioService : public AudioService {
public:
    explicit HostPluginAudioService(QString assetsFolder);
    ~HostPluginAudioService() override;
    HostPluginAudioService(const HostPluginAudioService&) = delete;
    HostPluginAudioService& operator=(const HostPluginAudioService&) = delete;

    std::unique_ptr<AudioPlayer> createPlayer(std::string playerId) override;
    Subscription onPlayerCompleted(
        std::function<void(const std::string& playerId)> listener) override;

    // The listeners, shared with the plugin's end reports, which may come after the
    // service is gone.
    using Listeners = base::ListenerList<const std::string&>;

private:
    QString assetsFolder_;
    std::shared_ptr<Listeners> listeners_;
};

}  // namespace tockwell
