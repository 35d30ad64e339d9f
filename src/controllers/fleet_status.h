// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace tockwell {

// What the screen says of this room's conference fleet while it is not connected
// ("fleet: connecting", "fleet: wrong user name or password"); empty while connected.
// Made by the app only when the room joins a fleet, so without one the screen is as
// before.
class FleetStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    using QObject::QObject;

    QString text() const { return text_; }
    void setText(const QString& text) {
        if (text == text_) return;
        text_ = text;
        emit changed();
    }

signals:
    void changed();

private:
    QString text_;
};

}  // namespace tockwell
