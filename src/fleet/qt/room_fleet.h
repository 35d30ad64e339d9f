// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "commands/command_dispatcher.h"
#include "cues/cue_board.h"
#include "fleet/qt/fleet_options.h"
#include "fleet/qt/mqtt_client.h"
#include "fleet/qt/room_link.h"
#include "remote/home_state_link.h"
#include "timer/tockwell_home_state.h"

namespace tockwell::fleet {

// This room in a conference fleet, as the app holds it: the app's state seen as the
// remote view sees it (its own HomeStateLink, with the programme's part), the broker's
// client and the room's link. Problems go to standard error, each once, and the status
// ("fleet: connecting", "fleet: wrong user name or password") to the screen.
class RoomFleet : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)

public:
    // `options.address` is set; `roomName` is the name the room goes by in the fleet.
    RoomFleet(TockwellHomeState& home, commands::CommandDispatcher& commands, cues::CueBoard* cues,
              const FleetOptions& options, const QString& roomName,
              remote::HomeStateLink::DescribeProgramme describeProgramme,
              QObject* parent = nullptr);
    ~RoomFleet() override;

    QString statusText() const { return client_->statusText(); }

signals:
    void statusChanged();

private:
    remote::HomeStateLink home_;
    std::unique_ptr<MqttClient> client_;
    std::unique_ptr<RoomLink> link_;
};

}  // namespace tockwell::fleet
