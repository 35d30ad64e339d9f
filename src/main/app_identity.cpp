// SPDX-License-Identifier: MIT
#include "main/app_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QWindow>

namespace tockwell {

void applyAppIdentity(QWindow& window) {
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tockwell"));
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopId));
    QIcon icon;
    for (const int size : {32, 48, 128, 256}) {
        icon.addFile(QStringLiteral(":/tockwell/app_icon_%1.png").arg(size), QSize(size, size));
    }
    QGuiApplication::setWindowIcon(icon);
    window.setIcon(icon);
}

}  // namespace tockwell
