// SPDX-License-Identifier: MIT
#include "remote/remote_options.h"

#include <QCommandLineParser>

namespace tockwell::remote {
namespace {

// Registers the remote view's command line options and turns their parsed values into a
// RemoteOptions. Both functions share these names, and the parser must process the arguments
// between the two calls.
const QString kRemote = QStringLiteral("remote");
const QString kPort = QStringLiteral("remote-port");
const QString kBind = QStringLiteral("remote-bind");

}  // namespace

void addRemoteOptions(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(
        kRemote,
        QStringLiteral("Switch the remote view on and print its view and control links.")));
    // The default goes in as text, so without the option readRemoteOptions still gets a valid
    // number.
    parser.addOption(QCommandLineOption(
        kPort, QStringLiteral("Port of the remote view (default %1).").arg(kDefaultPort),
        QStringLiteral("N"), QString::number(kDefaultPort)));
    parser.addOption(QCommandLineOption(
        kBind,
        QStringLiteral("Serve the remote view on this IP address only (default: every "
                       "local network interface)."),
        QStringLiteral("ADDRESS")));
}

std::optional<RemoteOptions> readRemoteOptions(const QCommandLineParser& parser, QString* error) {
    RemoteOptions options;
    options.switchOn = parser.isSet(kRemote);
    // Empty when the option is absent; the address is not validated here.
    options.server.bindAddress = parser.value(kBind).trimmed();
    bool isNumber = false;
    const uint port = parser.value(kPort).toUInt(&isNumber);
    // Checked before narrowing to 16 bits, where 65537 would wrap to 1. A bad port fails even
    // without --remote.
    if (!isNumber || port < 1 || port > 65535) {
        if (error) {
            *error = QStringLiteral("--remote-port: \"%1\" is not a port number from 1 to 65535.")
                         .arg(parser.value(kPort));
        }
        return std::nullopt;
    }
    options.server.port = static_cast<quint16>(port);
    return options;
}

}  // namespace tockwell::remote
