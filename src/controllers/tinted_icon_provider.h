// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QQuickImageProvider>
#include <QUrl>

namespace tockwell {

// Draws one of the module's SVG icons at the requested size in one colour: the icon's
// shape filled with the colour (source-in), as a tinted control icon is drawn, with
// plain Qt Quick only. Only files in the app's resources are read.
class TintedIconProvider : public QQuickImageProvider {
public:
    TintedIconProvider();

    // `id` is "<aarrggbb>/<the icon's qrc URL>".
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// `TintedIcons` in the Tockwell module: names a tinted icon for an Image. Naming one
// installs the image provider in the singleton's engine first, so every engine that
// shows an icon (the app's, the screen tests') has it without any set-up of its own.
class TintedIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "image://tintedicon/<aarrggbb>/<source>"; `source` must be resolved already. A
    // member, not static: a call then goes through the singleton and its engine.
    Q_INVOKABLE QUrl url(const QUrl& source, const QColor& color) const;
};

}  // namespace tockwell
