// SPDX-License-Identifier: MIT
#include "fleet/qt/room_fleet.h"

#include <cstdio>

#include "identity/tockwell_identity.h"

namespace tockwell::fleet {

namespace {

// Builds one room's fleet connection in the order its parts need: the options take the address,
// credentials and last will, the client is made from them, and the link is set on top of it.
// Changes of the client's status pass on as statusChanged, while its problems go through say to
// standard error, flushed after each line. Destruction runs the other way, link before client.
void say(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

}  // namespace

RoomFleet::RoomFleet(TockwellHomeState& home, commands::CommandDispatcher& commands,
                     cues::CueBoard* cues, const FleetOptions& options, const QString& roomName,
                     remote::HomeStateLink::DescribeProgramme describeProgramme, QObject* parent)
    : QObject(parent), home_(home, commands, cues) {
    home_.setProgramme(std::move(describeProgramme));
    const std::string name = roomName.toStdString();
    MqttClient::Options client;
    client.address = *options.address;
    client.credentials = options.credentials;
    client.caFile = options.caFile.toStdString();
    client.clientId = "tockwell-" + roomId(name);
    RoomLink::willFor(client, options.address->conference, name);
    client_ = std::make_unique<MqttClient>(std::move(client));
    link_ = std::make_unique<RoomLink>(
        home_, *client_,
        RoomLink::Options{.conference = options.address->conference,
                          .roomName = name,
                          .allowControl = options.allowControl,
                          .appVersion = std::string(identity::kVersion)});
    connect(client_.get(), &MqttClient::statusChanged, this, &RoomFleet::statusChanged);
    connect(client_.get(), &MqttClient::problem, this, &say);
    // Outside text (the room's name) stands in quotes; the id is ours.
    say(QStringLiteral("fleet: room \"%1\" joins %2 as %3")
            .arg(roomName, QString::fromStdString(fleetAddressText(*options.address)),
                 QString::fromStdString(link_->roomId())));
    // Starting comes last: by now the link has set the goodbye, asked for the command topic and
    // connected to the client's signals, so the first connected signal finds it listening.
    client_->start();
}

RoomFleet::~RoomFleet() {
    link_.reset();    // it listens to the home state and the client
    client_.reset();  // says goodbye ("offline") to the broker
}

}  // namespace tockwell::fleet
