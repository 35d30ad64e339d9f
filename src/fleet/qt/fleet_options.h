// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include <QString>

#include "fleet/fleet_choice.h"
#include "fleet/fleet_credentials.h"
#include "fleet/fleet_form.h"
#include "fleet/fleet_topics.h"

class QCommandLineParser;

namespace tockwell::fleet {

// The conference fleet's part of the command line (also what fleet.json remembers,
// without the credentials, which only their file holds).
struct FleetOptions {
    std::optional<FleetAddress> address;          // --fleet mqtt[s]://HOST[:PORT]/CONFERENCE
    QString caFile;                               // --fleet-ca FILE (TLS only)
    QString credentialsFile;                      // --fleet-credentials FILE
    std::optional<FleetCredentials> credentials;  // read from that file
    QString room;                                 // --fleet-room NAME; empty: the programme's room
    bool allowControl = false;                    // --fleet-allow-control
    // --board mqtt[s]://HOST[:PORT]/CONFERENCE: the organisers' board of the fleet at
    // `address` instead of a room (with --fleet-ca and --fleet-credentials, not the room's
    // options).
    bool board = false;
};

// Adds --fleet, --fleet-ca, --fleet-credentials, --fleet-room, --fleet-allow-control and
// --board.
void addFleetOptions(QCommandLineParser& parser);

// Reads them from a parser that has parsed the arguments, the credentials from their
// file. Nothing, and a sentence for the user in `error`, for a bad address, an option
// that needs --fleet without it, --fleet-ca without TLS or a file that cannot be read,
// and a credentials file that others may read or that is not two lines.
std::optional<FleetOptions> readFleetOptions(const QCommandLineParser& parser, QString* error);

// A room's fleet joined from its screen (or remembered in fleet.json), as the command
// line would have given it.
FleetOptions fleetOptionsOf(const FleetJoin& join);
// The room's fleet of the command line as the fleet panel's form shows it.
FleetChoice fleetChoiceOf(const FleetOptions& options);

}  // namespace tockwell::fleet
