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

    signal overtimeFlashPressed
    signal colorBlindSafePressed

    spacing: 0

    Switch {
        objectName: "overtimeFlashSwitch"
        Layout.fillWidth: true
        text: qsTr("Overtime flash")
        checked: root.overtimeFlash
        Material.foreground: Theme.onDarkBackground
        Material.accent: Theme.onDarkBackground
        // The home state decides; the switch shows its value again after the press.
        onToggled: {
            checked = Qt.binding(() => root.overtimeFlash)
            root.overtimeFlashPressed()
        }
        Accessible.role: Accessible.CheckBox
        Accessible.name: text
    }

    Switch {
        objectName: "colorBlindSafeSwitch"
        Layout.fillWidth: true
        text: qsTr("Colour-blind safe")
        checked: root.colorBlindSafe
        Material.foreground: Theme.onDarkBackground
        Material.accent: Theme.onDarkBackground
        onToggled: {
            checked = Qt.binding(() => root.colorBlindSafe)
            root.colorBlindSafePressed()
        }
        Accessible.role: Accessible.CheckBox
        Accessible.name: text
    }
}
