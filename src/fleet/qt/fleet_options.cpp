// SPDX-License-Identifier: MIT
#include "fleet/qt/fleet_options.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace tockwell::fleet {
namespace {

// Defines the fleet's command line options, reads and cross-checks them, and converts between the
// forms a fleet choice takes. addFleetOptions must run before the parser processes the arguments,
// and readFleetOptions after. Reading first rules out combinations that exclude each other, then
// parses the address, and then looks at the files, stopping at the first problem with one sentence
// for the user. The two converters at the end copy fields without checking them again.
const QString kFleet = QStringLiteral("fleet");
const QString kCa = QStringLiteral("fleet-ca");
const QString kCredentials = QStringLiteral("fleet-credentials");
const QString kRoom = QStringLiteral("fleet-room");
const QString kAllowControl = QStringLiteral("fleet-allow-control");
const QString kBoard = QStringLiteral("board");

// Lets a check report and leave in one statement; a caller that wants no text may pass a null
// `error`.
std::optional<FleetOptions> refuse(QString* error, const QString& text) {
    if (error) *error = text;
    return std::nullopt;
}

}  // namespace

void addFleetOptions(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(
        kFleet,
        QStringLiteral("Join a conference fleet: report this room to the organisers' board "
                       "through an MQTT broker (mqtts:// for TLS)."),
        QStringLiteral("mqtt[s]://HOST[:PORT]/CONFERENCE")));
    parser.addOption(QCommandLineOption(
        kCa, QStringLiteral("The CA certificates that sign the broker's (default: the system's)."),
        QStringLiteral("FILE")));
    parser.addOption(QCommandLineOption(
        kCredentials,
        QStringLiteral("The fleet's user name and password: a file of two lines that only its "
                       "owner may read."),
        QStringLiteral("FILE")));
    parser.addOption(QCommandLineOption(
        kRoom, QStringLiteral("This room's name in the fleet (default: the programme's room)."),
        QStringLiteral("NAME")));
    parser.addOption(QCommandLineOption(
        kAllowControl,
        QStringLiteral("Let the board start and stop the timer and add minutes, not only "
                       "send cards.")));
    parser.addOption(QCommandLineOption(
        kBoard,
        QStringLiteral("Open the organisers' board of a conference fleet instead of the timer: "
                       "every room's state through the MQTT broker."),
        QStringLiteral("mqtt[s]://HOST[:PORT]/CONFERENCE")));
}

std::optional<FleetOptions> readFleetOptions(const QCommandLineParser& parser, QString* error) {
    FleetOptions options;
    // QCommandLineParser::value returns the last of several values, so without this check an
    // earlier one would be dropped silently. The flag --fleet-allow-control is not in the list:
    // giving it twice means the same as once.
    for (const QString& name : {kFleet, kCa, kCredentials, kRoom, kBoard}) {
        if (parser.values(name).size() > 1) {
            return refuse(error, QStringLiteral("--%1 is given more than once").arg(name));
        }
    }
    // The board reads the same broker's address and takes the same CA and credentials.
    const bool board = parser.isSet(kBoard);
    if (board) {
        if (parser.isSet(kFleet)) {
            return refuse(error, QStringLiteral("--board and --fleet exclude each other."));
        }
        for (const QString& name : {kRoom, kAllowControl}) {
            if (parser.isSet(name)) {
                return refuse(error, QStringLiteral("--%1 is a room's option, not the board's.")
                                         .arg(name));
            }
        }
    }
    const QString addressOption = board ? kBoard : kFleet;
    // With --board set its own option is the address, so this branch is reached just when neither
    // --board nor --fleet was given. That is why the message can name --fleet.
    if (!parser.isSet(addressOption)) {
        for (const QString& name : {kCa, kCredentials, kRoom, kAllowControl}) {
            if (parser.isSet(name)) {
                return refuse(error, QStringLiteral("--%1 needs --fleet.").arg(name));
            }
        }
        // No fleet at all is a valid result: the options come back with an empty `address`, unlike
        // the nullopt of a refusal.
        return options;
    }
    const FleetAddressParse address =
        parseFleetAddress(parser.value(addressOption).toStdString());
    if (!address.address) {
        return refuse(error, QStringLiteral("--%1: %2.")
                                 .arg(addressOption, QString::fromStdString(address.error)));
    }
    options.address = address.address;
    options.board = board;
    if (parser.isSet(kCa)) {
        options.caFile = parser.value(kCa);
        if (!options.address->tls) {
            return refuse(error, QStringLiteral("--fleet-ca needs an mqtts:// address."));
        }
        const QFileInfo ca(options.caFile);
        // isFile also turns down a directory, which could be readable.
        if (!ca.isFile() || !ca.isReadable()) {
            return refuse(error, QStringLiteral("--fleet-ca: cannot read %1.").arg(options.caFile));
        }
    }
    if (parser.isSet(kCredentials)) {
        options.credentialsFile = parser.value(kCredentials);
        // The file is read here, so a bad one is reported at start-up. Both the path and what was
        // read are kept, because fleetChoiceOf passes on the path alone.
        const FleetCredentialsRead read =
            readFleetCredentials(options.credentialsFile.toStdString());
        if (!read.credentials) {
            return refuse(
                error,
                QStringLiteral("--fleet-credentials: %1.").arg(QString::fromStdString(read.error)));
        }
        options.credentials = read.credentials;
    }
    if (parser.isSet(kRoom)) {
        options.room = parser.value(kRoom).trimmed();
        // An empty `room` stands for the programme's room, so a blank --fleet-room would otherwise
        // be taken as if the option had not been given.
        if (options.room.isEmpty()) {
            return refuse(error, QStringLiteral("--fleet-room: the room's name is empty."));
        }
    }
    options.allowControl = parser.isSet(kAllowControl);
    return options;
}

// `board` keeps its default of false, as a join is a room's. The credentials come along as already
// read, so the file is not opened again.
FleetOptions fleetOptionsOf(const FleetJoin& join) {
    FleetOptions options;
    options.address = join.address;
    options.caFile = QString::fromStdString(join.caFile);
    options.credentialsFile = QString::fromStdString(join.credentialsFile);
    options.credentials = join.credentials;
    options.room = QString::fromStdString(join.room);
    options.allowControl = join.allowControl;
    return options;
}

FleetChoice fleetChoiceOf(const FleetOptions& options) {
    return FleetChoice{
        .address = options.address ? fleetAddressText(*options.address) : std::string(),
        .room = options.room.toStdString(),
        .caFile = options.caFile.toStdString(),
        .credentialsFile = options.credentialsFile.toStdString(),
        .allowControl = options.allowControl,
        .joined = options.address.has_value(),
    };
}

}  // namespace tockwell::fleet
