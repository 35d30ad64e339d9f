// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The app root: the dark background and the home screen. It fills the view it is
// loaded into; the window itself belongs to the host. Plain Qt Quick items, as is all
// of the first screen: the texts name their font and colour themselves (Theme), and
// the parts built of Qt Quick Controls (drawer, menu) set theirs where they are made.
Rectangle {
    id: root

    // The objects the screens bind to, made and wired by whoever creates the root.
    required property HomeController home
    required property WindowModeController windowModes
    required property ShortcutActions shortcuts
    // The session programme, where the app makes one.
    property ProgrammeController programme: null
    // This room's conference fleet, where it joins one.
    property FleetStatus fleet: null
    // The language the app speaks, and the drawer's choice of it.
    required property LanguageController language
    // The conference fleet's panel, where the app makes one.
    property FleetPanelController fleetPanel: null

    objectName: "tockwell"
    anchors.fill: parent
    color: Theme.darkBackground
    // Right-to-left languages mirror the layout: what sits at the start edge moves to the
    // other one, rows run the other way. The clocks keep their digits' order.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    TockwellHome {
        anchors.fill: parent
        home: root.home
        windowModes: root.windowModes
        shortcuts: root.shortcuts
        programme: root.programme
        fleet: root.fleet
        language: root.language
        fleetPanel: root.fleetPanel
        focus: true
    }
}
