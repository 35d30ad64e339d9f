// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.impl

// One Material icon at an exact size in logical pixels, tinted with `color`. The SVG
// is rasterised at the size it is shown (whole device pixels), not scaled from the
// file's 24 pixels.
IconImage {
    id: root

    required property real size

    objectName: "icon"
    width: size
    height: size
    fillMode: Image.PreserveAspectFit
    sourceSize.width: Math.ceil(size) // qmllint disable
    sourceSize.height: Math.ceil(size) // qmllint disable
}
