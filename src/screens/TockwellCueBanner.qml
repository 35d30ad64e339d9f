// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The chair's cue card on the speaker's screen: a light band in the upper part of
// the window (the clock's digits below it stay readable), the card's text as plain
// text, scaled to fit. It flashes three times when a card arrives, then stands
// still. Page Up (handled by the window's keys) or a click acknowledges it. Plain Qt
// Quick items only: nothing of the controls is loaded for it.
Rectangle {
    id: root

    // The card's text: never markup.
    required property string cardText
    // A card is on screen and not yet acknowledged.
    required property bool showing
    // Grows with every card; a change flashes the banner again.
    required property int serial
    readonly property alias flashing: flash.running
    // The phase's name, kept on screen where the banner covers the page's header
    // (empty: none shown).
    property string phaseName: ""
    property color phaseColor: "transparent"

    signal acknowledged

    objectName: "cueBanner"
    visible: showing
    color: Theme.onDarkBackground
    border.color: Theme.darkBackground
    border.width: Math.max(2, height / 40)
    radius: height / 8
    Accessible.role: Accessible.AlertMessage
    Accessible.name: qsTr("Cue card: %1").arg(cardText)
    Accessible.description: qsTr("Press Page Up or click to acknowledge")
    Accessible.onPressAction: root.acknowledged()
    onSerialChanged: if (showing) flash.restart()
    onShowingChanged: if (showing) flash.restart(); else flash.stop()

    // The phase as the header shows it: its name on its colour.
    Rectangle {
        id: phase

        anchors.left: parent.left
        anchors.leftMargin: root.radius
        anchors.verticalCenter: parent.verticalCenter
        visible: root.phaseName !== ""
        width: phaseText.implicitWidth + phaseText.font.pixelSize
        height: phaseText.implicitHeight + phaseText.font.pixelSize / 2
        radius: height / 5
        color: root.phaseColor

        Text {
            id: phaseText

            objectName: "cueBannerPhase"
            anchors.centerIn: parent
            text: root.phaseName
            textFormat: Text.PlainText
            color: Theme.darkBackground
            font.pixelSize: Math.max(10, root.height / 6)
            Accessible.ignored: true
        }
    }

    Text {
        objectName: "cueBannerText"
        anchors.fill: parent
        anchors.margins: root.height / 10
        // Clear of the phase's name on both sides, so the card stays centred.
        anchors.leftMargin: phase.visible ? phase.width + 2 * root.radius : root.height / 10
        anchors.rightMargin: anchors.leftMargin
        text: root.cardText
        textFormat: Text.PlainText
        color: Theme.darkBackground
        font.family: Theme.fontFamily
        font.weight: Font.Bold
        font.pixelSize: Math.max(12, height)
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    TapHandler {
        onTapped: root.acknowledged()
    }

    // Three flashes, then still: nothing keeps moving while the card stays.
    SequentialAnimation {
        id: flash

        loops: 3
        alwaysRunToEnd: true

        NumberAnimation {
            target: root
            property: "opacity"
            to: 0.15
            duration: 180
        }
        NumberAnimation {
            target: root
            property: "opacity"
            to: 1
            duration: 180
        }
    }
}
