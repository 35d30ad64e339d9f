// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// A flat button that shows one Material icon from the module's icons folder, centred
// at its exact size (the scale makes fractional sizes) and tinted by the button: no
// shader, so it draws on every scene graph backend. Its press and hover highlight is a
// plain circle. Made of plain Qt Quick items (it is on the first screen), laid out as
// a tool button of the Material style is: at least the touch target, else the icon
// and the padding around it.
Item {
    id: root

    // The icon file's name without ".svg", e.g. "delete" or "sync_rounded".
    required property string iconName
    // Icon width and height, logical pixels.
    required property real iconSize
    // The theme's text colour unless the caller gives a colour.
    property color iconColor: Theme.plainText
    // Radius of the press and hover highlight around the icon, logical pixels.
    property real splashRadius: Math.max(width, height) / 2
    readonly property TockwellButtonIcon icon: TockwellButtonIcon {
        source: "icons/" + root.iconName + ".svg"
        color: root.iconColor
    }
    readonly property real padding: 8
    readonly property alias down: area.pressed
    readonly property alias hovered: area.containsMouse

    signal clicked

    implicitWidth: Math.max(Metrics.touchTarget, iconSize + 2 * padding)
    implicitHeight: Math.max(Metrics.touchTarget, iconSize + 2 * padding)
    Accessible.role: Accessible.Button
    Accessible.focusable: root.activeFocusOnTab
    Accessible.onPressAction: root.clicked()
    // Where a button is in a Tab order (activeFocusOnTab), Space and Enter press it.
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    Rectangle {
        anchors.centerIn: parent
        width: 2 * root.splashRadius
        height: 2 * root.splashRadius
        radius: root.splashRadius
        color: root.down ? Theme.pressTint : root.hovered ? Theme.hoverTint : "transparent"
    }

    // The keyboard's mark: a ring round the highlight while the button has the keys,
    // which only Tab gives it (a click does not).
    Rectangle {
        objectName: "focusRing"
        anchors.centerIn: parent
        width: 2 * root.splashRadius + 4
        height: width
        radius: width / 2
        visible: root.activeFocus
        color: "transparent"
        border.width: 2
        border.color: root.iconColor
    }

    // The space inside the padding; the icon is centred in it (on whole pixels).
    Item {
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: root.height - 2 * root.padding

        TockwellIcon {
            anchors.centerIn: parent
            source: root.icon.source
            color: root.icon.color
            size: root.iconSize
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: Qt.styleHints.useHoverEffects
        onClicked: root.clicked()
    }
}
