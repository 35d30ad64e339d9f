// SPDX-License-Identifier: MIT
// The remote view's panel: the view link and the control link with their QR codes.
// Escape or Close hides it; the server keeps running until "Switch off".
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Window {
    id: root

    required property QtObject remote
    // The panel's colours from the app's colour header: background, text, error.
    required property var colours

    // The system adds the app's name: "Remote view — Tockwell".
    title: qsTr("Remote view")
    width: 620
    height: 460
    minimumWidth: 420
    minimumHeight: 380
    color: root.colours.background

    Shortcut {
        sequences: ["Escape"]
        onActivated: root.close()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            objectName: "remoteStatus"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            // The error may quote the system's or the network's words: plain text.
            textFormat: Text.PlainText
            color: root.remote.errorText !== "" ? root.colours.error : root.colours.text
            text: root.remote.errorText !== "" ? root.remote.errorText
                : root.remote.on ? qsTr("Open a link on a phone or laptop in this network. Anyone who has a link can use it: the control link can start and stop the timer.")
                : qsTr("The remote view is off.")
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 16
            visible: root.remote.on

            Repeater {
                model: [
                    { name: "view", title: qsTr("View: the clock"), link: root.remote.viewLink },
                    { name: "control", title: qsTr("Control: clock, Start/Stop and Bell"), link: root.remote.controlLink }
                ]
                delegate: ColumnLayout {
                    required property var modelData

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    spacing: 6

                    Label {
                        Layout.fillWidth: true
                        font.weight: Font.Medium
                        textFormat: Text.PlainText
                        text: modelData.title
                    }
                    Image {
                        objectName: modelData.name + "QrCode"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        fillMode: Image.PreserveAspectFit
                        smooth: false
                        cache: false
                        source: "image://remoteqr/" + modelData.name + "/" + root.remote.generation
                        Accessible.role: Accessible.Graphic
                        Accessible.name: qsTr("QR code of the link below")
                    }
                    TextEdit {
                        objectName: modelData.name + "Link"
                        Layout.fillWidth: true
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        font.pixelSize: 13
                        // The link holds the machine's address and a token: plain text.
                        textFormat: TextEdit.PlainText
                        text: modelData.link
                        Accessible.role: Accessible.EditableText
                        Accessible.name: modelData.title
                        Accessible.readOnly: true
                        // Tab reaches the link, to copy it with the keys.
                        activeFocusOnTab: true
                    }
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "remoteSwitch"
                text: root.remote.on ? qsTr("Switch off") : qsTr("Switch on")
                onClicked: root.remote.on ? root.remote.switchOff() : root.remote.switchOnAgain()
            }
            Button {
                text: qsTr("Close")
                onClicked: root.close()
            }
        }
    }
}
