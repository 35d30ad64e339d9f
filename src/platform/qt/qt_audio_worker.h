// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

namespace tockwell {

// Where the audio worker's answers go: queued calls to an object of the UI thread,
// which the UI side closes before that object goes. Any thread may post; after
// close() returns nothing more is delivered.
class AudioReplyChannel {
public:
    explicit AudioReplyChannel(QObject* receiver) : receiver_(receiver) {}

    void post(std::function<void()> reply);
    void close();

private:
    std::mutex mutex_;
    QObject* receiver_;
};

// The Qt Multimedia side of the audio service, on the worker thread it lives on: it
// plays each player's sound by the player's serial number. Its calls may block for as
// long as the sound server takes to answer; it reports through `Events`, which the
// service makes to post to the UI thread. The implementation is in the audio module
// (data/audio.so, qt_multimedia_audio_worker.cpp), which the service loads on its
// worker thread when the first sound is played, so Qt Multimedia and the sound
// server's libraries cost neither start-up time nor memory before then.
class AudioWorker : public QObject {
public:
    struct Events {
        // A play request started playing, or failed to (with the reason).
        std::function<void(int player, std::uint64_t request, std::optional<std::string> error)>
            started;
        // A player's sound played to its end (or was stopped).
        std::function<void(int player)> completed;
    };

    // Plays the sound file at `path` from its start on the player's effect. A sound that
    // would start after `deadline` is stopped instead: its request has been answered
    // as failed already.
    virtual void play(int player, std::uint64_t request, const QString& path,
                      QDeadlineTimer deadline) = 0;
    // Drops the player's effect; no event for it follows.
    virtual void release(int player) = 0;
    virtual void releaseAll() = 0;
};

}  // namespace tockwell

// The audio module's one entry: a new worker that reports through `events`, made on the
// calling thread, which it then lives on. The caller owns the result.
#define TOCKWELL_AUDIO_ENTRY "tockwell_audio_create_worker"
extern "C" {
typedef tockwell::AudioWorker* (*TockwellAudioCreateWorker)(tockwell::AudioWorker::Events events);
}
