// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Tockwell

// The programme panel (key L, the context menu): where a schedule is opened (a path or
// an address typed or pasted in, a file picked with Browse… or dropped on the window), the day and
// room picked, the talks listed with their start, title, speakers and profile, the
// current one marked and the finished ones with their actual times, and the session
// log saved elsewhere. While idle a click makes a talk current. Loaded on first use.
// Everything here that comes from a schedule is shown as plain text. The controls are
// the panel's plain ones (Tockwell*): the style's ripples and shadows are drawn wrong or
// not at all by the software scene graph.
Rectangle {
    id: root

    required property ProgrammeController programme

    objectName: "programmePanel"
    visible: root.programme.panelOpen
    color: Qt.rgba(0, 0, 0, 0.55)
    Material.theme: Material.Dark
    // The app's colour, not the style's pink: the fields' lines, the lists' marks.
    Material.accent: Theme.onDarkBackground
    onVisibleChanged: if (visible) pageFocus()
    Component.onCompleted: pageFocus()
    // No key reaches the home screen behind the panel (a text field passes Enter on
    // after it is accepted, which would start the run); Escape closes the panel.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape)
            root.programme.closePanel()
        event.accepted = true
    }

    // The panel takes the keys while shown: the home screen hands them here whenever
    // they come back to it with the panel open (after a menu or the file dialog).
    function pageFocus() {
        if (!root.visible)
            return
        if (fileDialog.visible)
            return
        if (root.programme.panelPage === "open")
            sourceField.forceActiveFocus()
        else if (root.programme.panelPage === "export")
            exportField.forceActiveFocus()
        else if (talkList.count > 0) {
            talkList.quietFocus = !talkList.activeFocus
            talkList.forceActiveFocus()
        }
        else
            sourceField.forceActiveFocus()
    }

    Connections {
        target: root.programme

        function onPanelChanged() {
            if (root.programme.panelOpen)
                root.pageFocus()
        }
    }

    // The file dialog, beside the typed path or address: a schedule to open, or where
    // the session log is saved. What it picks goes into the field as a path, as if typed.
    function browse(purpose) {
        fileDialog.purpose = purpose
        fileDialog.open()
    }

    // A local file's path from the dialog's file: URL ("/C:/x" on Windows loses its
    // leading slash).
    function localPath(url) {
        const text = String(url)
        if (!text.startsWith("file://"))
            return text
        const path = decodeURIComponent(text.substring("file://".length))
        return /^\/[A-Za-z]:/.test(path) ? path.substring(1) : path
    }

    FileDialog {
        id: fileDialog

        // "open": a schedule to open; "export": where the session log goes.
        property string purpose: "open"

        objectName: "programmeFileDialog"
        title: purpose === "export" ? qsTr("Save the session log") : qsTr("Open a schedule")
        fileMode: purpose === "export" ? FileDialog.SaveFile : FileDialog.OpenFile
        nameFilters: purpose === "export"
                     ? [qsTr("Session log (*.csv *.json)")]
                     : [qsTr("Schedules (*.xml *.json *.ics *.csv)"), qsTr("All files (*)")]
        onAccepted: {
            const path = root.localPath(selectedFile)
            if (purpose === "export") {
                exportField.text = path
                root.programme.exportLog(path)
            } else {
                sourceField.text = path
                root.programme.open(path)
            }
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
                    objectName: "programmeHeading"
                    text: root.programme.heading
                    textFormat: Text.PlainText
                    font.pixelSize: 18
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                TockwellPlainButton {
                    objectName: "programmeClose"
                    flat: true
                    text: "✕"
                    Accessible.name: qsTr("Close the programme panel")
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
                    Accessible.name: placeholderText
                    text: root.programme.source
                    selectByMouse: true
                    onAccepted: root.programme.open(text)
                }
                TockwellPlainButton {
                    objectName: "programmeBrowse"
                    text: qsTr("Browse…")
                    onClicked: root.browse("open")
                }
                TockwellPlainButton {
                    objectName: "programmeOpen"
                    text: qsTr("Open")
                    onClicked: root.programme.open(sourceField.text)
                }
                TockwellPlainButton {
                    objectName: "programmeReload"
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

                TockwellChoiceBox {
                    objectName: "programmeDay"
                    Layout.fillWidth: true
                    // Two equal halves, whatever is picked in either.
                    Layout.preferredWidth: 1
                    model: root.programme.days
                    currentIndex: root.programme.days.indexOf(root.programme.day)
                    placeholder: qsTr("Day…")
                    Accessible.name: qsTr("Day: %1").arg(displayText)
                    onActivated: index => root.programme.chooseDay(root.programme.days[index])
                }
                TockwellChoiceBox {
                    objectName: "programmeRoom"
                    Layout.fillWidth: true
                    // Two equal halves, whatever is picked in either.
                    Layout.preferredWidth: 1
                    model: root.programme.rooms
                    currentIndex: root.programme.rooms.indexOf(root.programme.room)
                    placeholder: qsTr("Room…")
                    Accessible.name: qsTr("Room: %1").arg(displayText)
                    onActivated: index => root.programme.chooseRoom(root.programme.rooms[index])
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: root.programme.loaded

                // A check box: the style's switch handle is drawn with an effect the
                // software scene graph leaves out. Its box is drawn here in the app's
                // colours, without the style's ripple (and the style's check mark, an
                // image in white only).
                CheckBox {
                    id: keepSlotEnd

                    objectName: "programmeKeepSlotEnd"
                    text: qsTr("Keep the slot's end")
                    checked: root.programme.keepSlotEnd
                    onToggled: root.programme.keepSlotEnd = checked
                    // The keyboard's mark, shown only while Tab brought the focus.
                    background: Rectangle {
                        color: "transparent"
                        radius: 2
                        visible: keepSlotEnd.visualFocus
                        border.width: 2
                        border.color: Theme.onDarkBackground
                    }
                    indicator: Rectangle {
                        objectName: "programmeKeepSlotEndBox"
                        x: keepSlotEnd.leftPadding
                        y: keepSlotEnd.topPadding + (keepSlotEnd.availableHeight - height) / 2
                        implicitWidth: 18
                        implicitHeight: 18
                        radius: 2
                        color: keepSlotEnd.checked ? Theme.onDarkBackground : "transparent"
                        border.width: 2
                        border.color: keepSlotEnd.enabled ? Theme.onDarkBackground
                                                          : keepSlotEnd.Material.hintTextColor

                        // The check mark: a corner turned a quarter.
                        Item {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -1
                            width: 6
                            height: 11
                            rotation: 45
                            visible: keepSlotEnd.checked

                            Rectangle {
                                x: 4
                                width: 2
                                height: 11
                                color: Theme.darkBackground
                            }
                            Rectangle {
                                y: 9
                                width: 6
                                height: 2
                                color: Theme.darkBackground
                            }
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "programmeStanding"
                    text: root.programme.standingText
                    textFormat: Text.PlainText
                    font.weight: Font.Medium
                }
            }

            // The changes of the published schedule applied today, each with its old
            // and new value, the latest last; the list open, the chair has seen them.
            Label {
                objectName: "programmeChangesHeading"
                visible: changeList.count > 0
                text: qsTr("Schedule changes today")
                font.weight: Font.Medium
            }
            ListView {
                id: changeList

                objectName: "programmeChanges"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 96)
                visible: count > 0
                clip: true
                model: root.programme.changeLines
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Schedule changes today")
                onCountChanged: positionViewAtEnd()
                ScrollBar.vertical: ScrollBar {}

                delegate: Label {
                    required property string modelData

                    width: ListView.view.width
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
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
                // A stop of the Tab order: the arrows go from talk to talk, Enter or
                // Space makes the talk current (while idle); Tab goes on to the talks'
                // minutes.
                activeFocusOnTab: count > 0
                keyNavigationEnabled: true
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Talks")
                // The row the keys are on is marked once the keys are used: after Tab
                // brought them or a key was pressed here, not when the panel opens
                // (pageFocus gives them quietly).
                property bool keysShown: false
                property bool quietFocus: false
                onActiveFocusChanged: {
                    keysShown = activeFocus && !quietFocus
                    quietFocus = false
                    if (activeFocus && currentIndex < 0 && count > 0)
                        currentIndex = 0
                }
                Keys.onPressed: event => {
                    keysShown = true
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                            || event.key === Qt.Key_Space) {
                        root.programme.makeCurrent(currentIndex)
                        event.accepted = true
                    }
                }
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
                    // The row the list's keys are on.
                    readonly property bool keyed: row.ListView.isCurrentItem
                                                  && row.ListView.view.activeFocus
                                                  && row.ListView.view.keysShown
                    // Not a Tab stop of its own: the list is.
                    focusPolicy: Qt.NoFocus
                    Accessible.role: Accessible.ListItem
                    Accessible.name: row.speakers.length > 0
                                     ? qsTr("%1, %2, %3").arg(row.start).arg(row.title).arg(row.speakers)
                                     : qsTr("%1, %2").arg(row.start).arg(row.title)
                    Accessible.description: row.current ? qsTr("The current talk")
                                          : row.finished ? qsTr("ran %1").arg(row.actual) : ""
                    Accessible.selected: row.current
                    // While idle a click makes the talk current.
                    onClicked: root.programme.makeCurrent(row.index)
                    background: Rectangle {
                        color: row.down ? row.Material.rippleColor
                             : row.highlighted ? row.Material.listHighlightColor
                             : row.hovered ? Theme.hoverTint : "transparent"
                        // The keyboard's mark on the row the list's keys are on.
                        border.width: row.keyed ? 2 : 0
                        border.color: Theme.onDarkBackground
                    }

                    contentItem: RowLayout {
                        spacing: 8

                        Label {
                            id: startLabel
                            text: row.start
                            textFormat: Text.PlainText
                            font.weight: Font.Medium
                            Layout.alignment: Qt.AlignTop
                            // The titles line up whatever the length of a time in the
                            // locale ("9:09 AM", "10:29 AM"): as wide as its widest.
                            Layout.minimumWidth: widestStart.advanceWidth

                            TextMetrics {
                                id: widestStart
                                font: startLabel.font
                                text: root.programme.widestStart
                            }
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
                        TockwellMinutesBox {
                            objectName: "talkMinutes"
                            value: row.talkMinutes
                            Accessible.name: qsTr("Talk minutes")
                            enabled: !row.finished
                            Layout.preferredWidth: 110
                            onValueModified: root.programme.setTalkProfile(row.index, value,
                                                                           row.discussionMinutes)
                        }
                        Label {
                            text: "+"
                        }
                        TockwellMinutesBox {
                            objectName: "discussionMinutes"
                            value: row.discussionMinutes
                            Accessible.name: qsTr("Discussion minutes")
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
                    Accessible.name: placeholderText
                    selectByMouse: true
                    onAccepted: root.programme.exportLog(text)
                }
                TockwellPlainButton {
                    objectName: "programmeExportBrowse"
                    text: qsTr("Browse…")
                    onClicked: root.browse("export")
                }
                TockwellPlainButton {
                    objectName: "programmeExport"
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
