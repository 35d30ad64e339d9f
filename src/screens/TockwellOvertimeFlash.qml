// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The overtime flash over the whole window: a short white flash in each of the first
// seconds of Overtime, while the switch is on (the header's slow pulse follows in the
// page itself). Nothing is drawn or animated otherwise.
Rectangle {
    id: root

    // The window flashes in this second.
    required property bool flashes
    // Changes once a second: each new second is a new flash.
    required property string tick

    objectName: "overtimeFlash"
    color: Theme.onDarkBackground
    opacity: 0
    visible: opacity > 0
    onTickChanged: if (flashes) flash.restart()
    onFlashesChanged: if (flashes) flash.restart()

    SequentialAnimation {
        id: flash

        NumberAnimation {
            target: root
            property: "opacity"
            to: 0.85
            duration: 120
        }
        NumberAnimation {
            target: root
            property: "opacity"
            to: 0
            duration: 380
        }
    }
}
