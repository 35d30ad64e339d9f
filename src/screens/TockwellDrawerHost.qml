// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material
import Tockwell

// The presets drawer as the home screen makes it: on first use, by its URL, so the
// controls' modules load with it and not with the first screen. An empty item (a
// loader makes items only) holding the drawer, which slides over `page` and is bound
// to the home state. The font, locale and Material theme that the drawer's controls
// take are set here: no control above it hands them down.
Item {
    id: host

    required property HomeController home
    // The drawer's switches are commands; its preset editing goes to the home state.
    required property ShortcutActions shortcuts
    required property Item page
    // Takes the keyboard focus back when the drawer closes (popups do not).
    required property Item focusTarget
    // The language choice, where the app makes one.
    property LanguageController language: null
    readonly property alias drawer: drawer

    // The first drag from the page's edge, which made the drawer: the drawer follows
    // it as it follows its own drags from then on. `begin` shows it at position 0,
    // `follow` moves it, `finish` lets it slide open or closed as the drag ends: as
    // the drawer's own drags end, a quick flick decides (inward speed in px/s), else
    // how far it came.
    function beginEdgeDrag() {
        drawer.enter.enabled = false
        drawer.open()
        drawer.enter.enabled = true
    }

    function followEdgeDrag(position) {
        drawer.position = position
    }

    function finishEdgeDrag(speed) {
        const flick = 300
        // Between the two bands the drag, which only went inward, opens it.
        const opens = drawer.position > 0.7 || speed > flick
                      || (drawer.position >= 0.3 && speed >= -flick)
        if (opens)
            openSlide.start()
        else
            drawer.close()
    }

    TockwellDrawer {
        id: drawer

        objectName: "drawer"
        // The page as its parent: it slides over the whole view.
        parent: host.page
        font.family: Theme.fontFamily
        // The app's language (the default locale follows it), so the controls' own texts
        // and their direction match the rest of the screen.
        locale: Qt.locale() // qmllint disable type
        Material.theme: Material.Light
        Material.primary: Theme.darkBackground
        interactive: host.home.idle && host.page.visible
        modeColor: host.home.modeColor
        dropdownValues: host.home.dropdownValues
        activeDropdownValue: host.home.activeDropdownValue
        fieldNames: host.home.fieldNames
        fieldTexts: host.home.fieldTexts
        version: host.home.version
        onDropdownChanged: value => host.home.onDropdownValueChanged(value)
        onDeletePressed: host.home.onDeleteButtonPressed()
        onFieldChanged: (name, text) => host.home.onAnyTextFieldChanged(name, text)
        onFieldFocusChanged: hasFocus => host.home.onFieldFocusChanged(hasFocus)
        onSavePressed: host.home.onSaveButtonPressed()
        overtimeFlash: host.home.overtimeFlash
        colorBlindSafe: host.home.colorBlindSafe
        onOvertimeFlashPressed: host.shortcuts.run("overtime-flash")
        onColorBlindSafePressed: host.shortcuts.run("color-blind-safe")
        onClosed: host.focusTarget.forceActiveFocus()
        languages: host.language ? host.language.languages : []
        chosenLanguage: host.language ? host.language.chosen : ""
        languageFromCommandLine: host.language ? host.language.fromCommandLine : false
        onLanguageChosen: code => {
            if (host.language)
                host.language.choose(code)
        }
    }

    // The drawer's own opening slide, from where the first drag left it.
    SmoothedAnimation {
        id: openSlide

        target: drawer
        property: "position"
        to: 1
        velocity: 5
    }
}
