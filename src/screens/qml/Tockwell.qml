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

    // The platform services of the home screen, given by whoever creates the root.
    required property HomeEnvironment environment
    // From the command line: "normal", "full-screen" or "compact"; a preset key to
    // select; whether to start a run at once.
    property string startWindowMode: "normal"
    property string startPreset: ""
    property bool startRun: false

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
        environment: root.environment
        focus: true
        startWindowMode: root.startWindowMode
        startPreset: root.startPreset
        startRun: root.startRun
    }
}
