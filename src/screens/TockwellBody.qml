// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell

// The main area of the page: the phase header at the top, the large clock filling
// the rest, and at the bottom right the small clock (when shown) and the arrow that
// shows or hides it.
Item {
    id: root

    required property real windowWidth
    required property real windowHeight
    required property string modeName
    required property color modeColor
    required property string primaryText
    // The large clock as a screen reader says it.
    property string primarySpoken: primaryText
    required property string secondaryText
    required property bool showSecondaryClock
    // Space around the header (not below it) and around the large clock.
    required property real inset
    // The overtime flash's slow pulse: the header is dimmed every other second.
    property bool headerDimmed: false
    readonly property real dynamicScale: Metrics.dynamicScale(windowWidth, windowHeight, 1.25)

    signal arrowPressed
    signal secondaryClockTapped

    TockwellHeader {
        id: header

        objectName: "header"
        anchors.top: parent.top
        anchors.topMargin: root.inset
        anchors.horizontalCenter: parent.horizontalCenter
        modeName: root.modeName
        modeColor: root.modeColor
        boxWidth: Metrics.headerWidth(root.windowWidth, root.windowHeight)
        boxHeight: Metrics.headerHeight(root.windowWidth, root.windowHeight)
        // Changed with the clock's own second: the pulse costs no frame of its own.
        opacity: root.headerDimmed ? 0.35 : 1
    }

    Item {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        TockwellClock {
            objectName: "primaryClock"
            anchors.fill: parent
            anchors.margins: root.inset
            text: root.primaryText
            spokenText: root.primarySpoken
        }

        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            // Empty and without size while the small clock is hidden, so it takes no
            // taps then.
            MouseArea {
                objectName: "secondaryClockArea"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.showSecondaryClock
                height: visible ? root.dynamicScale + 10 : 0
                width: visible ? height * secondaryClock.aspectRatio : 0
                cursorShape: Qt.PointingHandCursor // qmllint disable type property
                onClicked: root.secondaryClockTapped()
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Small clock %1, swap the clocks").arg(root.secondaryText)
                Accessible.onPressAction: root.secondaryClockTapped()

                TockwellClock {
                    id: secondaryClock

                    objectName: "secondaryClock"
                    anchors.fill: parent
                    text: root.secondaryText
                    // The button around it names it.
                    Accessible.ignored: true
                }
            }

            TockwellIconButton {
                objectName: "arrowButton"
                anchors.verticalCenter: parent.verticalCenter
                // The arrow points where the small clock goes when pressed: toward the
                // end edge, which is the left one in a mirrored layout.
                iconName: root.showSecondaryClock !== LayoutMirroring.enabled
                          ? "arrow_right_rounded" : "arrow_left_rounded"
                iconSize: root.dynamicScale
                splashRadius: root.dynamicScale / 2
                iconColor: Theme.onDarkBackground
                onClicked: root.arrowPressed()
                Accessible.name: root.showSecondaryClock ? qsTr("Hide the small clock")
                                                         : qsTr("Show the small clock")
            }
        }
    }
}
