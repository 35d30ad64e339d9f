// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The start button: a round button in the mode's colour that starts a run while the
// timer is idle and stops it otherwise. Plain Qt Quick items (it is on the first
// screen); it shows `icon` and `background` as a control would.
Item {
    id: root

    required property real windowWidth
    required property real windowHeight
    required property color modeColor
    required property bool idle
    readonly property real boxSize: Metrics.dynamicScale(windowWidth, windowHeight, 2.0)

    signal playPressed

    width: boxSize
    height: boxSize

    Item {
        id: button

        readonly property TockwellButtonIcon icon: TockwellButtonIcon {
            source: root.idle ? "icons/play_arrow_rounded.svg" : "icons/sync_rounded.svg"
            color: Theme.onPhase
        }
        readonly property alias background: background
        readonly property alias down: area.pressed

        signal clicked

        objectName: "startButton"
        anchors.fill: parent
        onClicked: root.playPressed()
        Accessible.role: Accessible.Button
        Accessible.name: root.idle ? qsTr("Start") : qsTr("Stop")
        Accessible.onPressAction: button.clicked()

        // A plain circle: a shadow would need shader effects, which the software scene
        // graph cannot draw.
        Rectangle {
            id: background

            anchors.fill: parent
            radius: width / 2
            color: root.modeColor

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                visible: button.down
                color: Theme.pressShade
            }
        }

        TockwellIcon {
            anchors.centerIn: parent
            source: button.icon.source
            color: button.icon.color
            size: 0.6 * root.boxSize
        }

        MouseArea {
            id: area

            anchors.fill: parent
            onClicked: button.clicked()
        }
    }
}
