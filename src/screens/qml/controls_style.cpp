// SPDX-License-Identifier: MIT
#include "screens/qml/controls_style.h"

#include <QQuickStyle>

namespace tockwell {

// Sets the Material style; call it before QML loads Qt Quick Controls.
void selectControlsStyle() {
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

}  // namespace tockwell
