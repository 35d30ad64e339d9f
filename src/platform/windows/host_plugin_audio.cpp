// SPDX-License-Identifier: MIT
#include "platform/windows/host_plugin_audio.h"

#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>

#include "platform/windows/host_audio_player.h"

namespace tockwell {
namespace {

// What the plugin's thread reports on: the player's id and the listeners, held until the
// report has reached the UI thread.
struct PendingSound {
    std::string playerId;
    std::weak_ptr<HostPluginAudioService::Listeners> listeners;
};

// On the plugin's thread: hands the ending to the UI thread (the application object's), where
// the listeners are called if the service still exists.
void soundEnded(void* userData, bool /*played*/) {
    std::unique_ptr<PendingSound> sound(static_cast<PendingSound*>(userData));
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    QMetaObject::invokeMethod(
        app,
        [sound = std::shared_ptr<PendingSound>(std::move(sound))] {
            const auto listeners = sound->listeners.lock();
            if (!listeners) return;
            listeners->notify(sound->playerId);
        },
        Qt::QueuedConnection);
}

class HostPluginAudioPlayer : public AudioPlayer {
public:
    HostPluginAudioPlayer(std::string playerId, QString assetsFolder,
                          std::weak_ptr<HostPluginAudioService::Listeners> listeners)
        : playerId_(std::move(playerId)),
          assetsFolder_(std::move(assetsFolder)),
          listeners_(std::move(listeners)) {}
    ~HostPluginAudioPlayer() override { dispose(); }

    const std::string& playerId() const override { return playerId_; }

    void play(std::string_view assetName, Completion started) override {
        std::optional<std::string> error;
        const QString path = assetsFolder_ + QStringLiteral("/assets/") +
                             QString::fromUtf8(assetName.data(), qsizetype(assetName.size()));
        if (released_) {
            error = "the player was released";
        } else if (!QFileInfo::exists(path)) {
            error = "no sound asset " + path.toStdString();
        } else {
            auto* sound = new PendingSound{playerId_, listeners_};
            if (!TockwellAudioPlayerPlayFileThen(path.toUtf8().constData(), soundEnded, sound)) {
                delete sound;
                error = "the host's audio player cannot play " + path.toStdString();
            }
        }
        // Answered on the next turn of the event loop, as the interface promises.
        QMetaObject::invokeMethod(
            &context_, [started = std::move(started), error] { started(error); },
            Qt::QueuedConnection);
    }

    void dispose() override { released_ = true; }

private:
    std::string playerId_;
    QString assetsFolder_;
    std::weak_ptr<HostPluginAudioService::Listeners> listeners_;
    QObject context_;
    bool released_ = false;
};

}  // namespace

HostPluginAudioService::HostPluginAudioService(QString assetsFolder)
    : assetsFolder_(std::move(assetsFolder)), listeners_(std::make_shared<Listeners>()) {}

// The sound that plays ends with the app.
HostPluginAudioService::~HostPluginAudioService() {
    TockwellAudioPlayerStop();
}

std::unique_ptr<AudioPlayer> HostPluginAudioService::createPlayer(std::string playerId) {
    return std::make_unique<HostPluginAudioPlayer>(std::move(playerId), assetsFolder_, listeners_);
}

Subscription HostPluginAudioService::onPlayerCompleted(
    std::function<void(const std::string& playerId)> listener) {
    const Listeners::Id id = listeners_->add(std::move(listener));
    return Subscription([weak = std::weak_ptr<Listeners>(listeners_), id] {
        if (auto listeners = weak.lock()) listeners->remove(id);
    });
}

}  // namespace tockwell
