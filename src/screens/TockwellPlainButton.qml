// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A button of the programme panel: a plain rectangle that tints on hover and press.
// The style's own background has a ripple and a shadow, which the software scene
// graph draws as a grey disc at the window's corner or leaves out.
Button {
    id: control

    background: Rectangle {
        implicitWidth: control.flat ? control.Material.touchTarget : 64
        implicitHeight: control.Material.buttonHeight
        radius: 2
        color: !control.enabled ? (control.flat ? "transparent" : control.Material.buttonDisabledColor)
             : control.down ? control.Material.rippleColor
             : control.hovered ? control.Material.listHighlightColor
             : control.flat ? "transparent" : control.Material.buttonColor
        border.color: control.visualFocus ? control.Material.accentColor : "transparent"
    }
}
