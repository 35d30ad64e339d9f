// SPDX-License-Identifier: MIT
#include "fleet/qt/room_link.h"

#include <QDateTime>

#include "fleet/room_command.h"
#include "remote/state_message.h"

namespace tockwell::fleet {

RoomLink::RoomLink(remote::RemoteHome& home, MqttClient& client, Options options, QObject* parent)
    : QObject(parent), home_(home), client_(client), options_(std::move(options)) {
    if (!options_.now) options_.now = [] { return QDateTime::currentMSecsSinceEpoch(); };
    roomId_ = fleet::roomId(options_.roomName);
    stateTopic_ = roomTopic(options_.conference, roomId_, RoomTopic::State);
    talksTopic_ = roomTopic(options_.conference, roomId_, RoomTopic::Talks);
    onlineTopic_ = roomTopic(options_.conference, roomId_, RoomTopic::Online);
    commandTopic_ = roomTopic(options_.conference, roomId_, RoomTopic::Command);
    ackTopic_ = roomTopic(options_.conference, roomId_, RoomTopic::Ack);

    gapTimer_.setSingleShot(true);
    connect(&gapTimer_, &QTimer::timeout, this, [this] { publishState(false); });
    heartbeatTimer_.setInterval(static_cast<int>(options_.heartbeat.count()));
    connect(&heartbeatTimer_, &QTimer::timeout, this, [this] { publishState(true); });
    heartbeatTimer_.start();

    connect(&client_, &MqttClient::connected, this, &RoomLink::onConnected);
    connect(&client_, &MqttClient::messageReceived, this, &RoomLink::onMessage);
    client_.setGoodbye(onlineTopic_, std::string(kOffline));
    client_.subscribe(commandTopic_);
    home_.setUpdateListener([this] { onUpdate(); });
}

RoomLink::~RoomLink() {
    home_.setUpdateListener(nullptr);
}

void RoomLink::willFor(MqttClient::Options& client, const std::string& conference,
                       const std::string& roomName) {
    client.willTopic = roomTopic(conference, fleet::roomId(roomName), RoomTopic::Online);
    client.willPayload = std::string(kOffline);
}

RoomState RoomLink::currentState() {
    RoomState state = remote::roomState(home_.snapshot(), 0);
    state.room = options_.roomName;
    state.appVersion = options_.appVersion;
    // The card's times, as this room saw them change (the cue board keeps the time of
    // day for the screen; the board wants instants).
    const std::int64_t nowSeconds = options_.now() / 1000;
    if (state.cardStatus == "none") {
        cardShownAt_ = cardSeenAt_ = 0;
    } else {
        if (cardStatus_ == "none" || state.cardText != cardText_ ||
            (cardStatus_ == "seen" && state.cardStatus == "showing")) {
            cardShownAt_ = nowSeconds;
            cardSeenAt_ = 0;
        }
        if (state.cardStatus == "seen" && cardSeenAt_ == 0) cardSeenAt_ = nowSeconds;
    }
    cardStatus_ = state.cardStatus;
    cardText_ = state.cardText;
    state.cardShownAt = cardShownAt_;
    state.cardSeenAt = cardSeenAt_;
    return state;
}

void RoomLink::onUpdate() {
    if (gapTimer_.isActive()) return;  // the update goes out when the gap is over
    // The clock's tick comes a gap after the last one, give or take a millisecond: the
    // gap counts as over a little early, so the tick's update goes out with the tick, not
    // a moment later on a wake-up of its own (which would hold back every later tick's).
    const auto gap = options_.shortestGap.count() - options_.shortestGap.count() / 20;
    if (sinceLast_.isValid() && sinceLast_.elapsed() < gap) {
        gapTimer_.start(static_cast<int>(gap - sinceLast_.elapsed()));
        return;
    }
    publishState(false);
}

void RoomLink::publishState(bool force) {
    RoomState state = currentState();
    // The talks change once per talk: their own message goes out only then, before the
    // state that names it.
    RoomTalks talks = talksOf(state);
    talks.seq = publishedTalks_.seq;
    if (talks.seq == 0 || talks != publishedTalks_) {
        talks.seq = publishedTalks_.seq + 1;
        publishedTalks_ = std::move(talks);
        client_.publish(talksTopic_, roomTalksJson(publishedTalks_), true);
    }
    state.talksSeq = publishedTalks_.seq;
    // An update that changes nothing a board sees is not sent again (the heartbeat is).
    state.seq = published_.seq;
    state.sentAtMs = published_.sentAtMs;
    if (!force && publishedOnce_ && state == published_) return;
    state.seq = ++seq_;
    state.sentAtMs = options_.now();
    published_ = state;
    publishedOnce_ = true;
    sinceLast_.start();
    heartbeatTimer_.start();  // the next heartbeat counts from this message
    client_.publish(stateTopic_, roomStateJson(state, TalksIn::OwnMessage), true);
}

void RoomLink::onConnected() {
    client_.publish(onlineTopic_, std::string(kOnline), true);
    // Nothing is sent while not connected, and the broker may have lost what it kept.
    if (publishedTalks_.seq != 0)
        client_.publish(talksTopic_, roomTalksJson(publishedTalks_), true);
    publishState(true);
}

void RoomLink::onMessage(const QString& topic, const QByteArray& payload) {
    // Only the room's own command topic: a command for another room does nothing here.
    if (topic.toStdString() != commandTopic_) return;
    const RoomCommandParse parsed =
        parseRoomCommand(std::string_view(payload.constData(), payload.size()));
    RoomCommandAck ack;
    if (!parsed.command) {
        ack.reason = parsed.error;
    } else {
        ack.id = parsed.command->id;
        const commands::CommandOutcome outcome = home_.dispatch(
            parsed.command->request, options_.allowControl ? commands::Sender::FleetControlLink
                                                           : commands::Sender::FleetLink);
        ack.ok = outcome.done();
        if (!ack.ok) ack.reason = std::string(outcome.reason());
    }
    client_.publish(ackTopic_, roomCommandAckJson(ack), false);
}

}  // namespace tockwell::fleet
