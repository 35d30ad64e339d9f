// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The app root: the theme, font and locale every screen inherits, and the home
// screen. It fills the view it is loaded into; the window itself belongs to the host.
Page {
    id: root

    objectName: "tockwell"
    anchors.fill: parent
    title: "Tockwell"
    // The only locale the app supports.
    locale: Qt.locale("en_US") // qmllint disable type
    font.family: "Roboto"

    Material.theme: Material.Dark
    Material.primary: "#FF1F1F1F"

    background: Rectangle {
        color: "#FF1F1F1F"
    }

    // From the command line (TockwellApp sets them before the root is complete).
    property string startWindowMode: "normal"
    property string startPreset: ""
    property bool startRun: false

    TockwellHome {
        anchors.fill: parent
        focus: true
        startWindowMode: root.startWindowMode
        startPreset: root.startPreset
        startRun: root.startRun
    }
}
