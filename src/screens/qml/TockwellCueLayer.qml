// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The chair's cue card over whatever the window shows (the page, full screen, the
// compact timer): a band across the top, deep enough to read from the lectern, that
// leaves the clock's digits below it readable. The banner is made when the first card
// comes, so a talk without cards never loads it.
Item {
    id: root

    // The app's card model; null where no one can send cards.
    required property CueBannerModel cues
    // The compact timer: a small window, where the band takes a larger share.
    required property bool compact
    // The phase, named in the band where it covers the page's header.
    required property string modeName
    required property color modeColor

    // The speaker clicked the banner: the card was seen (the home screen sends the command).
    signal acknowledged()

    Loader {
        objectName: "cueBannerLoader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: root.compact ? 2 : Math.min(root.width, root.height) / 40
        // In the compact timer the clock makes room for the band (its cardShowing).
        height: root.compact ? root.height * 0.42 - 4 : root.height * 0.24
        active: root.cues !== null && (root.cues.showing || item !== null)
        sourceComponent: TockwellCueBanner {
            cardText: root.cues.text
            showing: root.cues.showing
            serial: root.cues.serial
            // The compact timer names the phase below the clock, clear of the band.
            phaseName: root.compact ? "" : root.modeName
            phaseColor: root.modeColor
            onAcknowledged: root.acknowledged()
        }
    }
}
