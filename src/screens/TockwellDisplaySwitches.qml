// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tockwell

// The drawer's two display switches: the overtime flash (the window flashes when
// Overtime starts, then the header pulses) and the colour-blind safe palette. Both
// are off by default; each only reports its press, the home state keeps the value.
ColumnLayout {
    id: root

    required property bool overtimeFlash
    required property bool colorBlindSafe
    // The phase colour, for a switch that is on.
    required property color modeColor

    signal overtimeFlashPressed
    signal colorBlindSafePressed

    spacing: 0

    // A switch drawn with plain items: the style's handle needs shader effects, which
    // the software scene graph does not draw.
    component DisplaySwitch: Switch {
        id: control

        // The home state's value; the switch shows it again after each press.
        required property bool on

        signal pressedOnce

        Layout.fillWidth: true
        checked: on
        font.pixelSize: 18
        Material.foreground: Theme.onDarkBackground
        onToggled: {
            checked = Qt.binding(() => control.on)
            control.pressedOnce()
        }
        Accessible.role: Accessible.CheckBox
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: checked

        // The keyboard's mark, shown only while Tab brought the focus.
        background: Rectangle {
            color: "transparent"
            radius: 4
            visible: control.visualFocus
            border.width: 2
            border.color: Theme.onDarkBackground
        }

        indicator: Rectangle {
            x: control.leftPadding
            y: (control.height - height) / 2
            implicitWidth: 40
            implicitHeight: 20
            radius: 10
            // Off: an outline around the knob; on: filled with the phase colour.
            color: control.checked ? root.modeColor : "transparent"
            border.width: control.checked ? 0 : 2
            border.color: Theme.onDarkBackground

            Rectangle {
                x: control.checked ? parent.width - width - 3 : 3
                y: 3
                width: 14
                height: 14
                radius: 7
                color: Theme.onDarkBackground
            }
        }

        contentItem: Text {
            leftPadding: control.indicator.width + control.spacing
            text: control.text
            font: control.font
            color: Theme.onDarkBackground
            verticalAlignment: Text.AlignVCenter
            // A longer label takes a second line rather than running out of the drawer.
            wrapMode: Text.Wrap
        }
    }

    DisplaySwitch {
        objectName: "overtimeFlashSwitch"
        text: qsTr("Overtime flash")
        on: root.overtimeFlash
        onPressedOnce: root.overtimeFlashPressed()
    }

    DisplaySwitch {
        objectName: "colorBlindSafeSwitch"
        text: qsTr("Colour-blind safe")
        on: root.colorBlindSafe
        onPressedOnce: root.colorBlindSafePressed()
    }
}
