// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

namespace tockwell::remote {

// The default port of the remote view.
inline constexpr quint16 kDefaultPort = 8731;

// Where the remote server listens.
struct ServerOptions {
    // An IP address to listen on; empty: every IPv4 interface (the LAN and loopback).
    QString bindAddress;
    quint16 port = kDefaultPort;
};

}  // namespace tockwell::remote
