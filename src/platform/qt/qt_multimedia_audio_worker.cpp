// SPDX-License-Identifier: MIT
// The audio module (data/audio.so): the audio worker on Qt Multimedia, one QSoundEffect
// for each player, which plays short uncompressed sounds such as the bell with little
// latency.
#include <map>
#include <memory>
#include <utility>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMetaObject>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "platform/qt/qt_audio_worker.h"

namespace tockwell {
namespace {

// How long a sound may play before it is stopped, in milliseconds. The bell lasts
// about a second; this bounds a playback whose end is never reported, so the player
// always comes back with a completion event.
constexpr int kLongestPlaybackMs = 30000;

class MultimediaAudioWorker final : public AudioWorker {
public:
    explicit MultimediaAudioWorker(Events events) : events_(std::move(events)) {}
    ~MultimediaAudioWorker() override { releaseAll(); }

    void play(int player, std::uint64_t request, const QString& path,
              QDeadlineTimer deadline) override;
    void release(int player) override;
    void releaseAll() override;

private:
    struct Sound;
    Sound& soundOf(int player);
    void onPlayingChanged(int player);
    void onStatusChanged(int player);

    Events events_;
    std::map<int, std::unique_ptr<Sound>> sounds_;
};

struct MultimediaAudioWorker::Sound {
    std::unique_ptr<QSoundEffect> effect;
    QTimer playbackLimit;
    std::optional<std::uint64_t> pendingRequest;  // waits for its start
    QDeadlineTimer deadline;
    bool wasPlaying = false;
};

MultimediaAudioWorker::Sound& MultimediaAudioWorker::soundOf(int player) {
    auto& slot = sounds_[player];
    if (slot) return *slot;
    slot = std::make_unique<Sound>();
    Sound& sound = *slot;
    sound.effect = std::make_unique<QSoundEffect>();
    sound.playbackLimit.setSingleShot(true);
    sound.playbackLimit.setInterval(kLongestPlaybackMs);
    QObject::connect(&sound.playbackLimit, &QTimer::timeout, sound.effect.get(),
                     [effect = sound.effect.get()] { effect->stop(); });
    QObject::connect(sound.effect.get(), &QSoundEffect::playingChanged, this,
                     [this, player] { onPlayingChanged(player); });
    QObject::connect(sound.effect.get(), &QSoundEffect::statusChanged, this,
                     [this, player] { onStatusChanged(player); });
    return sound;
}

void MultimediaAudioWorker::play(int player, std::uint64_t request, const QString& path,
                                 QDeadlineTimer deadline) {
    if (deadline.hasExpired()) {
        events_.started(player, request, "the sound output took too long to take the request");
        return;
    }
    // The first call into Qt Multimedia connects to the sound server: this is where a
    // server that never answers holds the thread.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        events_.started(player, request, "no audio output device");
        return;
    }
    Sound& sound = soundOf(player);
    // A request that still waits for its start is answered first, so every request
    // gets exactly one answer.
    if (const auto replaced = std::exchange(sound.pendingRequest, std::nullopt)) {
        events_.started(player, *replaced, "replaced by a newer request");
    }
    if (sound.effect->isPlaying()) sound.effect->stop();
    sound.pendingRequest = request;
    sound.deadline = deadline;
    const QUrl source = QUrl::fromLocalFile(path);
    if (sound.effect->source() != source) sound.effect->setSource(source);
    // Before the file is loaded this only asks for playback; it starts (and
    // playingChanged follows) once the status is Ready.
    sound.effect->play();
    if (sound.effect->status() == QSoundEffect::Error) onStatusChanged(player);
}

void MultimediaAudioWorker::release(int player) {
    const auto found = sounds_.find(player);
    if (found == sounds_.end()) return;
    Sound& sound = *found->second;
    // Stopping emits playingChanged; no event may come from a released player.
    QObject::disconnect(sound.effect.get(), nullptr, this, nullptr);
    sound.playbackLimit.stop();
    sound.effect->stop();
    sounds_.erase(found);
}

void MultimediaAudioWorker::releaseAll() {
    while (!sounds_.empty()) release(sounds_.begin()->first);
}

void MultimediaAudioWorker::onPlayingChanged(int player) {
    const auto found = sounds_.find(player);
    if (found == sounds_.end()) return;
    Sound& sound = *found->second;
    if (sound.effect->isPlaying()) {
        const auto request = std::exchange(sound.pendingRequest, std::nullopt);
        if (request && sound.deadline.hasExpired()) {
            // Too late: the request was answered as failed, and a late bell would
            // mislead. Stopped without a completion event.
            sound.wasPlaying = false;
            sound.effect->stop();
            return;
        }
        sound.wasPlaying = true;
        sound.playbackLimit.start();
        if (request) events_.started(player, *request, std::nullopt);
        return;
    }
    sound.playbackLimit.stop();
    if (std::exchange(sound.wasPlaying, false)) events_.completed(player);
}

void MultimediaAudioWorker::onStatusChanged(int player) {
    const auto found = sounds_.find(player);
    if (found == sounds_.end()) return;
    Sound& sound = *found->second;
    if (sound.effect->status() != QSoundEffect::Error) return;
    if (const auto request = std::exchange(sound.pendingRequest, std::nullopt)) {
        events_.started(
            player, *request,
            "the sound cannot be played (" + sound.effect->source().toString().toStdString() + ")");
    }
}

}  // namespace
}  // namespace tockwell

extern "C" Q_DECL_EXPORT tockwell::AudioWorker* tockwell_audio_create_worker(
    tockwell::AudioWorker::Events events) {
    return new tockwell::MultimediaAudioWorker(std::move(events));
}
