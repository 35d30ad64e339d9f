// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A flat button that shows one Material icon from the module's icons folder, centred
// at its exact size (the scale makes fractional sizes) and tinted by the button: no
// shader, so it draws on every scene graph backend.
ToolButton {
    id: root

    // The icon file's name without ".svg", e.g. "delete" or "sync_rounded".
    required property string iconName
    // Icon width and height, logical pixels.
    required property real iconSize
    // The theme's foreground unless the caller gives a colour.
    property color iconColor: Material.foreground

    padding: 8
    display: AbstractButton.IconOnly
    focusPolicy: Qt.NoFocus // qmllint disable type property
    icon.source: "icons/" + iconName + ".svg"
    icon.color: iconColor

    contentItem: Item {
        implicitWidth: root.iconSize
        implicitHeight: root.iconSize

        TockwellIcon {
            anchors.centerIn: parent
            source: root.icon.source
            color: root.icon.color
            size: root.iconSize
        }
    }
}
