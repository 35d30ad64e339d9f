// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material
import Tockwell

// The home screen: the home state's build. A plain dark area until the stored
// settings are applied; then the page (body, action bar, start button, presets
// drawer), a hint to enlarge a window too small for it, or, while the platform shows
// the app in picture-in-picture, the compact view. Keys, the context menu and the
// window modes act through ShortcutActions and WindowModeController.
Item {
    id: root

    required property HomeEnvironment environment
    // From the command line: "normal", "full-screen" or "compact"; a preset key to
    // select; whether to start a run at once.
    property string startWindowMode: "normal"
    property string startPreset: ""
    property bool startRun: false
    readonly property bool showsPip: controller.ready && controller.autoPipAvailable
                                     && controller.inPictureInPicture
    readonly property bool showsCompact: controller.ready && windowModeController.compact
    readonly property bool tooSmall: Metrics.tooSmallForPage(width, height)
    readonly property bool showsPage: controller.ready && !showsPip && !showsCompact && !tooSmall

    objectName: "home"
    focus: true
    Keys.onPressed: event => event.accepted = shortcutActions.handleKey(event.key, event.modifiers)
    // The keys reach the home screen from the start: the window's root does not pass
    // the focus on by itself.
    Component.onCompleted: forceActiveFocus()

    // The context menu, the keys overlay and the compact view are not on the first
    // screen: each is made when it is first shown (by the loaders at the end), which
    // keeps their objects out of the start-up and its memory.
    function openContextMenu() {
        contextMenuLoader.active = true
        contextMenuLoader.item.menu.popup()
    }

    HomeController {
        id: controller

        environment: root.environment
    }

    WindowModeController {
        id: windowModeController

        window: root.Window.window
        home: controller
        startMode: root.startWindowMode
    }

    ShortcutActions {
        id: shortcutActions

        home: controller
        windowModes: windowModeController
        startPreset: root.startPreset
        startRun: root.startRun
        onOpenPresetsRequested: page.openDrawer()
        onContextMenuRequested: root.openContextMenu()
    }

    Rectangle {
        objectName: "darkArea"
        anchors.fill: parent
        color: Theme.darkBackground
    }

    TockwellIcon {
        objectName: "enlargeHint"
        anchors.centerIn: parent
        visible: controller.ready && !root.showsPip && !root.showsCompact && root.tooSmall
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
        primaryText: controller.primaryText
        modeColor: controller.modeColor
    }

    Loader {
        anchors.fill: parent
        // Kept once made: leaving the compact timer only hides it.
        active: root.showsCompact || item !== null
        sourceComponent: TockwellCompactView {
            visible: root.showsCompact
            windowWidth: root.width
            windowHeight: root.height
            primaryText: controller.primaryText
            modeColor: controller.modeColor
            windowModes: windowModeController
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
            if (controller.idle)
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
                    windowModeController.toggleFullScreen()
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
            modeName: controller.modeName
            modeColor: controller.modeColor
            primaryText: controller.primaryText
            secondaryText: controller.secondaryText
            showSecondaryClock: controller.showSecondaryClock
            inset: 30
            onArrowPressed: controller.onArrowButtonPressed()
            onSecondaryClockTapped: controller.onSecondaryClockPressed()
        }

        TockwellActionBar {
            id: actionBar

            objectName: "actionBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            windowWidth: root.width
            windowHeight: root.height
            modeColor: controller.modeColor
            idle: controller.idle
            remindMe: controller.remindMe
            reminderText: controller.reminderText
            profileText: controller.profileText
            onBellPressed: controller.onBellButtonPressed()
            onPresetsPressed: page.openDrawer()
        }

        // Docked on the bar: centred on it, its centre on the bar's top edge.
        TockwellActionButton {
            objectName: "actionButton"
            x: actionBar.x + (actionBar.width - width) / 2
            y: actionBar.y - height / 2
            windowWidth: root.width
            windowHeight: root.height
            modeColor: controller.modeColor
            idle: controller.idle
            onPlayPressed: controller.onPlayButtonPressed()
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
            interactive: controller.idle && page.visible
            modeColor: controller.modeColor
            dropdownValues: controller.dropdownValues
            activeDropdownValue: controller.activeDropdownValue
            fieldNames: controller.fieldNames
            fieldTexts: controller.fieldTexts
            version: controller.version
            onDropdownChanged: value => controller.onDropdownValueChanged(value)
            onDeletePressed: controller.onDeleteButtonPressed()
            onFieldChanged: (name, text) => controller.onAnyTextFieldChanged(name, text)
            onFieldFocusChanged: hasFocus => controller.onFieldFocusChanged(hasFocus)
            onSavePressed: controller.onSaveButtonPressed()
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
                windowModes: windowModeController
                shortcuts: shortcutActions
                // Popups do not hand the keyboard focus back by themselves.
                onClosed: root.forceActiveFocus()
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: shortcutActions.keysShown || item !== null
        sourceComponent: TockwellKeysOverlay {
            objectName: "keysOverlay"
            visible: shortcutActions.keysShown
            rows: shortcutActions.keyRows
            onCloseRequested: shortcutActions.closeKeys()
        }
    }
}
