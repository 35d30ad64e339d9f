// SPDX-License-Identifier: MIT
import QtQuick

// What a plain button shows, named as a control's icon is: the SVG file (relative to
// the module's folder) and its tint.
QtObject {
    property url source
    property color color
}
