// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tockwell

// The app root: the theme, font and locale every screen inherits, and the home
// screen. It fills the view it is loaded into; the window itself belongs to the host.
// The theme is the Material style's default (light) one with the dark primary colour:
// texts and icons that no screen colours take its dark text colour.
Page {
    id: root

    // The objects the screens bind to, made and wired by whoever creates the root.
    required property HomeController home
    required property WindowModeController windowModes
    required property ShortcutActions shortcuts
    // The session programme, where the app makes one.
    property ProgrammeController programme: null

    objectName: "tockwell"
    anchors.fill: parent
    title: "Tockwell"
    // The only locale the app supports.
    locale: Qt.locale("en_US") // qmllint disable type
    font.family: "Roboto"

    Material.primary: Theme.darkBackground

    background: Rectangle {
        color: Theme.darkBackground
    }

    TockwellHome {
        anchors.fill: parent
        home: root.home
        windowModes: root.windowModes
        shortcuts: root.shortcuts
        programme: root.programme
        focus: true
    }
}
