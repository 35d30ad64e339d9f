// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// What the picture-in-picture window shows: the large clock alone and, below it, a
// short bar in the mode's colour so the phase can be told at a glance.
Rectangle {
    id: root

    required property real windowWidth
    required property real windowHeight
    required property string primaryText
    // The clock as a screen reader says it.
    property string primarySpoken: primaryText
    required property color modeColor
    // The inset around the clock; the bar's sizes are fractions of it.
    readonly property real unit: Metrics.pipInset(windowWidth, windowHeight)
    // Room kept free above the clock (for a cue card's banner); none in the
    // picture-in-picture window itself.
    property real topReserve: 0

    objectName: "pip"
    color: Theme.darkBackground

    TockwellClock {
        objectName: "pipClock"
        anchors.fill: parent
        anchors.margins: root.unit
        anchors.topMargin: root.unit + root.topReserve
        text: root.primaryText
        spokenText: root.primarySpoken
    }

    Rectangle {
        objectName: "pipBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.unit / 2
        width: 0.4 * root.windowWidth
        height: root.unit / 2
        radius: root.unit / 4
        color: root.modeColor
    }
}
