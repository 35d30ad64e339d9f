// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A list to pick one of a schedule's days or rooms. The names come from the schedule,
// so the box and its entries show them as plain text. The box and its list are plain
// rectangles: the style's shadowed backgrounds are left out by the software scene
// graph, which left the list's entries printed over whatever lies below.
ComboBox {
    id: control

    // Shown while nothing is picked.
    property string placeholder

    displayText: currentIndex < 0 ? placeholder : currentText

    delegate: TockwellMenuItem {
        required property int index
        required property string modelData

        width: ListView.view.width
        text: modelData
        font.weight: control.currentIndex === index ? Font.Bold : Font.Normal
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }

    contentItem: Text {
        leftPadding: 12
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: control.Material.buttonHeight
        radius: 2
        color: control.down ? control.Material.rippleColor
             : control.hovered ? control.Material.listHighlightColor
             : control.Material.dialogColor
        border.color: control.visualFocus ? control.Material.accentColor
                                          : control.Material.dividerColor
    }

    popup.background: Rectangle {
        objectName: "choiceListBackground"
        radius: 2
        color: control.Material.dialogColor
        border.color: control.Material.dividerColor
    }
}
