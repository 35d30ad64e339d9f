// SPDX-License-Identifier: MIT
#include "controllers/controls_style.h"

#include <QByteArray>

namespace tockwell {

void selectControlsStyle() {
    // Named through the environment, which the controls' module reads when it is first
    // imported: the app then needs no link to Qt Quick Controls, whose libraries load
    // only with the first screen part that uses a control (the drawer, the menu).
    qputenv("QT_QUICK_CONTROLS_STYLE", QByteArrayLiteral("Material"));
}

}  // namespace tockwell
