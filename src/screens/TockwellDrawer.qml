// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tockwell

// The presets drawer at the end side of the page: choose or delete a stored preset,
// edit the three minute values, save them as a new preset, the display switches and
// the app's language. It only shows the home state's values and reports what the user
// does.
Drawer {
    id: root

    required property color modeColor
    required property list<string> dropdownValues
    required property string activeDropdownValue
    // "Talk", "Discussion", "Reminder@": labels of the minute fields and the names
    // their edits are reported under; fieldTexts holds their texts in this order.
    required property list<string> fieldNames
    required property list<string> fieldTexts
    required property string version
    // The display switches' values (off unless the home state says otherwise).
    property bool overtimeFlash: false
    property bool colorBlindSafe: false
    // The languages to choose from ([{code, name}], each by its own name), the choice
    // ("" follows the system) and whether --language decided this start.
    property var languages: []
    property string chosenLanguage: ""
    property bool languageFromCommandLine: false
    // The layout's direction: a popup is outside the page's items, whose mirroring it
    // would otherwise take.
    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft

    signal dropdownChanged(string value)
    signal deletePressed
    signal fieldChanged(string name, string text)
    signal fieldFocusChanged(bool hasFocus)
    signal savePressed
    signal overtimeFlashPressed
    signal colorBlindSafePressed
    signal languageChosen(string code)

    // The page's end edge: the left one when the layout is mirrored.
    edge: root.rightToLeft ? Qt.LeftEdge : Qt.RightEdge // qmllint disable type property
    // The usual width of a side drawer, narrower only on a narrower window.
    width: Math.min(304, parent ? parent.width : 304)
    height: parent ? parent.height : 0

    // A plain surface: the style's shadow needs shader effects.
    background: Rectangle {
        objectName: "drawerBackground"
        color: Theme.darkBackground
    }

    // The page behind an open drawer is dimmed with translucent black.
    Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    Flickable {
        objectName: "drawerList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * column.inset
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        LayoutMirroring.enabled: root.rightToLeft
        LayoutMirroring.childrenInherit: true

        // Its colour is the dark theme's, as it sits on the dark surface (the light
        // theme's would not show on it).
        ScrollBar.vertical: ScrollBar {
            Material.theme: Material.Dark
        }

        ColumnLayout {
            id: column

            readonly property real inset: 20

            x: inset
            y: inset
            width: parent.width - 2 * inset
            spacing: 0

            Label {
                objectName: "presetsHeading"
                //: Heading of the stored presets (talk and discussion lengths) in the drawer
                text: qsTr("Presets:")
                color: root.modeColor
                font.pixelSize: 35
            }

            Item {
                implicitHeight: 15
            }

            RowLayout {
                spacing: 0

                ComboBox {
                    id: presetMenu

                    objectName: "presetMenu"
                    Layout.fillWidth: true
                    flat: true
                    // The entries' labels are white, the shown one included.
                    Material.foreground: Theme.onDarkBackground
                    model: root.dropdownValues
                    currentIndex: root.dropdownValues.indexOf(root.activeDropdownValue)
                    onActivated: index => root.dropdownChanged(root.dropdownValues[index])
                    Accessible.role: Accessible.ComboBox
                    displayText: qsTranslate("PresetMenu", currentText)
                    Accessible.name: qsTr("Preset %1").arg(displayText)

                    delegate: MenuItem {
                        id: entry

                        required property int index
                        required property string modelData

                        width: ListView.view.width
                        // A preset's key is data; only "Custom" has a translation.
                        text: qsTranslate("PresetMenu", modelData)
                        // The popup's list follows the highlighted entry.
                        highlighted: ListView.isCurrentItem
                        Material.foreground: Theme.onDarkBackground
                        // A plain highlight: the style's ripple is drawn at the window's
                        // corner by the software scene graph.
                        background: Rectangle {
                            color: entry.highlighted || entry.down ? Theme.pressTint
                                 : entry.hovered ? Theme.hoverTint : "transparent"
                        }
                    }

                    background: Rectangle {
                        implicitWidth: 120
                        implicitHeight: 48
                        radius: 4
                        // Tinted while pressed, not while its menu is open: a menu
                        // shorter than the box (one entry) would leave a strip of it.
                        color: presetMenu.pressed ? Theme.pressTint
                             : presetMenu.hovered ? Theme.hoverTint : "transparent"
                        // The keyboard's mark, shown only while Tab brought the focus.
                        border.width: presetMenu.visualFocus ? 2 : 0
                        border.color: Theme.onDarkBackground
                    }

                    popup.background: Rectangle {
                        objectName: "presetMenuBackground"
                        radius: 2
                        color: root.modeColor
                    }
                }

                TockwellIconButton {
                    objectName: "deleteButton"
                    iconName: "delete"
                    iconSize: 24
                    splashRadius: 17
                    iconColor: Theme.onDarkBackground
                    onClicked: root.deletePressed()
                    Accessible.name: qsTr("Delete preset")
                    activeFocusOnTab: true
                }
            }

            Item {
                implicitHeight: 20
            }

            Label {
                objectName: "customHeading"
                //: Heading of the minute fields that make a preset of one's own
                text: qsTr("Custom:")
                color: root.modeColor
                font.pixelSize: 35
            }

            Item {
                implicitHeight: 15
            }

            // The minute fields, in the order of fieldNames, each with a gap of 15 under it.
            Repeater {
                model: root.fieldNames

                TockwellMinuteField {
                    required property int index
                    required property string modelData

                    Layout.fillWidth: true
                    Layout.bottomMargin: 15
                    fieldName: modelData
                    fieldText: root.fieldTexts[index] ?? ""
                    modeColor: root.modeColor
                    onEdited: text => root.fieldChanged(fieldName, text)
                    onFieldFocusChanged: hasFocus => root.fieldFocusChanged(hasFocus)
                }
            }

            Button {
                id: saveButton

                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.leftMargin: 25
                Layout.rightMargin: 25
                padding: 15
                topInset: 0
                bottomInset: 0
                text: qsTr("Save as preset")
                Accessible.role: Accessible.Button
                Accessible.name: text
                // 22 px, smaller where a language's words are longer than the button (its
                // room is the column's: the button's own width would follow its text).
                font.pixelSize: Math.min(22, Math.floor(
                    22 * (column.width - Layout.leftMargin - Layout.rightMargin - leftPadding
                          - rightPadding - icon.width - spacing - 2)
                    / Math.max(1, saveLabelWidth.advanceWidth)))
                // The label as written, not in the style's capitals.
                font.capitalization: Font.MixedCase
                icon.source: "icons/save.svg"
                icon.color: Theme.onDarkBackground
                Material.foreground: Theme.onDarkBackground
                onClicked: root.savePressed()

                TextMetrics {
                    id: saveLabelWidth

                    font.family: saveButton.font.family
                    font.pixelSize: 22
                    text: saveButton.text
                }

                // Flat fill and border: the style's raised look needs shader effects.
                background: Rectangle {
                    radius: 10
                    color: root.modeColor
                    // The keyboard's mark, shown only while Tab brought the focus.
                    border.width: saveButton.visualFocus ? 3 : 1
                    border.color: saveButton.visualFocus ? Theme.onDarkBackground : root.modeColor

                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        visible: saveButton.down
                        color: Theme.pressShade
                    }
                }
            }

            Item {
                implicitHeight: 20
            }

            TockwellDisplaySwitches {
                Layout.fillWidth: true
                overtimeFlash: root.overtimeFlash
                colorBlindSafe: root.colorBlindSafe
                modeColor: root.modeColor
                onOvertimeFlashPressed: root.overtimeFlashPressed()
                onColorBlindSafePressed: root.colorBlindSafePressed()
            }

            Item {
                implicitHeight: 10
            }

            Label {
                objectName: "languageLabel"
                Layout.fillWidth: true
                text: qsTr("Language")
                color: Theme.onDarkBackground
                font.pixelSize: 18
                wrapMode: Text.Wrap
            }

            // "System" follows the system's language; the others are named in their own
            // words, so a user lost in a foreign language finds theirs.
            TockwellChoiceBox {
                id: languageBox

                readonly property list<string> codes:
                    [""].concat(root.languages.map(language => language.code))

                objectName: "languageBox"
                Layout.fillWidth: true
                Layout.topMargin: 5
                font.pixelSize: 18
                // A dark box and list on the dark surface.
                Material.theme: Material.Dark
                Material.foreground: Theme.onDarkBackground
                model: [qsTr("System")].concat(root.languages.map(language => language.name))
                currentIndex: codes.indexOf(root.chosenLanguage)
                onActivated: index => root.languageChosen(codes[index])
                Accessible.role: Accessible.ComboBox
                Accessible.name: qsTr("Language %1").arg(displayText)
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: qsTr("Applies at once and from the next start.")
            }

            // A language named on the command line decided this start; the choice here
            // still applies at once and is kept for the starts without it.
            Label {
                objectName: "languageNote"
                Layout.fillWidth: true
                Layout.topMargin: 5
                visible: root.languageFromCommandLine
                text: qsTr("This start follows --language. A choice here applies at once and from the next start.")
                color: Theme.onDarkBackground
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }

            Item {
                implicitHeight: 10
            }

            Label {
                objectName: "versionText"
                Layout.alignment: Qt.AlignRight // qmllint disable type property
                //: The app's version number, e.g. "v1.4.0"
                text: qsTr("v%1").arg(root.version)
                color: Theme.onDarkBackground
                font.pixelSize: 15
            }
        }
    }
}
