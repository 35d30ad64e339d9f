// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// One clock: its text in white, scaled uniformly to the largest size that fits the
// clock's box, centred. Each digit repaints on its own (TockwellClockFace), so a tick
// costs the same on a small window and on a full-screen 4K display.
Item {
    id: root

    required property string text
    // What a screen reader reads: the time with its phase and meaning where the owner
    // knows them ("Talk, 12:34 left").
    property string spokenText: text
    // Width over height of the text, for boxes that take the width the text needs.
    readonly property real aspectRatio: face.aspectRatio

    // A text the reader asks for when it wants it: a changed name is not announced, so
    // the ticking clock does not talk every second.
    Accessible.role: Accessible.StaticText
    Accessible.name: root.spokenText

    TockwellClockFace {
        id: face

        objectName: "clockText"
        anchors.fill: parent
        text: root.text
        color: Theme.onDarkBackground
        // The app's typeface, which the page's other texts use too.
        font.family: Theme.fontFamily
    }
}
