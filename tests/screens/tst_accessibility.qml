// SPDX-License-Identifier: MIT
import QtQuick
import Tockwell
import TockwellTest

// Every control says what it is and what it does, for screen readers; the labels of
// the switches follow their state.
ScreenTestCase {
    name: "Accessibility"

    // `inDrawer`: in the presets drawer, which is made when it is first opened.
    function test_controls_data() {
        return [
            {tag: "start button", object: "startButton", role: Accessible.Button, name: "Start"},
            {tag: "bell", object: "bellButton", role: Accessible.Button, name: "Reminder bell on"},
            {tag: "presets", object: "presetsButton", role: Accessible.Button, name: "Presets"},
            {tag: "arrow", object: "arrowButton", role: Accessible.Button,
             name: "Show the small clock"},
            {tag: "large clock", object: "primaryClock", role: Accessible.Clock, name: "20:00"},
            {tag: "header", object: "headerText", role: Accessible.StaticText, name: "Phase Idle"},
            {tag: "reminder", object: "reminderText", role: Accessible.StaticText,
             name: "Reminder at 5 min"},
            {tag: "profile", object: "profileText", role: Accessible.StaticText,
             name: "Talk and discussion 20+5 min"},
            {tag: "preset menu", object: "presetMenu", role: Accessible.ComboBox,
             name: "Preset 20+5 (5)", inDrawer: true},
            {tag: "delete", object: "deleteButton", role: Accessible.Button, name: "Delete preset",
             inDrawer: true},
            {tag: "talk field", object: "fieldTalk", role: Accessible.EditableText,
             name: "Talk minutes", inDrawer: true},
            {tag: "reminder field", object: "fieldReminder@", role: Accessible.EditableText,
             name: "Reminder@ minutes", inDrawer: true},
            {tag: "save", object: "saveButton", role: Accessible.Button, name: "Save as preset",
             inDrawer: true},
        ]
    }

    function test_controls(data) {
        const app = makeApp(1280, 720)
        const inDrawer = data.inDrawer ?? false
        if (inDrawer)
            mouseClick(findChild(app, "presetsButton"))
        // The drawer's own items live in its content item, outside the page's tree (the
        // minute fields are made by a Repeater, which does not parent them to the page).
        const item = findChild(inDrawer ? findChild(app, "drawer").contentItem : app, data.object)
        verify(item, data.object)
        compare(item.Accessible.role, data.role)
        compare(item.Accessible.name, data.name)
    }

    function test_names_follow_the_state() {
        const app = makeApp(1280, 720)
        const start = findChild(app, "startButton")
        mouseClick(start)
        compare(start.Accessible.name, "Stop")
        compare(findChild(app, "primaryClock").Accessible.name, "20:00")
        mouseClick(findChild(app, "bellButton"))
        compare(findChild(app, "bellButton").Accessible.name, "Reminder bell off")
        mouseClick(findChild(app, "arrowButton"))
        compare(findChild(app, "arrowButton").Accessible.name, "Hide the small clock")
        const small = findChild(app, "secondaryClockArea")
        compare(small.Accessible.role, Accessible.Button)
        compare(small.Accessible.name, "Small clock 00:00, swap the clocks")
        mouseClick(start)
        compare(start.Accessible.name, "Start")
    }
}
