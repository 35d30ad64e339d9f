// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The phase header: the mode's name on a box of the mode's colour, scaled uniformly
// to fit the box, in the app's default text style.
Rectangle {
    id: root

    required property string modeName
    required property color modeColor
    required property real boxWidth
    required property real boxHeight

    width: boxWidth
    height: boxHeight
    radius: height / 5
    color: modeColor

    Text {
        objectName: "headerText"
        anchors.centerIn: parent
        text: root.modeName
        color: Theme.plainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textPixelSize
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Phase %1").arg(root.modeName)
        scale: implicitWidth > 0 && implicitHeight > 0
               ? Math.min(root.width / implicitWidth, root.height / implicitHeight) : 1
    }
}
