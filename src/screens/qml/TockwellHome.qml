// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material
import Tockwell

// The home screen: the home state's build. A plain dark area until the stored
// settings are applied; then the page (body, action bar, start button, presets
// drawer), a hint to enlarge a window too small for it, or, while the platform shows
// the app in picture-in-picture, the compact view. Keys, the context menu and the
// window modes act through ShortcutActions and WindowModeController. The app makes
// the objects this screen binds to; the screen creates none of them.
Item {
    id: root

    // The home state's controller, the window modes and the key actions: the app's.
    required property HomeController home
    required property WindowModeController windowModes
    required property ShortcutActions shortcuts
    property ProgrammeController programme: null
    readonly property bool showsPip: root.home.ready && root.home.autoPipAvailable
                                     && root.home.inPictureInPicture
    readonly property bool showsCompact: root.home.ready && root.windowModes.compact
    readonly property bool tooSmall: Metrics.tooSmallForPage(width, height)
    readonly property bool showsPage: root.home.ready && !showsPip && !showsCompact && !tooSmall

    objectName: "home"
    focus: true
    Keys.onPressed: event => event.accepted = root.shortcuts.handleKey(event.key, event.modifiers)
    // The home screen is in the tree: its state starts (and the stored settings are
    // merged from then on); it is disposed when the screen goes. The keys reach the
    // home screen from the start: the window's root does not pass the focus on by itself.
    Component.onCompleted: {
        root.home.attach()
        forceActiveFocus()
    }
    Component.onDestruction: root.home.detach()

    // The context menu, the keys overlay and the compact view are not on the first
    // screen: each is made when it is first shown (by the loaders at the end), which
    // keeps their objects out of the start-up and its memory.
    function openContextMenu() {
        contextMenuLoader.active = true
        contextMenuLoader.item.menu.popup()
    }

    Connections {
        target: root.shortcuts

        function onOpenPresetsRequested() {
            page.openDrawer()
        }

        function onContextMenuRequested() {
            root.openContextMenu()
        }
    }

    Rectangle {
        objectName: "darkArea"
        anchors.fill: parent
        color: Theme.darkBackground
    }

    TockwellIcon {
        objectName: "enlargeHint"
        anchors.centerIn: parent
        visible: root.home.ready && !root.showsPip && !root.showsCompact && root.tooSmall
                 && Metrics.roomForEnlargeHint(root.width, root.height)
        source: "icons/open_in_full.svg"
        size: Metrics.enlargeHintSize
        color: Theme.onDarkBackground
    }

    TockwellPip {
        objectName: "pip"
        anchors.fill: parent
        visible: root.showsPip
        windowWidth: root.width
        windowHeight: root.height
        primaryText: root.home.primaryText
        modeColor: root.home.modeColor
    }

    Loader {
        anchors.fill: parent
        // Kept once made: leaving the compact timer only hides it.
        active: root.showsCompact || item !== null
        sourceComponent: TockwellCompactView {
            visible: root.showsCompact
            windowWidth: root.width
            windowHeight: root.height
            primaryText: root.home.primaryText
            modeColor: root.home.modeColor
            windowModes: root.windowModes
        }
    }

    // The page frame. It exists from the start and is shown once the settings are
    // applied, so the drawer is an ordinary child; while the page is hidden the drawer
    // is closed and cannot be dragged open.
    Item {
        id: page

        objectName: "page"
        anchors.fill: parent
        // The drawer opener: the mode at the moment of the press decides; the drawer
        // opens only while the timer is idle, as its drag does.
        function openDrawer() {
            if (root.home.idle)
                drawer.open()
        }

        visible: root.showsPage
        onVisibleChanged: if (!visible) drawer.close()

        // Under the body's controls: a double click on the clock switches full screen,
        // a right click opens the context menu.
        MouseArea {
            objectName: "clockArea"
            anchors.fill: body
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: mouse => {
                if (mouse.button === Qt.RightButton)
                    root.openContextMenu()
            }
            onDoubleClicked: mouse => {
                if (mouse.button === Qt.LeftButton)
                    root.windowModes.toggleFullScreen()
            }
        }

        TockwellBody {
            id: body

            objectName: "body"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: actionBar.top
            windowWidth: root.width
            windowHeight: root.height
            modeName: root.home.modeName
            modeColor: root.home.modeColor
            primaryText: root.home.primaryText
            secondaryText: root.home.secondaryText
            showSecondaryClock: root.home.showSecondaryClock
            inset: 30
            onArrowPressed: root.home.onArrowButtonPressed()
            onSecondaryClockTapped: root.home.onSecondaryClockPressed()
        }

        TockwellActionBar {
            id: actionBar

            objectName: "actionBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            windowWidth: root.width
            windowHeight: root.height
            modeColor: root.home.modeColor
            idle: root.home.idle
            remindMe: root.home.remindMe
            reminderText: root.home.reminderText
            profileText: root.home.profileText
            onBellPressed: root.home.onBellButtonPressed()
            onPresetsPressed: page.openDrawer()
        }

        // Docked on the bar: centred on it, its centre on the bar's top edge.
        TockwellActionButton {
            id: actionButton

            objectName: "actionButton"
            x: actionBar.x + (actionBar.width - width) / 2
            y: actionBar.y - height / 2
            windowWidth: root.width
            windowHeight: root.height
            modeColor: root.home.modeColor
            idle: root.home.idle
            onPlayPressed: root.home.onPlayButtonPressed()
        }

        TockwellProgrammeLayer {
            anchors.fill: parent
            programme: root.programme
            barTop: actionBar.y
            gap: actionButton.width
            onPanelClosed: root.forceActiveFocus()
        }

        TockwellDrawer {
            id: drawer

            objectName: "drawer"
            // The page as its parent gives the drawer the app's font and locale (the
            // style's default parent, the window's overlay, would give it the
            // window's); it still slides over the whole view. The style's attributes
            // reach popups only from the window, so they are handed on here.
            parent: page
            Material.theme: root.Material.theme
            Material.primary: root.Material.primary
            interactive: root.home.idle && page.visible
            modeColor: root.home.modeColor
            dropdownValues: root.home.dropdownValues
            activeDropdownValue: root.home.activeDropdownValue
            fieldNames: root.home.fieldNames
            fieldTexts: root.home.fieldTexts
            version: root.home.version
            onDropdownChanged: value => root.home.onDropdownValueChanged(value)
            onDeletePressed: root.home.onDeleteButtonPressed()
            onFieldChanged: (name, text) => root.home.onAnyTextFieldChanged(name, text)
            onFieldFocusChanged: hasFocus => root.home.onFieldFocusChanged(hasFocus)
            onSavePressed: root.home.onSaveButtonPressed()
            onClosed: root.forceActiveFocus()
        }
    }

    // A loader makes items only: the menu, a popup, sits in an empty item at the home
    // screen's corner, which is where it measures its place from, as before.
    Loader {
        id: contextMenuLoader

        active: false
        sourceComponent: Item {
            readonly property alias menu: contextMenu

            TockwellContextMenu {
                id: contextMenu

                objectName: "contextMenu"
                windowModes: root.windowModes
                shortcuts: root.shortcuts
                programme: root.programme
                // Popups do not hand the keyboard focus back by themselves.
                onClosed: root.forceActiveFocus()
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.shortcuts.keysShown || item !== null
        sourceComponent: TockwellKeysOverlay {
            objectName: "keysOverlay"
            visible: root.shortcuts.keysShown
            rows: root.shortcuts.keyRows
            onCloseRequested: root.shortcuts.closeKeys()
        }
    }
}
