// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tockwell

// A flat button that shows one Material icon from the module's icons folder, centred
// at its exact size (the scale makes fractional sizes) and tinted by the button: no
// shader, so it draws on every scene graph backend. Its press and hover highlight is a
// plain circle: the style's ripple is drawn at the window's corner by the software
// scene graph, and it animates.
ToolButton {
    id: root

    // The icon file's name without ".svg", e.g. "delete" or "sync_rounded".
    required property string iconName
    // Icon width and height, logical pixels.
    required property real iconSize
    // The theme's foreground unless the caller gives a colour.
    property color iconColor: Material.foreground
    // Radius of the press and hover highlight around the icon, logical pixels.
    property real splashRadius: Math.max(width, height) / 2

    padding: 8
    display: AbstractButton.IconOnly
    focusPolicy: Qt.NoFocus // qmllint disable type property
    icon.source: "icons/" + iconName + ".svg"
    icon.color: iconColor
    // Set here, not left to the control: it reports its role only once a screen
    // reader is running, and the screen tests check it without one.
    Accessible.role: Accessible.Button

    background: Item {
        implicitWidth: root.Material.touchTarget
        implicitHeight: root.Material.touchTarget

        Rectangle {
            anchors.centerIn: parent
            width: 2 * root.splashRadius
            height: 2 * root.splashRadius
            radius: root.splashRadius
            color: root.down ? Theme.pressTint : root.hovered ? Theme.hoverTint : "transparent"
        }
    }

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
