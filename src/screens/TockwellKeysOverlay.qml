// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The keys, over the whole screen: a plain table of key and action. Any key (the key
// handler closes it) or any click closes it.
Rectangle {
    id: root

    // Key, action, key, action, ...
    required property list<string> rows

    signal closeRequested

    color: Theme.keysOverlay

    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Keys")
    Accessible.description: qsTr("Any key or a click closes the list")

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: root.closeRequested()
    }

    // Laid out at a fixed size and scaled to fit the window, so the table reads the
    // same on a laptop and on a projector.
    Grid {
        id: table

        objectName: "keysTable"
        anchors.centerIn: parent
        columns: 2
        columnSpacing: 32
        rowSpacing: 10
        scale: Math.min(1.5, 0.9 * root.width / Math.max(1, implicitWidth),
                        0.9 * root.height / Math.max(1, implicitHeight))

        Repeater {
            model: root.rows

            Text {
                required property string modelData
                required property int index

                text: modelData
                color: Theme.onDarkBackground
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: index % 2 === 0
            }
        }
    }
}
