// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// What the person at the screen must know until it is resolved (a session log that is
// not being written, a schedule that did not open): one small line per problem in the
// page's top margin, above the header, clear of the clock and the bar. Nothing is drawn
// while there is none, so the page looks as before. The reasons hold outside text
// (paths, schedule messages): plain text only.
Item {
    id: root

    // Null until the app makes the programme controller.
    property ProgrammeController programme: null
    // Null unless the room joins a conference fleet; its text is empty while connected.
    property FleetStatus fleet: null
    // The window's height, for the text size.
    required property real pageHeight

    objectName: "problemNotice"
    visible: label.text.length > 0
    height: visible ? label.implicitHeight + label.font.pixelSize * 0.3 : 0

    Text {
        id: label

        objectName: "problemNoticeText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: font.pixelSize * 0.6
        anchors.rightMargin: font.pixelSize * 0.6
        anchors.top: parent.top
        anchors.topMargin: font.pixelSize * 0.15
        text: [root.programme !== null ? root.programme.problem : "",
               root.fleet !== null ? root.fleet.text : ""].filter(line => line.length > 0).join("\n")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 2
        color: "#ffcc80"
        font.pixelSize: Math.max(10, Math.min(16, root.pageHeight / 48))
    }
}
