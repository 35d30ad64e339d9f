// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// What the session programme adds to the page: the programme line once a programme is
// loaded, the panel once it is first opened, and the drop of a schedule file or link
// onto the window. Without a programme it draws nothing, so the page looks as before.
// The panel uses Qt Quick Controls: it is loaded by its address on first use, which
// keeps those controls out of the first screen.
Item {
    id: root

    // Null until the app makes the programme controller.
    property ProgrammeController programme: null
    // The conference fleet's status, where the room joins one.
    property FleetStatus fleet: null
    // Where the bar begins (the line sits just above it) and the start button's width.
    required property real barTop
    required property real gap

    // Where the panel is placed when made (above the cue cards); this layer if null.
    property Item panelParent: null

    // The panel was closed: the page takes the keys back.
    signal panelClosed

    // The keys go to the shown panel's field or list; false when no panel is shown.
    function takeKeys() {
        if (panelLoader.item === null || !panelLoader.item.visible)
            return false
        panelLoader.item.pageFocus()
        return true
    }

    DropArea {
        anchors.fill: parent
        enabled: root.programme !== null
        keys: ["text/uri-list", "text/plain"]
        onDropped: drop => {
            const link = drop.hasUrls ? drop.urls[0] : drop.text
            if (link) {
                root.programme.open(String(link))
                drop.accept(Qt.CopyAction)
            }
        }
    }

    Loader {
        // Clear of the small clock's button at the right end of the clock area.
        x: root.width * 0.03
        width: root.width * 0.91
        height: Math.max(16, Math.min(44, root.height / 26))
        y: root.barTop - height - root.height / 40
        active: root.programme !== null && root.programme.loaded
        sourceComponent: TockwellProgrammeLine {
            programme: root.programme
            gap: root.gap
        }
    }

    TockwellProblemNotice {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        programme: root.programme
        fleet: root.fleet
        pageHeight: root.height
    }

    // Made on the first opening, kept after (closing only hides it).
    Loader {
        id: panelLoader

        parent: root.panelParent !== null ? root.panelParent : root
        anchors.fill: parent
    }

    Connections {
        target: root.programme

        function onPanelChanged() {
            if (root.programme.panelOpen && panelLoader.item === null)
                panelLoader.setSource("TockwellProgrammePanel.qml", {"programme": root.programme})
            if (!root.programme.panelOpen)
                root.panelClosed()
        }
    }
}
