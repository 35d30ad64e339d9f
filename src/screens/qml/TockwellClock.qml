// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Tockwell

// One clock: its text in white, scaled uniformly to the largest size that fits the
// clock's box, centred. The text is laid out at a base size of 400 and scaled, so its
// size follows the box and the digits keep their proportions.
Item {
    id: root

    required property string text
    // Width over height of the text, for boxes that take the width the text needs.
    // Read out as a time: minutes and seconds.
    Accessible.role: Accessible.Clock
    Accessible.name: root.text

    readonly property real aspectRatio: label.implicitHeight > 0
                                        ? label.implicitWidth / label.implicitHeight : 0

    Label {
        id: label

        objectName: "clockText"
        anchors.centerIn: parent
        text: root.text
        color: Theme.onDarkBackground
        font.pixelSize: 400
        scale: implicitWidth > 0 && implicitHeight > 0
               ? Math.min(root.width / implicitWidth, root.height / implicitHeight) : 1
    }
}
