// SPDX-License-Identifier: MIT
#include "main/app_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QWindow>

#include "identity/tockwell_identity.h"

namespace tockwell {

// Gives the desktop one name, one desktop entry and one icon set, on the application as a whole
// and on the given window.
void applyAppIdentity(QWindow& window) {
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(identity::kDisplayName));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(identity::kDesktopId));
    QIcon icon;
    for (const int size : {32, 48, 128, 256}) {
        // With size 32 this adds :/tockwell/app_icon_32.png; holding four sizes, the icon lets Qt
        // choose a close match for each place.
        icon.addFile(QStringLiteral(":/tockwell/app_icon_%1.png").arg(size), QSize(size, size));
    }
    QGuiApplication::setWindowIcon(icon);
    window.setIcon(icon);
}

}  // namespace tockwell
