// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "fleet/qt/mqtt_client.h"
#include "fleet/room_state.h"
#include "remote/remote_home.h"

namespace tockwell::fleet {

// A room in the conference fleet: publishes the room's state document (retained) on
// every change, at most once a second, and again every heartbeat, with its talks in a
// retained message of their own, sent when they change (and on each connect) before the
// state that names them; marks the room online
// (retained; the client's last will and goodbye mark it offline); and takes the board's
// commands from the room's own command topic through the app's one command path, as
// the fleet link (cards only) or, where the room allows it, the fleet control link.
// The app is seen through the same RemoteHome the remote view uses. Qt thread only.
class RoomLink : public QObject {
    Q_OBJECT

public:
    struct Options {
        std::string conference{};
        std::string roomName{};  // as people read it; the topics use roomId(roomName)
        bool allowControl = false;
        std::string appVersion{};
        // Between two state messages, less a twentieth (see onUpdate).
        std::chrono::milliseconds shortestGap{1000};
        std::chrono::milliseconds heartbeat{30000};   // a state message at least this often
        // The wall clock, Unix milliseconds (the time each message is sent, the card's times).
        std::function<std::int64_t()> now{};
    };

    // `client` is made with this room's last will (see willFor) and not started yet.
    RoomLink(remote::RemoteHome& home, MqttClient& client, Options options,
             QObject* parent = nullptr);
    ~RoomLink() override;

    // The last will a room's client leaves with the broker: its online topic, "offline".
    static void willFor(MqttClient::Options& client, const std::string& conference,
                        const std::string& roomName);

    const std::string& roomId() const { return roomId_; }
    // The state as last published (or about to be).
    const RoomState& published() const { return published_; }

private:
    void onUpdate();
    void publishState(bool force);
    void onConnected();
    void onMessage(const QString& topic, const QByteArray& payload);
    RoomState currentState();

    remote::RemoteHome& home_;
    MqttClient& client_;
    Options options_;
    std::string roomId_;
    std::string stateTopic_, talksTopic_, onlineTopic_, commandTopic_, ackTopic_;
    RoomState published_;
    bool publishedOnce_ = false;
    std::uint64_t seq_ = 0;
    RoomTalks publishedTalks_;  // its seq counts the changes of the talks; 0: none sent yet
    QElapsedTimer sinceLast_;
    QTimer gapTimer_;
    QTimer heartbeatTimer_;
    // The card as last seen, and when (Unix seconds) it was shown and seen.
    std::string cardStatus_ = "none";
    std::string cardText_;
    std::int64_t cardShownAt_ = 0;
    std::int64_t cardSeenAt_ = 0;
};

}  // namespace tockwell::fleet
