// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tockwell

// The conference fleet's panel (the context menu's "Conference fleet…"): the broker's
// address, the room's name, the CA and credentials files and whether the board may
// run the timer; Join, Leave while joined, and Cancel. The form is checked in C++
// (FleetPanelController) before anything joins; what it refuses is said here. Tab walks
// the fields in order, Return joins, Escape closes and gives the keys back to the
// clock. Loaded on first use, like the programme panel, and laid out like it.
Rectangle {
    id: root

    required property FleetPanelController fleet

    objectName: "fleetPanel"
    visible: root.fleet.panelOpen
    color: Qt.rgba(0, 0, 0, 0.55)
    Material.theme: Material.Dark
    // The app's colour, not the style's pink: the fields' lines and focus marks.
    Material.accent: Theme.onDarkBackground
    onVisibleChanged: {
        if (visible) {
            root.reset()
            root.pageFocus()
        }
    }
    Component.onCompleted: {
        root.reset()
        root.pageFocus()
    }
    // No key reaches the home screen behind the panel; Escape closes it, Return joins
    // (or presses the button that holds the keys).
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape) {
            root.fleet.closePanel()
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (leaveButton.activeFocus)
                root.fleet.leave()
            else if (cancelButton.activeFocus || closeButton.activeFocus)
                root.fleet.closePanel()
            else
                root.join()
        }
        event.accepted = true
    }

    // The panel takes the keys while shown: the first field, or the one a refusal
    // is about.
    function pageFocus() {
        if (!root.visible)
            return
        const field = root.fieldNamed(root.fleet.problemField)
        if (field !== null)
            field.forceActiveFocus()
        else
            addressField.forceActiveFocus()
    }

    // The field or button that holds the keys is scrolled into view (a short window).
    readonly property Item keysHolder: root.Window.activeFocusItem
    onKeysHolderChanged: {
        const holder = root.keysHolder
        if (holder === null || !root.visible)
            return
        for (let above = holder.parent; above !== null; above = above.parent) {
            if (above === form) {
                const top = holder.mapToItem(form, 0, 0).y
                if (top < flick.contentY)
                    flick.contentY = top
                else if (top + holder.height > flick.contentY + flick.height)
                    flick.contentY = Math.min(top + holder.height - flick.height,
                                              form.implicitHeight - flick.height)
                return
            }
        }
    }

    function fieldNamed(name) {
        switch (name) {
        case "address": return addressField
        case "room": return roomField
        case "caFile": return caField
        case "credentialsFile": return credentialsField
        }
        return null
    }

    // The form as the controller holds it: what was joined or remembered.
    function reset() {
        addressField.text = root.fleet.address
        roomField.text = root.fleet.room
        caField.text = root.fleet.caFile
        credentialsField.text = root.fleet.credentialsFile
        allowControl.checked = root.fleet.allowControl
    }

    function join() {
        if (!root.fleet.join(addressField.text, roomField.text, caField.text,
                             credentialsField.text, allowControl.checked))
            root.pageFocus()
    }

    // A click beside the panel closes it.
    MouseArea {
        anchors.fill: parent
        onClicked: root.fleet.closePanel()
    }

    Pane {
        id: pane

        objectName: "fleetPane"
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

        Flickable {
            id: flick

            anchors.fill: parent
            contentWidth: width
            contentHeight: form.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: form

                width: flick.width
                spacing: 6

                RowLayout {
                    Layout.fillWidth: true

                    Label {
                        objectName: "fleetHeading"
                        text: qsTr("Conference fleet")
                        font.pixelSize: 18
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    TockwellPlainButton {
                        id: closeButton

                        objectName: "fleetClose"
                        flat: true
                        text: "✕"
                        Accessible.name: qsTr("Close")
                        onClicked: root.fleet.closePanel()
                    }
                }

                Label {
                    objectName: "fleetState"
                    Layout.fillWidth: true
                    text: root.fleet.joined ? qsTr("This room is in the fleet.")
                                            : qsTr("This room is in no fleet.")
                    wrapMode: Text.Wrap
                    opacity: 0.7
                }

                Label {
                    text: qsTr("Broker address")
                    font.pixelSize: 12
                    opacity: 0.7
                }
                TextField {
                    id: addressField

                    objectName: "fleetAddress"
                    Layout.fillWidth: true
                    placeholderText: qsTr("mqtts://HOST[:PORT]/CONFERENCE")
                    selectByMouse: true
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    KeyNavigation.tab: roomField
                }

                Label {
                    text: qsTr("Room name")
                    font.pixelSize: 12
                    opacity: 0.7
                }
                TextField {
                    id: roomField

                    objectName: "fleetRoom"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Empty: the programme's room")
                    selectByMouse: true
                    KeyNavigation.tab: caField
                }

                Label {
                    text: qsTr("CA file (optional, mqtts:// only)")
                    font.pixelSize: 12
                    opacity: 0.7
                }
                TextField {
                    id: caField

                    objectName: "fleetCaFile"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Empty: the system's certificates")
                    selectByMouse: true
                    KeyNavigation.tab: credentialsField
                }

                Label {
                    text: qsTr("Credentials file (optional)")
                    font.pixelSize: 12
                    opacity: 0.7
                }
                TextField {
                    id: credentialsField

                    objectName: "fleetCredentialsFile"
                    Layout.fillWidth: true
                    placeholderText: qsTr("User name and password, readable by you only")
                    selectByMouse: true
                    KeyNavigation.tab: allowControl
                }

                TockwellCheckBox {
                    id: allowControl

                    objectName: "fleetAllowControl"
                    text: qsTr("Allow the board to start, stop and add minutes")
                    KeyNavigation.tab: joinButton
                }

                Label {
                    objectName: "fleetMessage"
                    Layout.fillWidth: true
                    text: root.fleet.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: root.fleet.failed ? "#ff8a80" : Material.foreground
                    visible: text.length > 0
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 6

                    TockwellPlainButton {
                        id: joinButton

                        objectName: "fleetJoin"
                        text: qsTr("Join")
                        KeyNavigation.tab: leaveButton.visible ? leaveButton : cancelButton
                        onClicked: root.join()
                    }
                    TockwellPlainButton {
                        id: leaveButton

                        objectName: "fleetLeave"
                        text: qsTr("Leave")
                        visible: root.fleet.joined
                        KeyNavigation.tab: cancelButton
                        onClicked: root.fleet.leave()
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    TockwellPlainButton {
                        id: cancelButton

                        objectName: "fleetCancel"
                        text: qsTr("Cancel")
                        KeyNavigation.tab: closeButton
                        onClicked: root.fleet.closePanel()
                    }
                }

                Label {
                    Layout.fillWidth: true
                    text: qsTr("Remembered for the next start, without the password; a fleet given on the command line wins over it.")
                    font.pixelSize: 11
                    opacity: 0.6
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
