// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace tockwell {

// The size-dependent lengths of the screens, for QML (`Metrics` in the Tockwell
// module). All lengths are logical pixels; `width` and `height` are the size of the
// app's view. The figures come from the layout library, so QML holds no formula of
// its own.
class ScreenMetrics : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Metrics)
    QML_SINGLETON

public:
    using QObject::QObject;

    // The scale that sizes icons, texts and gaps; `factor` is 1.0 for the action
    // bar, 1.25 for the body and 2.0 for the start button.
    Q_INVOKABLE static double dynamicScale(double width, double height, double factor = 1.0);
    // The box of the phase header.
    Q_INVOKABLE static double headerWidth(double width, double height);
    Q_INVOKABLE static double headerHeight(double width, double height);
    // Below 400 x 300 the page does not fit and the screen shows only a hint to
    // enlarge the window. A size that is not a number never counts as small.
    Q_INVOKABLE static bool tooSmallForPage(double width, double height);
    // The enlarge hint's icon is this wide and high; it is drawn only when the shorter
    // side has room for it.
    Q_PROPERTY(double enlargeHintSize READ enlargeHintSize CONSTANT)
    static constexpr double enlargeHintSize() { return 70; }
    Q_INVOKABLE static bool roomForEnlargeHint(double width, double height);
    // The smallest side of a button that is tapped: the Material style's touch target.
    Q_PROPERTY(double touchTarget READ touchTarget CONSTANT)
    static constexpr double touchTarget() { return 48; }
    // The picture-in-picture view's unit: the inset around its clock.
    Q_INVOKABLE static double pipInset(double width, double height);
};

}  // namespace tockwell
