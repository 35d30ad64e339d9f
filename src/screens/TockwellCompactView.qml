// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The compact always-on-top timer: the picture-in-picture view (the large clock and
// the phase bar) in a small frameless window. A drag anywhere moves the window, the
// lower right corner resizes it, and a double click brings back the full window.
TockwellPip {
    id: root

    required property WindowModeController windowModes
    // The phase by name too, so it is not told by colour alone.
    required property string modeName
    // A cue card is on screen: the clock moves down under its banner, smaller but
    // whole, since the small window has no room beside it.
    property bool cardShowing: false
    // Distance the pointer must travel with the button held before a drag moves the
    // window, logical pixels; a shorter one may still be a double click.
    readonly property real dragThreshold: 4

    // A double click asks for the full window back (the home screen sends the command).
    signal leaveRequested()

    objectName: "compactView"
    topReserve: cardShowing ? height * 0.42 : 0
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Compact timer")

    Text {
        objectName: "compactPhaseName"
        anchors.left: parent.left
        anchors.leftMargin: root.unit / 2
        anchors.verticalCenter: parent.bottom
        anchors.verticalCenterOffset: -root.unit * 0.75
        text: root.modeName
        textFormat: Text.PlainText
        color: root.modeColor
        font.pixelSize: Math.max(11, root.unit * 1.2)
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Phase %1").arg(root.modeName)
    }

    MouseArea {
        property point pressedAt

        anchors.fill: parent
        onPressed: mouse => pressedAt = Qt.point(mouse.x, mouse.y)
        onPositionChanged: mouse => {
            if (pressed && Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y)
                    > root.dragThreshold) {
                root.windowModes.startMove()
            }
        }
        onDoubleClicked: root.leaveRequested()
    }

    MouseArea {
        objectName: "compactResizeGrip"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 16
        height: 16
        cursorShape: Qt.SizeFDiagCursor // qmllint disable type property
        onPressed: root.windowModes.startResize(Qt.RightEdge | Qt.BottomEdge)
    }
}
