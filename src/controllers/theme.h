// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

#include "state/colors.h"
#include "state/typeface.h"

namespace tockwell {

// The colours the screens set themselves (`Theme` in the Tockwell module), from
// state/colors.h, and the typeface. The drawer's controls take the rest from the
// Material style's default light theme.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor darkBackground READ darkBackground CONSTANT)
    Q_PROPERTY(QColor onDarkBackground READ onDarkBackground CONSTANT)
    Q_PROPERTY(QColor onPhase READ onPhase CONSTANT)
    Q_PROPERTY(QColor plainText READ plainText CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(int textPixelSize READ textPixelSize CONSTANT)
    Q_PROPERTY(QColor dimmedIcon READ dimmedIcon CONSTANT)
    Q_PROPERTY(QColor hoverTint READ hoverTint CONSTANT)
    Q_PROPERTY(QColor pressTint READ pressTint CONSTANT)
    Q_PROPERTY(QColor pressShade READ pressShade CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor keysOverlay READ keysOverlay CONSTANT)
    Q_PROPERTY(QColor boardAlarm READ boardAlarm CONSTANT)
    Q_PROPERTY(QColor boardAlarmText READ boardAlarmText CONSTANT)
    Q_PROPERTY(QColor boardMutedText READ boardMutedText CONSTANT)
    Q_PROPERTY(QColor boardCardSeen READ boardCardSeen CONSTANT)
    Q_PROPERTY(QColor boardCardWaiting READ boardCardWaiting CONSTANT)
    Q_PROPERTY(QColor boardOutline READ boardOutline CONSTANT)

public:
    using QObject::QObject;

    // fromRgba reads the constant as 0xAARRGGBB and keeps its alpha, where the QColor constructor
    // that takes a QRgb would drop it and make the colour opaque. So 0x80000000 gives black at
    // alpha 128 of 255, while a value with an empty top byte, such as 0x00FFFFFF, comes out fully
    // transparent. The other colour getters below convert in the same way.
    static QColor darkBackground() { return QColor::fromRgba(colors::kDarkBackground); }
    // The properties are CONSTANT and have no notify signal, so a QML binding keeps the value it
    // read first; a getter here must return the same colour for the whole run.
    static QColor onDarkBackground() { return QColor::fromRgba(colors::kOnDarkBackground); }
    static QColor onPhase() { return QColor::fromRgba(colors::kOnPhase); }
    static QColor plainText() { return QColor::fromRgba(colors::kPlainText); }
    // The texts that give no size of their own: the Material style's default text, so
    // plain texts and the drawer's controls read alike.
    static QString fontFamily() { return QString::fromLatin1(typeface::kFontFamily); }
    // In pixels, so it belongs with font.pixelSize and not font.pointSize. The number is set here,
    // not in state/typeface.h as the family is, so the two are changed in different places.
    static constexpr int textPixelSize() { return 14; }
    static QColor dimmedIcon() { return QColor::fromRgba(colors::kDimmedIcon); }
    // Static, like the other getters, so C++ can read a colour without the QML singleton, while
    // QML reaches it through the property of the same name; renaming one means changing its READ
    // entry too.
    static QColor hoverTint() { return QColor::fromRgba(colors::kHoverTint); }
    static QColor pressTint() { return QColor::fromRgba(colors::kPressTint); }
    static QColor pressShade() { return QColor::fromRgba(colors::kPressShade); }
    static QColor scrim() { return QColor::fromRgba(colors::kScrim); }
    static QColor keysOverlay() { return QColor::fromRgba(colors::kKeysOverlay); }
    static QColor boardAlarm() { return QColor::fromRgba(colors::kBoardAlarm); }
    static QColor boardAlarmText() { return QColor::fromRgba(colors::kBoardAlarmText); }
    static QColor boardMutedText() { return QColor::fromRgba(colors::kBoardMutedText); }
    static QColor boardCardSeen() { return QColor::fromRgba(colors::kBoardCardSeen); }
    static QColor boardCardWaiting() { return QColor::fromRgba(colors::kBoardCardWaiting); }
    static QColor boardOutline() { return QColor::fromRgba(colors::kBoardOutline); }
};

}  // namespace tockwell
