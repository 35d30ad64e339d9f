// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The programme line: a thin band at the foot of the clock area, the current talk
// (and, while idle, the countdown to its start; before the day's first talk "First
// talk at 09:30" ahead of it) on the left, the next talk on the right (or, until the
// chair has seen them, the changes of the published schedule), leaving the middle free
// for the start button. It overlays the clock's margin
// and never takes room from the header, the clocks or the bar.
Item {
    id: root

    required property ProgrammeController programme
    // The action button's width: the middle gap the two texts keep clear of.
    required property real gap

    objectName: "programmeLine"

    // The current talk, and while idle the countdown to its start. The title and the
    // speakers give way to the countdown: they are cut short, the countdown never is.
    // "First talk at 10:00" ahead of them gives way to both.
    Item {
        objectName: "programmeCurrentArea"
        anchors.left: parent.left
        anchors.right: parent.horizontalCenter
        anchors.rightMargin: root.gap / 2
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Text {
            id: firstTalk

            objectName: "programmeFirstTalk"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            // It gives way first, to the title and the countdown, and wholly: a cut
            // "First talk at" says nothing.
            width: parent.width - currentTalk.implicitWidth - countdown.implicitWidth
                   >= implicitWidth ? implicitWidth : 0
            visible: width > 0
            //: Ends "First talk at 09:30" before the current talk's title
            text: root.programme.firstTalkText.length > 0
                  ? qsTr("%1:").arg(root.programme.firstTalkText) + "  " : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.onDarkBackground
            font.pixelSize: root.height * 0.6
        }

        Text {
            id: currentTalk

            objectName: "programmeCurrent"
            anchors.left: firstTalk.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, parent.width - firstTalk.width
                                                       - countdown.implicitWidth))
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
        readonly property bool notice: root.programme.changeNotice.length > 0

        objectName: "programmeNext"
        anchors.left: parent.horizontalCenter
        anchors.leftMargin: root.gap / 2
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: notice ? root.programme.changeNotice : root.programme.nextText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.onDarkBackground
        opacity: notice ? 1 : 0.75
        font.weight: notice ? Font.DemiBold : Font.Normal
        font.pixelSize: root.height * 0.6
    }
}
