// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Tockwell

// The start button: a round button in the mode's colour that starts a run while the
// timer is idle and stops it otherwise.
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

    RoundButton {
        id: button

        objectName: "startButton"
        anchors.fill: parent
        padding: 0
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        radius: width / 2
        display: AbstractButton.IconOnly
        focusPolicy: Qt.NoFocus // qmllint disable type property
        icon.source: root.idle ? "icons/play_arrow_rounded.svg" : "icons/sync_rounded.svg"
        icon.color: Theme.onPhase
        onClicked: root.playPressed()
        Accessible.role: Accessible.Button
        Accessible.name: root.idle ? qsTr("Start") : qsTr("Stop")

        contentItem: Item {
            TockwellIcon {
                anchors.centerIn: parent
                source: button.icon.source
                color: button.icon.color
                size: 0.6 * root.boxSize
            }
        }

        // A plain circle: the style's shadow needs shader effects, which the software
        // scene graph cannot draw.
        background: Rectangle {
            radius: width / 2
            color: root.modeColor

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                visible: button.down
                color: Theme.pressShade
            }
        }
    }
}
