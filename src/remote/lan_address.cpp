// SPDX-License-Identifier: MIT
#include "remote/lan_address.h"

#include <QNetworkInterface>

namespace tockwell::remote {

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
            if (address.isPrivateUse()) return address;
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
