// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// Minutes of a talk or its discussion, 0 to 999, with plain minus and plus buttons:
// the style's buttons have a ripple that the software scene graph draws as a grey disc
// at the window's corner.
SpinBox {
    id: control

    from: 0
    to: 999
    editable: true

    up.indicator: Rectangle {
        x: control.mirrored ? 0 : control.width - width
        implicitWidth: control.Material.touchTarget
        implicitHeight: control.Material.touchTarget
        height: control.height
        width: height
        radius: 2
        color: control.up.pressed ? control.Material.rippleColor
             : control.up.hovered ? control.Material.listHighlightColor : "transparent"

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width / 3, parent.height / 3)
            height: 2
            color: control.enabled ? control.Material.foreground
                                   : control.Material.spinBoxDisabledIconColor
        }
        Rectangle {
            anchors.centerIn: parent
            width: 2
            height: Math.min(parent.width / 3, parent.height / 3)
            color: control.enabled ? control.Material.foreground
                                   : control.Material.spinBoxDisabledIconColor
        }
    }

    down.indicator: Rectangle {
        x: control.mirrored ? control.width - width : 0
        implicitWidth: control.Material.touchTarget
        implicitHeight: control.Material.touchTarget
        height: control.height
        width: height
        radius: 2
        color: control.down.pressed ? control.Material.rippleColor
             : control.down.hovered ? control.Material.listHighlightColor : "transparent"

        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 3
            height: 2
            color: control.enabled ? control.Material.foreground
                                   : control.Material.spinBoxDisabledIconColor
        }
    }
}
