// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include <QString>

#include "remote/server_options.h"

class QCommandLineParser;

namespace tockwell::remote {

// The remote view's part of the command line.
struct RemoteOptions {
    bool switchOn = false;  // --remote: on from the start, links printed on stdout
    ServerOptions server;   // --remote-bind ADDRESS, --remote-port N
};

// Adds --remote, --remote-port N and --remote-bind ADDRESS to `parser`.
void addRemoteOptions(QCommandLineParser& parser);

// Reads them from a parser that has parsed the arguments. A port that is not a
// number from 1 to 65535 gives nothing and a sentence for the user in `error`.
std::optional<RemoteOptions> readRemoteOptions(const QCommandLineParser& parser, QString* error);

}  // namespace tockwell::remote
