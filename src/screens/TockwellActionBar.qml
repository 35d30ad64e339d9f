// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The bar at the bottom of the page, in the mode's colour: on the left the reminder
// bell switch and the reminder point, on the right the talk and discussion lengths
// and the button that opens the presets drawer.
Item {
    id: root

    required property real windowWidth
    required property real windowHeight
    required property color modeColor
    required property bool idle
    required property bool remindMe
    // "5 min"
    required property string reminderText
    // "20+5 min"
    required property string profileText
    readonly property real dynamicScale: Metrics.dynamicScale(windowWidth, windowHeight)
    // Corner radius and the gaps beside the texts.
    readonly property real cornerRadius: dynamicScale / 4
    readonly property real textSize: 0.75 * dynamicScale
    readonly property real inset: 10

    signal bellPressed
    signal presetsPressed

    implicitHeight: Math.max(leftGroup.implicitHeight, rightGroup.implicitHeight) + 2 * inset

    Rectangle {
        objectName: "barFill"
        anchors.fill: parent
        anchors.margins: root.inset
        radius: root.cornerRadius
        color: root.modeColor

        // Two rows at the bar's two ends (positioners keep the fractional gaps that
        // layouts would round).
        Row {
            id: leftGroup

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter

            TockwellIconButton {
                objectName: "bellButton"
                anchors.verticalCenter: parent.verticalCenter
                iconName: root.remindMe ? "notifications_active_outlined"
                                        : "notifications_off_outlined"
                iconSize: root.dynamicScale
                onClicked: root.bellPressed()
                Accessible.name: root.remindMe ? qsTr("Reminder bell on") : qsTr("Reminder bell off")
            }

            Item {
                objectName: "bellGap"
                width: root.cornerRadius
                height: 1
            }

            Text {
                objectName: "reminderText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.reminderText
                color: Theme.plainText
                font.family: Theme.fontFamily
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Reminder at %1").arg(root.reminderText)
                // Whole pixels: Qt sizes fonts by whole pixels.
                font.pixelSize: Math.round(root.textSize)
            }
        }

        Row {
            id: rightGroup

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter

            Text {
                objectName: "profileText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.profileText
                color: Theme.plainText
                font.family: Theme.fontFamily
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Talk and discussion %1").arg(root.profileText)
                font.pixelSize: Math.round(root.textSize)
            }

            Item {
                objectName: "presetsGap"
                width: root.cornerRadius
                height: 1
            }

            TockwellIconButton {
                objectName: "presetsButton"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "access_time_rounded"
                iconSize: root.dynamicScale
                // Dimmed while a run is under way, when the button opens nothing.
                iconColor: root.idle ? Theme.onPhase : Theme.dimmedIcon
                onClicked: root.presetsPressed()
                Accessible.name: qsTr("Presets")
            }
        }
    }
}
