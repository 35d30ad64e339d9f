// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tockwell

// The main screen's context menu (right click, or the Menu key): the window modes,
// the remote view, the conference fleet, the programme, the keys overlay and quit.
// Every entry sends its command through the key actions' dispatcher; kMenuEntries
// (src/commands/menu_table.h) lists these entries, and a screen test holds the two alike.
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
        command: "full-screen"
        onTriggered: root.shortcuts.run(command)
    }

    TockwellMenuItem {
        objectName: "menuCompact"
        text: qsTr("Compact timer")
        command: "compact-timer"
        onTriggered: root.shortcuts.run(command)
    }

    TockwellMenuItem {
        objectName: "menuKeepOnTop"
        text: qsTr("Keep on top")
        checkable: true
        checked: root.windowModes.keepOnTop
        command: "keep-on-top"
        onTriggered: root.shortcuts.run(command)
    }

    TockwellMenuItem {
        objectName: "menuRemoteView"
        text: root.shortcuts.remoteViewAvailable ? qsTr("Remote view…")
                                                 : qsTr("Remote view: not available on this build")
        enabled: root.shortcuts.remoteViewAvailable
        command: "remote-view"
        onTriggered: root.shortcuts.run(command)
    }

    TockwellMenuItem {
        objectName: "menuFleet"
        text: qsTr("Conference fleet…")
        command: "open-fleet"
        onTriggered: root.shortcuts.run(command)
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
            command: "open-programme"
            onTriggered: root.shortcuts.run(command)
        }

        TockwellMenuItem {
            objectName: "menuOpenSchedule"
            text: qsTr("Open schedule…")
            command: "open-schedule"
            onTriggered: root.shortcuts.run(command)
        }

        TockwellMenuItem {
            objectName: "menuReloadSchedule"
            text: qsTr("Reload schedule")
            enabled: root.programme !== null && root.programme.source.length > 0
            command: "reload-schedule"
            onTriggered: root.shortcuts.run(command)
        }

        TockwellMenuItem {
            objectName: "menuExportLog"
            text: qsTr("Export session log…")
            enabled: root.programme !== null && root.programme.loaded
            command: "export-log"
            onTriggered: root.shortcuts.run(command)
        }
    }

    TockwellMenuItem {
        objectName: "menuKeys"
        text: qsTr("Keys…")
        command: "show-keys"
        onTriggered: root.shortcuts.run(command)
    }

    MenuSeparator {}

    TockwellMenuItem {
        objectName: "menuQuit"
        text: qsTr("Quit")
        command: "quit"
        onTriggered: root.shortcuts.run(command)
    }
}
