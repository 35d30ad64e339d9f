// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// One Material icon at an exact size in logical pixels, tinted with `color`. The SVG
// is rasterised at the size it is shown (whole device pixels), not scaled from the
// file's 24 pixels. A plain image of a tinted picture (TintedIcons), so the first
// screen needs no Qt Quick Controls module.
Item {
    id: root

    required property real size
    // The SVG file, relative to this module's folder, e.g. "icons/delete.svg".
    property url source
    property color color: "transparent"

    objectName: "icon"
    width: size
    height: size

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        // Each tint is its own picture and the tint changes with the phase: kept out of
        // Qt Quick's picture cache, whose clean-up of a replaced picture wakes the app
        // every 30 seconds for as long as it is in there.
        cache: false
        source: root.source.toString() === "" ? ""
                                              : TintedIcons.url(Qt.resolvedUrl(root.source),
                                                                root.color)
        sourceSize.width: Math.ceil(root.size) // qmllint disable
        sourceSize.height: Math.ceil(root.size) // qmllint disable
    }
}
