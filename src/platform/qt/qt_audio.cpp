// SPDX-License-Identifier: MIT
#include "platform/qt/qt_audio.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMetaObject>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace tockwell {
namespace {

// How long a sound may take to start playing (file loading and opening the audio
// output) before the request counts as failed, in milliseconds.
constexpr int kStartTimeoutMs = 5000;
// How long a sound may play before it is stopped, in milliseconds. The bell lasts
// about a second; this bounds a playback whose end is never reported, so the player
// always comes back with a completion event.
constexpr int kLongestPlaybackMs = 30000;

}  // namespace

class QtAudioService::Listeners {
public:
    int add(std::function<void(const std::string&)> listener) {
        listeners_.emplace(nextId_, std::move(listener));
        return nextId_++;
    }
    void remove(int id) { listeners_.erase(id); }

    void notify(const std::string& playerId) {
        // A listener may unsubscribe itself or others while being told.
        const auto snapshot = listeners_;
        for (const auto& [id, listener] : snapshot) {
            if (listeners_.count(id) != 0) listener(playerId);
        }
    }

private:
    std::map<int, std::function<void(const std::string&)>> listeners_;
    int nextId_ = 0;
};

namespace {

class QtAudioPlayer : public AudioPlayer {
public:
    QtAudioPlayer(std::string playerId, QString assetsFolder,
                  std::weak_ptr<QtAudioService::Listeners> listeners)
        : playerId_(std::move(playerId)),
          assetsFolder_(std::move(assetsFolder)),
          listeners_(std::move(listeners)),
          effect_(std::make_unique<QSoundEffect>()) {
        startTimeout_.setSingleShot(true);
        startTimeout_.setInterval(kStartTimeoutMs);
        QObject::connect(&startTimeout_, &QTimer::timeout, effect_.get(), [this] {
            effect_->stop();
            answerStart("the sound did not start within 5 seconds");
        });
        playbackLimit_.setSingleShot(true);
        playbackLimit_.setInterval(kLongestPlaybackMs);
        QObject::connect(&playbackLimit_, &QTimer::timeout, effect_.get(),
                         [this] { effect_->stop(); });

        QObject::connect(effect_.get(), &QSoundEffect::playingChanged, effect_.get(),
                         [this] { onPlayingChanged(); });
        QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(),
                         [this] { onStatusChanged(); });
    }

    ~QtAudioPlayer() override { dispose(); }

    const std::string& playerId() const override { return playerId_; }

    void play(std::string_view assetName, Completion started) override {
        if (!effect_) {
            started("the player was released");
            return;
        }
        const QString path = assetsFolder_ + QStringLiteral("/assets/") +
                             QString::fromUtf8(assetName.data(), qsizetype(assetName.size()));
        if (!QFileInfo::exists(path)) {
            answerLater(std::move(started), "no sound asset " + path.toStdString());
            return;
        }
        if (QMediaDevices::audioOutputs().isEmpty()) {
            answerLater(std::move(started), "no audio output device");
            return;
        }
        // A request that still waits for its start is answered first, so every
        // request gets exactly one answer.
        answerStart("replaced by a newer request");
        pendingStart_ = std::move(started);
        if (effect_->isPlaying()) effect_->stop();
        const QUrl source = QUrl::fromLocalFile(path);
        if (effect_->source() != source) effect_->setSource(source);
        // Before the file is loaded this only asks for playback; it starts (and
        // playingChanged follows) once the status is Ready.
        effect_->play();
        startTimeout_.start();
        if (effect_->status() == QSoundEffect::Error) onStatusChanged();
    }

    void dispose() override {
        if (!effect_) return;
        // Stopping emits playingChanged; no event may come from a released player.
        QObject::disconnect(effect_.get(), nullptr, nullptr, nullptr);
        startTimeout_.stop();
        playbackLimit_.stop();
        effect_->stop();
        effect_.reset();
        if (pendingStart_) std::exchange(pendingStart_, {})("the player was released");
    }

private:
    void onPlayingChanged() {
        if (effect_->isPlaying()) {
            wasPlaying_ = true;
            playbackLimit_.start();
            answerStart(std::nullopt);
            return;
        }
        playbackLimit_.stop();
        if (std::exchange(wasPlaying_, false)) {
            if (auto listeners = listeners_.lock()) listeners->notify(playerId_);
        }
    }

    void onStatusChanged() {
        if (effect_->status() != QSoundEffect::Error) return;
        answerStart("the sound cannot be played (" + effect_->source().toString().toStdString() +
                    ")");
    }

    void answerStart(const std::optional<std::string>& error) {
        startTimeout_.stop();
        if (pendingStart_) std::exchange(pendingStart_, {})(error);
    }

    // Answers on the next turn of the event loop, as the interface promises, unless
    // the player is released first.
    void answerLater(Completion started, std::string error) {
        QMetaObject::invokeMethod(
            effect_.get(),
            [started = std::move(started), error = std::move(error)] { started(error); },
            Qt::QueuedConnection);
    }

    std::string playerId_;
    QString assetsFolder_;
    std::weak_ptr<QtAudioService::Listeners> listeners_;
    QTimer startTimeout_;
    QTimer playbackLimit_;
    std::unique_ptr<QSoundEffect> effect_;
    Completion pendingStart_;
    bool wasPlaying_ = false;
};

}  // namespace

QtAudioService::QtAudioService(QString assetsFolder)
    : assetsFolder_(std::move(assetsFolder)), listeners_(std::make_shared<Listeners>()) {}

QtAudioService::~QtAudioService() = default;

std::unique_ptr<AudioPlayer> QtAudioService::createPlayer(std::string playerId) {
    return std::make_unique<QtAudioPlayer>(std::move(playerId), assetsFolder_, listeners_);
}

Subscription QtAudioService::onPlayerCompleted(
    std::function<void(const std::string& playerId)> listener) {
    const int id = listeners_->add(std::move(listener));
    return Subscription([weak = std::weak_ptr<Listeners>(listeners_), id] {
        if (auto listeners = weak.lock()) listeners->remove(id);
    });
}

}  // namespace tockwell
