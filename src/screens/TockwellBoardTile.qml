// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// One room on the organisers' board: its name and phase colour across the top, the
// time left or over in large figures, the talk, speakers, standing and next talk, the
// card and its acknowledgement, and whether the room is online. An alarmed room gets a
// thick outline and its alarms in words; an offline one is dimmed. Every text from the
// rooms is plain text.
Rectangle {
    id: root

    required property int index
    required property string roomId
    required property string name
    required property string phase
    required property color phaseColor
    required property string timeText
    required property string talk
    required property string speakers
    required property string standing
    required property string next
    required property string card
    required property string cardState
    required property string cardStateText
    required property string presenceText
    required property bool offline
    required property bool alarmed
    required property string alarmText
    property bool selected: false
    // Logical pixels: the tile scales its texts from its height, so that every line fits.
    readonly property real unit: height / 16.5

    signal clicked

    objectName: "boardTile_" + roomId
    color: Theme.darkBackground
    radius: unit / 2
    border.width: alarmed ? unit / 2 : 1
    border.color: alarmed ? Theme.boardAlarm : Theme.boardOutline
    clip: true
    Accessible.role: Accessible.ListItem
    Accessible.name: name + ", " + timeText + (alarmed ? ", " + alarmText : "")

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }

    // The selection: a light ring inside the outline, seen over an alarm's outline too.
    Rectangle {
        objectName: "boardTileSelection"
        anchors.fill: parent
        anchors.margins: root.border.width
        visible: root.selected
        color: "transparent"
        radius: root.radius
        border.width: root.unit / 5
        border.color: Theme.onDarkBackground
    }

    Column {
        anchors.fill: parent
        anchors.margins: root.border.width + root.unit / 2
        spacing: root.unit / 6

        // The room's name on its phase colour.
        Rectangle {
            width: parent.width
            height: root.unit * 2.2
            radius: root.unit / 3
            color: root.phaseColor
            // What an offline room said last is dimmed: it may no longer hold.
            opacity: root.offline ? 0.5 : 1

            Text {
                objectName: "boardTileName"
                anchors.fill: parent
                anchors.leftMargin: root.unit / 2
                anchors.rightMargin: phaseName.width + root.unit
                verticalAlignment: Text.AlignVCenter
                text: root.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.darkBackground
                font.family: Theme.fontFamily
                font.weight: Font.Bold
                font.pixelSize: root.unit * 1.3
            }
            Text {
                id: phaseName

                anchors.right: parent.right
                anchors.rightMargin: root.unit / 2
                anchors.verticalCenter: parent.verticalCenter
                text: root.phase
                textFormat: Text.PlainText
                color: Theme.darkBackground
                font.family: Theme.fontFamily
                font.pixelSize: root.unit * 0.9
            }
        }
        Text {
            objectName: "boardTileAlarm"
            width: parent.width
            visible: root.alarmed
            text: root.alarmText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.boardAlarmText
            font.family: Theme.fontFamily
            font.weight: Font.Bold
            font.pixelSize: root.unit * 0.95
        }
        Text {
            objectName: "boardTileTime"
            width: parent.width
            opacity: root.offline ? 0.5 : 1
            text: root.timeText
            textFormat: Text.PlainText
            color: Theme.onDarkBackground
            font.family: Theme.fontFamily
            font.weight: Font.Bold
            // A fixed size that "+120:05 over" fits: fitting the text anew on every tick
            // costs a layout per size tried, for every room, every second.
            font.pixelSize: root.unit * 2.4
        }
        Text {
            objectName: "boardTileTalk"
            width: parent.width
            text: root.talk
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.onDarkBackground
            font.family: Theme.fontFamily
            font.pixelSize: root.unit
        }
        Text {
            width: parent.width
            text: root.speakers
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.boardMutedText
            font.family: Theme.fontFamily
            font.pixelSize: root.unit * 0.85
        }
        Text {
            objectName: "boardTileStanding"
            width: parent.width
            text: root.standing
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.onDarkBackground
            font.family: Theme.fontFamily
            font.pixelSize: root.unit * 0.85
        }
        Text {
            width: parent.width
            visible: root.next !== ""
            text: qsTr("Next: %1").arg("\u2068" + root.next + "\u2069")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.boardMutedText
            font.family: Theme.fontFamily
            font.pixelSize: root.unit * 0.85
        }
        Text {
            objectName: "boardTileCard"
            width: parent.width
            visible: root.cardState !== ""
            text: qsTr("Card \u201C%1\u201D: %2").arg("\u2068" + root.card + "\u2069")
                .arg(root.cardStateText)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.cardState === "seen" ? Theme.boardCardSeen : Theme.boardCardWaiting
            font.family: Theme.fontFamily
            font.pixelSize: root.unit * 0.85
        }
        Text {
            objectName: "boardTilePresence"
            width: parent.width
            text: root.presenceText
            textFormat: Text.PlainText
            color: root.offline ? Theme.boardAlarmText : Theme.boardMutedText
            font.family: Theme.fontFamily
            font.pixelSize: root.unit * 0.75
        }
    }
}
