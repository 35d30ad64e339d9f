// SPDX-License-Identifier: MIT
#include "remote/lan_address.h"

#include <QNetworkInterface>

namespace tockwell::remote {
namespace {

// 10/8, 172.16/12 and 192.168/16: the addresses of home and office networks.
bool isPrivateIpv4(const QHostAddress& address) {
    // The address as one number with the first octet on top, so each shift leaves just the network
    // prefix. For 172.16/12 that is 12 bits: 172.20.x.x gives 172 and the high half of 20, which
    // is 1, and matches; 172.32.x.x gives 2 and does not.
    const quint32 ip = address.toIPv4Address();
    return (ip >> 24) == 10 || (ip >> 20) == ((172U << 4) | 1U) ||
           (ip >> 16) == ((192U << 8) | 168U);
}

}  // namespace

QHostAddress linkAddressForAnyInterface() {
    QHostAddress fallback;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol) continue;
            // A private address ends the search at once, even when a fallback was found on an
            // earlier interface.
            if (isPrivateIpv4(address)) return address;
            // Only the first other address is kept, and link-local ones are passed over.
            if (fallback.isNull() && !address.isLinkLocal()) fallback = address;
        }
    }
    return fallback.isNull() ? QHostAddress(QHostAddress::LocalHost) : fallback;
}

QList<QHostAddress> localIpv4Addresses() {
    QList<QHostAddress> addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) addresses.append(address);
    }
    return addresses;
}

}  // namespace tockwell::remote
