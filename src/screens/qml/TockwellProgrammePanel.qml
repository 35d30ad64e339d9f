// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tockwell

// The programme panel (key L, the context menu): where a schedule is opened (a path or
// an address typed or pasted in; a file can also be dropped on the window), the day and
// room picked, the talks listed with their start, title, speakers and profile, the
// current one marked and the finished ones with their actual times, and the session
// log saved elsewhere. While idle a click makes a talk current. Loaded on first use.
Rectangle {
    id: root

    required property ProgrammeController programme

    objectName: "programmePanel"
    visible: root.programme.panelOpen
    color: Qt.rgba(0, 0, 0, 0.55)
    Material.theme: Material.Dark
    focus: visible
    onVisibleChanged: if (visible) pageFocus()
    Component.onCompleted: pageFocus()
    // No key reaches the home screen behind the panel (a text field passes Enter on
    // after it is accepted, which would start the run); Escape closes the panel.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape)
            root.programme.closePanel()
        event.accepted = true
    }

    function pageFocus() {
        if (root.programme.panelPage === "open")
            sourceField.forceActiveFocus()
        else if (root.programme.panelPage === "export")
            exportField.forceActiveFocus()
        else
            talkList.forceActiveFocus()
    }

    // The keys belong to the panel while it is shown: when the home screen takes the
    // focus back (a closing context menu hands it there), the panel takes it again.
    readonly property Item focusNow: root.Window.activeFocusItem
    onFocusNowChanged: {
        if (root.visible && focusNow !== null && focusNow.objectName === "home")
            Qt.callLater(root.pageFocus)
    }

    Connections {
        target: root.programme

        function onPanelChanged() {
            if (root.programme.panelOpen)
                root.pageFocus()
        }
    }

    // A click beside the panel closes it.
    MouseArea {
        anchors.fill: parent
        onClicked: root.programme.closePanel()
    }

    Pane {
        id: pane

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.min(parent.width, 620)
        padding: 12
        // A plain panel: the style's elevated background is an effect the software
        // scene graph does not draw.
        background: Rectangle {
            color: root.Material.dialogColor
            border.color: root.Material.dividerColor
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 6

            RowLayout {
                Layout.fillWidth: true

                Label {
                    text: root.programme.loaded
                          ? qsTr("Programme: %1, %2").arg(root.programme.room).arg(root.programme.day)
                          : qsTr("Programme")
                    font.pixelSize: 18
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                ToolButton {
                    objectName: "programmeClose"
                    text: "✕"
                    onClicked: root.programme.closePanel()
                }
            }

            RowLayout {
                Layout.fillWidth: true

                TextField {
                    id: sourceField

                    objectName: "programmeSource"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Schedule file or https:// address")
                    text: root.programme.source
                    selectByMouse: true
                    onAccepted: root.programme.open(text)
                }
                Button {
                    text: qsTr("Open")
                    onClicked: root.programme.open(sourceField.text)
                }
                Button {
                    text: qsTr("Reload")
                    enabled: root.programme.source.length > 0
                    onClicked: root.programme.reload()
                }
            }

            ProgressBar {
                Layout.fillWidth: true
                visible: root.programme.busy
                indeterminate: root.programme.progress < 0
                value: Math.max(0, root.programme.progress)
            }

            Label {
                objectName: "programmeStatus"
                Layout.fillWidth: true
                text: root.programme.status
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: root.programme.failed ? "#ff8a80" : Material.foreground
                visible: text.length > 0
            }

            // The day and room, when the schedule has more than one of either.
            RowLayout {
                Layout.fillWidth: true
                visible: root.programme.days.length > 1 || root.programme.rooms.length > 1
                         || root.programme.choosing

                ComboBox {
                    objectName: "programmeDay"
                    Layout.fillWidth: true
                    model: root.programme.days
                    currentIndex: root.programme.days.indexOf(root.programme.day)
                    displayText: currentIndex < 0 ? qsTr("Day…") : currentText
                    onActivated: index => root.programme.chooseDay(root.programme.days[index])
                }
                ComboBox {
                    objectName: "programmeRoom"
                    Layout.fillWidth: true
                    model: root.programme.rooms
                    currentIndex: root.programme.rooms.indexOf(root.programme.room)
                    displayText: currentIndex < 0 ? qsTr("Room…") : currentText
                    onActivated: index => root.programme.chooseRoom(root.programme.rooms[index])
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: root.programme.loaded

                // A check box: the style's switch handle is drawn with an effect the
                // software scene graph leaves out.
                CheckBox {
                    objectName: "programmeKeepSlotEnd"
                    text: qsTr("Keep the slot's end")
                    checked: root.programme.keepSlotEnd
                    onToggled: root.programme.keepSlotEnd = checked
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "programmeStanding"
                    text: root.programme.standingText
                    font.weight: Font.Medium
                }
            }

            ListView {
                id: talkList

                objectName: "programmeTalks"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: root.programme.talks
                currentIndex: -1
                spacing: 2
                ScrollBar.vertical: ScrollBar {}

                delegate: ItemDelegate {
                    id: row

                    required property int index
                    required property string start
                    required property string title
                    required property string speakers
                    required property string profile
                    required property int talkMinutes
                    required property int discussionMinutes
                    required property bool current
                    required property bool finished
                    required property string actual

                    width: ListView.view.width
                    highlighted: row.current
                    // While idle a click makes the talk current.
                    onClicked: root.programme.makeCurrent(row.index)

                    contentItem: RowLayout {
                        spacing: 8

                        Label {
                            text: row.start
                            font.weight: Font.Medium
                            Layout.alignment: Qt.AlignTop
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0

                            Label {
                                Layout.fillWidth: true
                                text: (row.current ? "▶ " : "") + row.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.weight: row.current ? Font.Bold : Font.Normal
                                opacity: row.finished ? 0.6 : 1
                            }
                            Label {
                                Layout.fillWidth: true
                                text: row.finished ? row.speakers + "  ·  " + qsTr("ran %1").arg(row.actual)
                                                   : row.speakers
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 12
                                opacity: 0.7
                            }
                        }
                        // The talk's profile: talk and discussion minutes.
                        SpinBox {
                            objectName: "talkMinutes"
                            from: 0
                            to: 999
                            value: row.talkMinutes
                            editable: true
                            enabled: !row.finished
                            Layout.preferredWidth: 110
                            onValueModified: root.programme.setTalkProfile(row.index, value,
                                                                           row.discussionMinutes)
                        }
                        Label {
                            text: "+"
                        }
                        SpinBox {
                            objectName: "discussionMinutes"
                            from: 0
                            to: 999
                            value: row.discussionMinutes
                            editable: true
                            enabled: !row.finished
                            Layout.preferredWidth: 110
                            onValueModified: root.programme.setTalkProfile(row.index, row.talkMinutes,
                                                                           value)
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: root.programme.loaded

                TextField {
                    id: exportField

                    objectName: "programmeExportPath"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Save the session log as… (.csv or .json)")
                    selectByMouse: true
                    onAccepted: root.programme.exportLog(text)
                }
                Button {
                    text: qsTr("Export log")
                    enabled: exportField.text.length > 0
                    onClicked: root.programme.exportLog(exportField.text)
                }
            }

            Label {
                Layout.fillWidth: true
                text: qsTr("Session logs are kept in %1").arg(root.programme.logFolder)
                textFormat: Text.PlainText
                font.pixelSize: 11
                opacity: 0.6
                elide: Text.ElideMiddle
            }
        }
    }
}
