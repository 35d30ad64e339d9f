// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The programme line: a thin band at the foot of the clock area, the current talk
// (and, while idle, the countdown to its start) on the left, the next talk on the
// right, leaving the middle free for the start button. It overlays the clock's margin
// and never takes room from the header, the clocks or the bar.
Item {
    id: root

    required property ProgrammeController programme
    // The action button's width: the middle gap the two texts keep clear of.
    required property real gap

    objectName: "programmeLine"

    // The current talk, and while idle the countdown to its start. The title and the
    // speakers give way to the countdown: they are cut short, the countdown never is.
    Item {
        objectName: "programmeCurrentArea"
        anchors.left: parent.left
        anchors.right: parent.horizontalCenter
        anchors.rightMargin: root.gap / 2
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Text {
            id: currentTalk

            objectName: "programmeCurrent"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, parent.width - countdown.implicitWidth))
            text: root.programme.currentText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.onDarkBackground
            font.pixelSize: root.height * 0.6
        }

        Text {
            id: countdown

            objectName: "programmeCountdown"
            anchors.left: currentTalk.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.programme.countdownText.length > 0 ? "  ·  " + root.programme.countdownText
                                                          : ""
            textFormat: Text.PlainText
            color: Theme.onDarkBackground
            font.pixelSize: root.height * 0.6
        }
    }

    Text {
        objectName: "programmeNext"
        anchors.left: parent.horizontalCenter
        anchors.leftMargin: root.gap / 2
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: root.programme.nextText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.onDarkBackground
        opacity: 0.75
        font.pixelSize: root.height * 0.6
    }
}
