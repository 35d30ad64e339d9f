// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tockwell

// A check box of the panels, drawn in the app's colours: the style's switch handle and
// ripple are effects the software scene graph leaves out, and its check mark is an
// image in white only. A frame marks it while it holds the keys.
CheckBox {
    id: control

    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: 2
        color: control.checked ? Theme.onDarkBackground : "transparent"
        border.width: 2
        border.color: control.enabled ? Theme.onDarkBackground : control.Material.hintTextColor

        // The check mark: a corner turned a quarter.
        Item {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -1
            width: 6
            height: 11
            rotation: 45
            visible: control.checked

            Rectangle {
                x: 4
                width: 2
                height: 11
                color: Theme.darkBackground
            }
            Rectangle {
                y: 9
                width: 6
                height: 2
                color: Theme.darkBackground
            }
        }
    }

    background: Rectangle {
        color: "transparent"
        radius: 2
        border.color: control.visualFocus ? control.Material.accentColor : "transparent"
    }
}
