// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The context menu as the home screen makes it: on first use, by its URL, so the
// controls' modules load with it and not with the first screen. A loader makes items
// only: the menu, a popup, sits in this empty item at the home screen's corner, which
// is where it measures its place from. Its font and locale are set here: no control
// above it hands them down.
Item {
    id: host

    required property WindowModeController windowModes
    required property ShortcutActions shortcuts
    // Takes the keyboard focus back when the menu closes (popups do not).
    required property Item focusTarget
    // The session programme's entries act on it, where the app makes one.
    property ProgrammeController programme: null
    readonly property alias menu: contextMenu

    TockwellContextMenu {
        id: contextMenu

        objectName: "contextMenu"
        font.family: Theme.fontFamily
        // The only locale the app supports.
        locale: Qt.locale("en_US") // qmllint disable type
        windowModes: host.windowModes
        shortcuts: host.shortcuts
        programme: host.programme
        onClosed: host.focusTarget.forceActiveFocus()
    }
}
