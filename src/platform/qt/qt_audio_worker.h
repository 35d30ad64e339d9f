// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

class QSoundEffect;
class QTimer;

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

// The Qt Multimedia side of the audio service, on the worker thread it lives on: one
// QSoundEffect for each player, by the player's serial number. Its calls may block
// for as long as the sound server takes to answer; it reports through `Events`, which
// the service makes to post to the UI thread.
class AudioWorker : public QObject {
public:
    struct Events {
        // A play request started playing, or failed to (with the reason).
        std::function<void(int player, std::uint64_t request, std::optional<std::string> error)>
            started;
        // A player's sound played to its end (or was stopped).
        std::function<void(int player)> completed;
    };

    explicit AudioWorker(Events events);
    ~AudioWorker() override;

    // Plays the sound file at `path` from its start on the player's effect. A sound that
    // would start after `deadline` is stopped instead: its request has been answered
    // as failed already.
    void play(int player, std::uint64_t request, const QString& path, QDeadlineTimer deadline);
    // Drops the player's effect; no event for it follows.
    void release(int player);
    void releaseAll();

private:
    struct Sound;
    Sound& soundOf(int player);
    void onPlayingChanged(int player);
    void onStatusChanged(int player);

    Events events_;
    std::map<int, std::unique_ptr<Sound>> sounds_;
};

}  // namespace tockwell
