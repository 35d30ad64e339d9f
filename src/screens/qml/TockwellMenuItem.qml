// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A menu entry with a plain highlight, its text always plain: the style's ripple is
// drawn by the software scene graph as a large grey disc at the window's corner, and
// the style's label would read markup in an entry that comes from a schedule.
MenuItem {
    id: control

    // The command the entry sends (its wire name), held against the C++ menu table.
    property string command: ""

    contentItem: Text {
        readonly property real arrowPadding: control.subMenu && control.arrow
                                             ? control.arrow.width + control.spacing : 0
        readonly property real indicatorPadding: control.checkable && control.indicator
                                                 ? control.indicator.width + control.spacing : 0

        leftPadding: !control.mirrored ? indicatorPadding : arrowPadding
        rightPadding: control.mirrored ? indicatorPadding : arrowPadding
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: control.Material.menuItemHeight
        color: control.down ? control.Material.rippleColor
             : control.highlighted || control.hovered ? control.Material.listHighlightColor
             : "transparent"
    }
}
