// SPDX-License-Identifier: MIT
import QtQuick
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
    property FleetStatus fleet: null
    // The phase as shown: the home state's mode name is English (the settings, the log and
    // the network carry it), its translation is the header's.
    readonly property string phaseName: qsTranslate("Phase", root.home.modeName)
    // For the drawer's language choice, where the app makes one.
    property LanguageController language: null
    property FleetPanelController fleetPanel: null
    readonly property bool fleetPanelOpen: root.fleetPanel !== null && root.fleetPanel.panelOpen
    readonly property bool showsPip: root.home.ready && root.home.autoPipAvailable
                                     && root.home.inPictureInPicture
    readonly property bool showsCompact: root.home.ready && root.windowModes.compact
    readonly property bool tooSmall: Metrics.tooSmallForPage(width, height)
    readonly property bool showsPage: root.home.ready && !showsPip && !showsCompact && !tooSmall

    objectName: "home"
    focus: true
    Keys.onPressed: event => event.accepted = root.shortcuts.handleKey(event.key, event.modifiers)
    // The keys reach the home screen from the start: the window's root does not pass
    // the focus on by itself.
    Component.onCompleted: forceActiveFocus()

    // The keys belong to the clock. Whatever opens over it (the programme panel, the
    // drawer, the menu, a dialog) takes them while it is shown and hands them back when
    // it closes, here: `keysBack` gives them to the programme panel while it is open,
    // else to this screen. Closing a popup does not always say so (Escape, a click
    // beside, an item hidden while it holds the keys), so the window's focus is watched
    // as well: keys held by a hidden item, by nothing or by an item above this screen
    // (the window's own) come back too, as do keys that return here while the panel is
    // open.
    function keysBack() {
        if (root.fleetPanelOpen && fleetPanelLoader.item !== null
                && fleetPanelLoader.item.visible) {
            fleetPanelLoader.item.pageFocus()
            return
        }
        if (root.programme !== null && root.programme.panelOpen && programmeLayer.takeKeys())
            return
        root.forceActiveFocus()
    }

    readonly property Item keysHolder: root.Window.activeFocusItem
    onKeysHolderChanged: Qt.callLater(root.checkKeys)

    function keysAstray(holder) {
        if (holder === null || !holder.visible)
            return true
        for (let above = root.parent; above !== null; above = above.parent) {
            if (above === holder)
                return true
        }
        return holder === root && (root.fleetPanelOpen
                                   || (root.programme !== null && root.programme.panelOpen))
    }

    function checkKeys() {
        if (root.Window.window !== null && root.keysAstray(root.Window.activeFocusItem))
            root.keysBack()
    }

    Connections {
        target: root.keysHolder
        ignoreUnknownSignals: true

        function onVisibleChanged() {
            Qt.callLater(root.checkKeys)
        }
    }

    // The drawer, the context menu, the keys overlay and the compact view are not on
    // the first screen: each is made when it is first shown (by the loaders at the end),
    // which keeps their objects out of the start-up and its memory. Those built of
    // Qt Quick Controls are loaded by their URLs, so the controls' modules are loaded
    // with them, not with this screen.
    function openContextMenu() {
        if (!contextMenuLoader.item)
            contextMenuLoader.setSource("TockwellContextMenuHost.qml", {
                windowModes: root.windowModes,
                shortcuts: root.shortcuts,
                focusTarget: root,
                programme: root.programme,
            })
        contextMenuLoader.item.menu.popup()
    }

    // The presets drawer, made on its first use.
    function presetsDrawer() {
        if (!drawerLoader.item)
            drawerLoader.setSource("TockwellDrawerHost.qml", {
                home: root.home,
                shortcuts: root.shortcuts,
                page: page,
                focusTarget: root,
                language: root.language,
            })
        return drawerLoader.item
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
        primarySpoken: root.home.primarySpoken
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
            primarySpoken: root.home.primarySpoken
            modeColor: root.home.modeColor
            modeName: root.phaseName
            cardShowing: root.shortcuts.cues !== null && root.shortcuts.cues.showing
            windowModes: root.windowModes
            onLeaveRequested: root.shortcuts.run("leave-window-mode")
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
                root.presetsDrawer().drawer.open()
        }

        visible: root.showsPage
        onVisibleChanged: if (!visible && drawerLoader.item) drawerLoader.item.drawer.close()

        // Under the body's controls: a double click on the clock switches full screen,
        // a right click opens the context menu.
        MouseArea {
            objectName: "clockArea"
            anchors.fill: body
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: mouse => {
                if (mouse.button === Qt.RightButton)
                    root.shortcuts.run("context-menu")
                else
                    root.keysBack()
            }
            onDoubleClicked: mouse => {
                if (mouse.button === Qt.LeftButton)
                    root.shortcuts.run("full-screen")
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
            modeName: root.phaseName
            modeColor: root.home.modeColor
            primaryText: root.home.primaryText
            primarySpoken: root.home.primarySpoken
            secondaryText: root.home.secondaryText
            showSecondaryClock: root.home.showSecondaryClock
            headerDimmed: root.home.headerDimmed
            inset: 30
            onArrowPressed: root.shortcuts.run("small-clock")
            onSecondaryClockTapped: root.shortcuts.run("swap-clocks")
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
            onBellPressed: root.shortcuts.run("bell")
            onPresetsPressed: root.shortcuts.run("open-presets")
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
            onPlayPressed: {
                root.shortcuts.run("toggle")
                root.keysBack()
            }
        }

        TockwellProgrammeLayer {
            id: programmeLayer

            anchors.fill: parent
            programme: root.programme
            fleet: root.fleet
            barTop: actionBar.y
            gap: actionButton.width
            panelParent: panelSlot
            onPanelClosed: root.keysBack()
        }

        // Until the drawer is made, this strip along the page's end edge (as wide as
        // the drawer's own drag margin) takes the drag that opens it: the first drag
        // past the start distance makes the drawer, which then follows it to its end;
        // later drags are the drawer's own. The end edge is the left one in a
        // mirrored layout, where inward is to the right.
        MouseArea {
            id: drawerEdge

            property real pressX: 0
            property bool dragging: false
            // The last pointer place and time, and the inward speed there (px/s).
            property real lastX: 0
            property double lastTime: 0
            property real speed: 0
            readonly property real inward: LayoutMirroring.enabled ? -1 : 1

            objectName: "drawerEdge"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: Qt.styleHints.startDragDistance
            // Kept through the drag that makes the drawer, so it sees that drag's end.
            enabled: dragging || (root.home.idle && page.visible && drawerLoader.item === null)
            onPressed: mouse => {
                pressX = mouse.x
                lastX = mouse.x
                lastTime = Date.now()
                speed = 0
                dragging = false
            }
            onPositionChanged: mouse => {
                const now = Date.now()
                if (now > lastTime)
                    speed = inward * (lastX - mouse.x) * 1000 / (now - lastTime)
                lastX = mouse.x
                lastTime = now
                const distance = inward * (pressX - mouse.x)
                if (!dragging && distance > Qt.styleHints.startDragDistance) {
                    dragging = true
                    root.presetsDrawer().beginEdgeDrag()
                }
                if (dragging) {
                    const host = drawerLoader.item
                    host.followEdgeDrag(Math.min(1, Math.max(0, distance / host.drawer.width)))
                }
            }
            function finish() {
                if (dragging)
                    drawerLoader.item.finishEdgeDrag(speed)
                dragging = false
            }

            onReleased: drawerEdge.finish()
            onCanceled: drawerEdge.finish()
        }
    }

    Loader {
        id: drawerLoader

        anchors.fill: parent
    }

    Loader {
        id: contextMenuLoader
    }

    TockwellOvertimeFlash {
        anchors.fill: parent
        flashes: root.home.flashesWindow
        tick: root.home.primaryText
    }

    TockwellCueLayer {
        anchors.fill: parent
        cues: root.shortcuts.cues
        compact: root.showsCompact
        modeName: root.phaseName
        modeColor: root.home.modeColor
        onAcknowledged: root.shortcuts.run("card/seen")
    }

    // The programme panel, once made, sits here: above a cue card, which would
    // otherwise cover the panel's top row and take the first click meant for it. It is
    // shown with the page only.
    Item {
        id: panelSlot

        anchors.fill: parent
        visible: page.visible
    }

    // The conference fleet's panel: made on its first opening (by its URL, with the
    // controls), kept after; above the programme's panel, in the same slot.
    Loader {
        id: fleetPanelLoader

        parent: panelSlot
        anchors.fill: parent
        z: 1
    }

    Connections {
        target: root.fleetPanel

        function onPanelChanged() {
            if (root.fleetPanel.panelOpen && fleetPanelLoader.item === null)
                fleetPanelLoader.setSource("TockwellFleetPanel.qml", {fleet: root.fleetPanel})
            if (!root.fleetPanel.panelOpen)
                root.keysBack()
        }
    }

    Loader {
        anchors.fill: parent
        active: root.shortcuts.keysShown || item !== null
        sourceComponent: TockwellKeysOverlay {
            objectName: "keysOverlay"
            visible: root.shortcuts.keysShown
            rows: root.shortcuts.keyRows
            onCloseRequested: root.shortcuts.run("close-keys")
        }
    }
}
