// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tockwell

// The main screen's context menu (right click, or the Menu key): the window modes,
// the remote view, the keys overlay and quit. Every entry forwards to the objects that act.
Menu {
    id: root

    required property WindowModeController windowModes
    required property ShortcutActions shortcuts
    property ProgrammeController programme: null

    // Plain entries (the submenu's entry too): the style's ripple is drawn by the
    // software scene graph as a large grey disc at the window's corner.
    delegate: TockwellMenuItem {}

    // A plain panel: the style's own background is drawn with a shadow effect that
    // the software scene graph cannot draw, which left the entries without one.
    background: Rectangle {
        implicitWidth: 220
        color: root.Material.dialogColor
        border.color: root.Material.dividerColor
        radius: 4
    }

    TockwellMenuItem {
        objectName: "menuFullScreen"
        text: qsTr("Full screen")
        checkable: true
        checked: root.windowModes.fullScreen
        onTriggered: root.windowModes.toggleFullScreen()
    }

    TockwellMenuItem {
        objectName: "menuCompact"
        text: qsTr("Compact timer")
        onTriggered: root.windowModes.toggleCompact()
    }

    TockwellMenuItem {
        objectName: "menuKeepOnTop"
        text: qsTr("Keep on top")
        checkable: true
        checked: root.windowModes.keepOnTop
        onTriggered: root.windowModes.toggleKeepOnTop()
    }

    TockwellMenuItem {
        objectName: "menuRemoteView"
        text: root.shortcuts.remoteViewAvailable ? qsTr("Remote view…")
                                                 : qsTr("Remote view: not available on this build")
        enabled: root.shortcuts.remoteViewAvailable
        onTriggered: root.shortcuts.openRemoteView()
    }

    // The session programme's entries, in a submenu so the menu stays short enough to
    // open at the pointer.
    Menu {
        id: programmeMenu

        objectName: "menuProgrammeEntries"
        title: qsTr("Programme")
        enabled: root.programme !== null
        background: Rectangle {
            implicitWidth: 220
            color: programmeMenu.Material.dialogColor
            border.color: programmeMenu.Material.dividerColor
            radius: 4
        }

        TockwellMenuItem {
            objectName: "menuProgramme"
            text: qsTr("Programme panel…")
            onTriggered: root.programme.openPanel("list")
        }

        TockwellMenuItem {
            objectName: "menuOpenSchedule"
            text: qsTr("Open schedule…")
            onTriggered: root.programme.openPanel("open")
        }

        TockwellMenuItem {
            objectName: "menuReloadSchedule"
            text: qsTr("Reload schedule")
            enabled: root.programme !== null && root.programme.source.length > 0
            onTriggered: root.programme.reload()
        }

        TockwellMenuItem {
            objectName: "menuExportLog"
            text: qsTr("Export session log…")
            enabled: root.programme !== null && root.programme.loaded
            onTriggered: root.programme.openPanel("export")
        }
    }

    TockwellMenuItem {
        objectName: "menuKeys"
        text: qsTr("Keys…")
        onTriggered: root.shortcuts.showKeys()
    }

    MenuSeparator {}

    TockwellMenuItem {
        objectName: "menuQuit"
        text: qsTr("Quit")
        onTriggered: root.shortcuts.quit()
    }
}
