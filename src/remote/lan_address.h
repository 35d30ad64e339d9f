// SPDX-License-Identifier: MIT
#pragma once

#include <QHostAddress>
#include <QList>

namespace tockwell::remote {

// The address for the links when the server listens on every interface: the first
// private IPv4 address (10/8, 172.16/12, 192.168/16) of an interface that is up,
// else any non-loopback IPv4 address, else 127.0.0.1.
QHostAddress linkAddressForAnyInterface();

// Every IPv4 address of this machine's interfaces, loopback included: where a
// server that listens on all of them can be reached.
QList<QHostAddress> localIpv4Addresses();

}  // namespace tockwell::remote
