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

    // A plain panel: the style's own background is drawn with a shadow effect that
    // the software scene graph cannot draw, which left the entries without one.
    background: Rectangle {
        implicitWidth: 220
        color: root.Material.dialogColor
        border.color: root.Material.dividerColor
        radius: 4
    }

    MenuItem {
        objectName: "menuFullScreen"
        text: qsTr("Full screen")
        checkable: true
        checked: root.windowModes.fullScreen
        onTriggered: root.windowModes.toggleFullScreen()
    }

    MenuItem {
        objectName: "menuCompact"
        text: qsTr("Compact timer")
        onTriggered: root.windowModes.toggleCompact()
    }

    MenuItem {
        objectName: "menuKeepOnTop"
        text: qsTr("Keep on top")
        checkable: true
        checked: root.windowModes.keepOnTop
        onTriggered: root.windowModes.toggleKeepOnTop()
    }

    MenuItem {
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

        MenuItem {
            objectName: "menuProgramme"
            text: qsTr("Programme panel…")
            onTriggered: root.programme.openPanel("list")
        }

        MenuItem {
            objectName: "menuOpenSchedule"
            text: qsTr("Open schedule…")
            onTriggered: root.programme.openPanel("open")
        }

        MenuItem {
            objectName: "menuReloadSchedule"
            text: qsTr("Reload schedule")
            enabled: root.programme !== null && root.programme.source.length > 0
            onTriggered: root.programme.reload()
        }

        MenuItem {
            objectName: "menuExportLog"
            text: qsTr("Export session log…")
            enabled: root.programme !== null && root.programme.loaded
            onTriggered: root.programme.openPanel("export")
        }
    }

    MenuItem {
        objectName: "menuKeys"
        text: qsTr("Keys…")
        onTriggered: root.shortcuts.showKeys()
    }

    MenuSeparator {}

    MenuItem {
        objectName: "menuQuit"
        text: qsTr("Quit")
        onTriggered: root.shortcuts.quit()
    }
}
