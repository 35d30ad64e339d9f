// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tockwell

// The organisers' board: the conference and the board's link across the top, one tile
// per room in a grid (alarmed rooms first), and the card line at the bottom. Keys:
// the arrows select a room, Return writes a card to it, A to every room, Delete takes
// the selected room's card back (Shift+Delete every room's); Escape leaves the card
// line and gives the keys back to the grid.
Rectangle {
    id: root

    required property BoardController board
    // Logical pixels: the header and the card line scale with the window.
    readonly property real unit: Math.max(12, Math.min(width, height) / 40)
    // Sends to every room when true, else to the selected one.
    property bool cardForAll: false
    property string cardError: ""

    function openCard(forAll) {
        if (!forAll && board.selectedRoom === "")
            board.moveSelection(0, 0, 1);
        cardForAll = forAll || board.selectedRoom === "";
        cardError = "";
        cardField.forceActiveFocus();
    }
    function sendCard() {
        const error = cardForAll ? board.sendCardToAll(cardField.text)
                                 : board.sendCard(board.selectedRoom, cardField.text);
        cardError = error;
        if (error === "") {
            cardField.text = "";
            grid.forceActiveFocus();
        }
    }

    objectName: "board"
    anchors.fill: parent
    color: Theme.darkBackground
    // The card line's controls on the dark background: the style's dark theme.
    Material.theme: Material.Dark
    Component.onCompleted: grid.forceActiveFocus()

    Row {
        id: header

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: root.unit / 2
        height: root.unit * 2
        spacing: root.unit

        Text {
            objectName: "boardTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Conference %1").arg("\u2068" + root.board.conference + "\u2069")
            textFormat: Text.PlainText
            color: Theme.onDarkBackground
            font.family: Theme.fontFamily
            font.weight: Font.Bold
            font.pixelSize: root.unit * 1.2
        }
        Text {
            objectName: "boardClock"
            anchors.verticalCenter: parent.verticalCenter
            text: root.board.clockText
            textFormat: Text.PlainText
            color: Theme.onDarkBackground
            font.family: Theme.fontFamily
            font.pixelSize: root.unit * 1.2
        }
        Text {
            objectName: "boardConnection"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("broker: %1").arg(root.board.connectionText)
            textFormat: Text.PlainText
            color: root.board.connected ? Theme.boardMutedText : Theme.boardAlarmText
            font.family: Theme.fontFamily
            font.pixelSize: root.unit
        }
        Text {
            objectName: "boardAlarmCount"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.board.alarmCount > 0
            text: root.board.alarmCount === 1 ? qsTr("1 room needs attention")
                                              : qsTr("%1 rooms need attention").arg(root.board.alarmCount)
            textFormat: Text.PlainText
            color: Theme.boardAlarmText
            font.family: Theme.fontFamily
            font.weight: Font.Bold
            font.pixelSize: root.unit
        }
    }

    GridView {
        id: grid

        // Logical pixels: the narrowest tile that still reads from a desk's distance, and
        // the widest worth having.
        readonly property real narrowest: 300
        readonly property real widest: 560
        // The fewest columns (tiles as large as they may be) that show every room at once;
        // where even the narrowest tiles cannot, the most columns, and the grid scrolls.
        readonly property int columns: {
            const most = Math.max(1, Math.floor(width / narrowest));
            const fewest = Math.min(most, Math.max(1, Math.ceil(width / widest)));
            for (let c = fewest; c <= most; ++c) {
                if (Math.ceil(count / c) * (width / c) * tileShape <= height)
                    return c;
            }
            return most;
        }
        readonly property real tileShape: 0.66

        objectName: "boardGrid"
        anchors.top: header.bottom
        anchors.bottom: cardBar.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: root.unit / 2
        clip: true
        cellWidth: width / columns
        cellHeight: cellWidth * tileShape
        model: root.board
        currentIndex: root.board.selectedIndex
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        focus: true
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Left) root.board.moveSelection(-1, 0, columns);
            else if (event.key === Qt.Key_Right) root.board.moveSelection(1, 0, columns);
            else if (event.key === Qt.Key_Up) root.board.moveSelection(0, -1, columns);
            else if (event.key === Qt.Key_Down) root.board.moveSelection(0, 1, columns);
            else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) root.openCard(false);
            else if (event.key === Qt.Key_A) root.openCard(true);
            else if (event.key === Qt.Key_Delete && (event.modifiers & Qt.ShiftModifier))
                root.board.clearAllCards();
            else if (event.key === Qt.Key_Delete && root.board.selectedRoom !== "")
                root.board.clearCard(root.board.selectedRoom);
            else
                return;
            event.accepted = true;
        }
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, GridView.Contain)

        delegate: Item {
            id: cell

            required property int index
            required property var model

            width: grid.cellWidth
            height: grid.cellHeight

            TockwellBoardTile {
                anchors.fill: parent
                anchors.margins: root.unit / 4
                index: cell.index
                roomId: cell.model.roomId
                name: cell.model.name
                phase: cell.model.phase
                phaseColor: cell.model.phaseColor
                timeText: cell.model.timeText
                talk: cell.model.talk
                speakers: cell.model.speakers
                standing: cell.model.standing
                next: cell.model.next
                card: cell.model.card
                cardState: cell.model.cardState
                cardStateText: cell.model.cardStateText
                presenceText: cell.model.presenceText
                offline: cell.model.offline
                alarmed: cell.model.alarmed
                alarmText: cell.model.alarmText
                selected: cell.model.roomId === root.board.selectedRoom
                onClicked: {
                    root.board.selectedRoom = cell.model.roomId;
                    grid.forceActiveFocus();
                }
            }
        }
    }

    Text {
        anchors.centerIn: grid
        visible: grid.count === 0
        text: qsTr("No rooms yet: rooms appear here as they join the conference.")
        textFormat: Text.PlainText
        color: Theme.boardMutedText
        font.family: Theme.fontFamily
        font.pixelSize: root.unit * 1.2
    }

    // The card line: what goes to the selected room or to every room.
    Row {
        id: cardBar

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: root.unit / 2
        height: root.unit * 2.6
        spacing: root.unit / 2

        Text {
            objectName: "boardCardTarget"
            anchors.verticalCenter: parent.verticalCenter
            width: root.unit * 12
            text: root.cardForAll || root.board.selectedRoom === ""
                  ? qsTr("Card to every room:")
                  : qsTr("Card to %1:").arg("\u2068" + root.board.selectedName + "\u2069")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.onDarkBackground
            font.family: Theme.fontFamily
            font.pixelSize: root.unit
        }
        TextField {
            id: cardField

            objectName: "boardCardField"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(root.unit * 10, cardBar.width - x - sendOne.width - sendAll.width
                            - clearOne.width - errorText.width - 5 * cardBar.spacing)
            placeholderText: qsTr("Lunch in 10 min")
            placeholderTextColor: Theme.boardMutedText
            color: Theme.onDarkBackground
            font.family: Theme.fontFamily
            font.pixelSize: root.unit
            maximumLength: 60
            Keys.onReturnPressed: root.sendCard()
            Keys.onEnterPressed: root.sendCard()
            Keys.onEscapePressed: {
                root.cardError = "";
                grid.forceActiveFocus();
            }
        }
        Button {
            id: sendOne

            objectName: "boardSendOne"
            anchors.verticalCenter: parent.verticalCenter
            enabled: root.board.selectedRoom !== ""
            text: qsTr("Send to room")
            focusPolicy: Qt.NoFocus
            onClicked: {
                root.cardForAll = false;
                root.sendCard();
            }
        }
        Button {
            id: sendAll

            objectName: "boardSendAll"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Send to all")
            focusPolicy: Qt.NoFocus
            onClicked: {
                root.cardForAll = true;
                root.sendCard();
            }
        }
        Button {
            id: clearOne

            objectName: "boardClearCard"
            anchors.verticalCenter: parent.verticalCenter
            enabled: root.board.selectedRoom !== ""
            text: qsTr("Clear card")
            focusPolicy: Qt.NoFocus
            onClicked: root.board.clearCard(root.board.selectedRoom)
        }
        Text {
            id: errorText

            objectName: "boardCardError"
            anchors.verticalCenter: parent.verticalCenter
            text: root.cardError
            textFormat: Text.PlainText
            color: Theme.boardAlarmText
            font.family: Theme.fontFamily
            font.pixelSize: root.unit
        }
    }
}
