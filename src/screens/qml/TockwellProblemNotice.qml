// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// What the person at the screen must know until it is resolved (a session log that is
// not being written, a schedule that did not open): one small line per problem along
// the foot of the page. Nothing is drawn while there is none, so the page looks as
// before. The reasons hold outside text (paths, schedule messages): plain text only.
Rectangle {
    id: root

    // Null until the app makes the programme controller.
    property ProgrammeController programme: null
    // The window's height, for the text size.
    required property real pageHeight

    objectName: "problemNotice"
    visible: label.text.length > 0
    height: visible ? label.implicitHeight + label.font.pixelSize * 0.5 : 0
    color: "#d0000000"

    Text {
        id: label

        objectName: "problemNoticeText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: font.pixelSize * 0.6
        anchors.rightMargin: font.pixelSize * 0.6
        anchors.verticalCenter: parent.verticalCenter
        text: root.programme !== null ? root.programme.problem : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 2
        color: "#ffcc80"
        font.pixelSize: Math.max(11, Math.min(18, root.pageHeight / 40))
    }
}
