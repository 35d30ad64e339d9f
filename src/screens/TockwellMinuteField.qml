// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tockwell

// One minute field of the presets drawer: digits only, its name as the label, "min"
// after the text, and an outline in the mode's colour while it has the keyboard
// focus (white otherwise).
TextField {
    id: root

    required property string fieldName
    // The text the home state holds for this field.
    required property string fieldText
    required property color modeColor
    readonly property bool labelFloats: activeFocus || length > 0

    signal edited(string text)
    signal fieldFocusChanged(bool hasFocus)

    // The name as the user reads it; fieldName stays the key edits are reported under.
    readonly property string fieldLabel: qsTranslate("MinuteField", fieldName)

    objectName: "field" + fieldName
    Accessible.role: Accessible.EditableText
    Accessible.name: qsTr("%1 minutes").arg(fieldLabel)
    implicitHeight: 64
    topPadding: 16
    bottomPadding: 16
    // The label sits at the start edge, the suffix at the end edge: the paddings swap
    // in a mirrored layout (the control does not swap them itself).
    readonly property bool mirroredLayout: LayoutMirroring.enabled
    readonly property real suffixRoom: 12 + suffix.implicitWidth + 8
    // Explicit, so that a mirrored layout aligns the digits to the right as well.
    horizontalAlignment: TextInput.AlignLeft
    leftPadding: mirroredLayout ? suffixRoom : 12
    rightPadding: mirroredLayout ? 12 : suffixRoom
    text: fieldText
    color: Theme.onDarkBackground
    font.pixelSize: 25
    // Cursor and selection in the mode's colour, like the focused outline.
    Material.accent: modeColor
    inputMethodHints: Qt.ImhDigitsOnly // qmllint disable type property
    validator: DigitsOnlyValidator {}
    // The filter can leave the text as it was (a typed letter); that is no change.
    onTextEdited: if (text !== fieldText) edited(text)
    onActiveFocusChanged: fieldFocusChanged(activeFocus)

    background: Rectangle {
        objectName: "outline"
        color: "transparent"
        radius: 10
        border.width: 1
        border.color: root.activeFocus ? root.modeColor : Theme.onDarkBackground

        // Cuts the outline behind the floating label.
        Rectangle {
            visible: root.labelFloats
            x: label.x + (root.mirroredLayout ? label.width * (1 - label.scale) : 0) - 4
            y: -1
            width: label.width * label.scale + 8
            height: 3
            color: Theme.darkBackground
        }
    }

    Label {
        id: label

        objectName: "label"
        x: root.mirroredLayout ? root.width - root.rightPadding - width : root.leftPadding
        y: root.labelFloats ? -height * scale / 2 : (root.height - height) / 2
        transformOrigin: root.mirroredLayout ? Item.TopRight : Item.TopLeft
        scale: root.labelFloats ? 0.75 : 1
        text: root.fieldLabel
        color: Theme.onDarkBackground
        font.pixelSize: 20
    }

    Label {
        id: suffix

        objectName: "suffix"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: root.labelFloats
        //: Unit after the number typed in a minute field (minutes)
        text: qsTr("min")
        color: Theme.onDarkBackground
        font.pixelSize: 25
    }
}
