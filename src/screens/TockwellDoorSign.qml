// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The sign for the room's door, the window's root with --sign: the room and the
// conference's time, the talk now with its time left, and the next talks with the
// moved and cancelled ones marked. Sized by the window's height so that it reads from
// a few metres on any screen. It has no control: the keys end at Ctrl+Q, which quits;
// every other key is taken and does nothing.
Rectangle {
    id: root

    required property DoorSignController sign
    required property ShortcutActions shortcuts
    // A hundredth of the window's height, logical pixels: every size below is a number
    // of these.
    readonly property real unit: Math.max(1, Math.min(height, width * 0.6) / 100)
    readonly property real margin: 5 * unit

    objectName: "doorSign"
    anchors.fill: parent
    color: Theme.darkBackground
    focus: true
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Q && (event.modifiers & Qt.ControlModifier))
            root.shortcuts.run("quit")
        event.accepted = true
    }
    Component.onCompleted: forceActiveFocus()

    component SignText: Text {
        textFormat: Text.PlainText
        color: Theme.onDarkBackground
        font.family: Theme.fontFamily
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    Column {
        anchors.fill: parent
        anchors.margins: root.margin
        spacing: 2.5 * root.unit

        Item {
            width: parent.width
            height: roomName.height

            SignText {
                id: roomName

                objectName: "signRoom"
                anchors.left: parent.left
                anchors.right: localTime.left
                anchors.rightMargin: root.margin
                text: root.sign.room
                font.pixelSize: 8 * root.unit
                font.weight: Font.Medium
            }

            SignText {
                id: localTime

                objectName: "signLocalTime"
                anchors.right: parent.right
                anchors.baseline: roomName.baseline
                text: root.sign.localTime
                font.pixelSize: 8 * root.unit
                font.weight: Font.Medium
            }
        }

        // The talk now.
        Column {
            objectName: "signNow"
            width: parent.width
            spacing: 1.2 * root.unit
            visible: root.sign.hasTalkNow

            SignText {
                objectName: "signNowHeading"
                text: root.sign.nowHeading.toUpperCase()
                opacity: 0.7
                font.pixelSize: 3.5 * root.unit
                font.letterSpacing: 0.4 * root.unit
            }

            SignText {
                objectName: "signNowTitle"
                width: parent.width
                text: root.sign.nowTitle
                wrapMode: Text.Wrap
                maximumLineCount: 2
                lineHeight: 1.05
                font.pixelSize: 10 * root.unit
                font.weight: Font.Medium
            }

            SignText {
                objectName: "signNowSpeakers"
                width: parent.width
                visible: text.length > 0
                text: root.sign.nowSpeakers
                opacity: 0.85
                font.pixelSize: 5.5 * root.unit
            }

            Row {
                spacing: 3 * root.unit

                SignText {
                    id: nowStatus

                    objectName: "signNowStatus"
                    text: root.sign.nowStatus
                    color: root.sign.statusColor
                    font.pixelSize: 8 * root.unit
                    font.weight: Font.Medium
                }

                SignText {
                    objectName: "signNowMark"
                    anchors.baseline: nowStatus.baseline
                    visible: text.length > 0
                    text: root.sign.nowMarkText
                    color: root.sign.nowMark === "cancelled" ? root.sign.cancelledColor
                                                            : root.sign.movedColor
                    font.pixelSize: 5 * root.unit
                    font.weight: Font.Medium
                }
            }
        }

        SignText {
            objectName: "signNotice"
            width: parent.width
            visible: !root.sign.hasTalkNow
            text: root.sign.notice
            wrapMode: Text.Wrap
            maximumLineCount: 2
            font.pixelSize: 9 * root.unit
            font.weight: Font.Medium
        }

        // The next talks under a thin rule.
        Column {
            objectName: "signNext"
            width: parent.width
            spacing: 2 * root.unit
            visible: root.sign.next.length > 0

            Rectangle {
                width: parent.width
                height: Math.max(1, 0.4 * root.unit)
                color: Theme.onDarkBackground
                opacity: 0.3
            }

            SignText {
                objectName: "signNextHeading"
                text: root.sign.nextHeading.toUpperCase()
                opacity: 0.7
                font.pixelSize: 3.5 * root.unit
                font.letterSpacing: 0.4 * root.unit
            }

            Repeater {
                model: root.sign.next

                delegate: Item {
                    id: row

                    required property var modelData
                    readonly property bool cancelled: modelData.mark === "cancelled"

                    objectName: "signNextRow"
                    width: parent.width
                    height: about.height

                    SignText {
                        id: time

                        objectName: "signNextTime"
                        width: Math.max(implicitWidth, 20 * root.unit)
                        text: row.modelData.time
                        opacity: row.cancelled ? 0.6 : 1
                        font.pixelSize: 6.5 * root.unit
                        font.weight: Font.Medium
                    }

                    Column {
                        id: about

                        anchors.left: time.right
                        anchors.leftMargin: 3 * root.unit
                        anchors.right: mark.left
                        anchors.rightMargin: mark.visible ? 3 * root.unit : 0

                        SignText {
                            objectName: "signNextTitle"
                            width: parent.width
                            text: row.modelData.title
                            opacity: row.cancelled ? 0.6 : 1
                            font.pixelSize: 6.5 * root.unit
                            font.strikeout: row.cancelled
                        }

                        SignText {
                            width: parent.width
                            visible: text.length > 0
                            text: row.modelData.speakers
                            opacity: 0.8
                            font.pixelSize: 4.5 * root.unit
                        }
                    }

                    SignText {
                        id: mark

                        objectName: "signNextMark"
                        anchors.right: parent.right
                        anchors.baseline: time.baseline
                        visible: text.length > 0
                        text: row.modelData.markText
                        color: row.cancelled ? root.sign.cancelledColor : root.sign.movedColor
                        font.pixelSize: 5 * root.unit
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }
}
