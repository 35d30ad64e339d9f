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
            {tag: "large clock", object: "primaryClock", role: Accessible.StaticText,
             name: "Idle, a talk of 20:00"},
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
        const clock = findChild(app, "primaryClock")
        compare(clock.Accessible.name, "Talk, 20:00 left")
        advanceSeconds(3)
        compare(clock.Accessible.name, "Talk, 19:57 left")
        keyClick(Qt.Key_X)
        compare(clock.Accessible.name, "Talk, 00:03 elapsed")
        keyClick(Qt.Key_X)
        mouseClick(findChild(app, "bellButton"))
        compare(findChild(app, "bellButton").Accessible.name, "Reminder bell off")
        mouseClick(findChild(app, "arrowButton"))
        compare(findChild(app, "arrowButton").Accessible.name, "Hide the small clock")
        const small = findChild(app, "secondaryClockArea")
        compare(small.Accessible.role, Accessible.Button)
        compare(small.Accessible.name, "Small clock 00:03, swap the clocks")
        mouseClick(start)
        compare(start.Accessible.name, "Start")
    }

    // The item holding the keys, as an objectName (or the first named one above it).
    function keysHolder() {
        for (let holder = Window.activeFocusItem; holder !== null; holder = holder.parent) {
            if (holder.objectName !== "")
                return holder.objectName
        }
        return ""
    }

    // Tab walks the controls of what opened over the clock in order and comes round to
    // the first again; Escape closes it and the clock has the keys back.
    function test_tab_order_data() {
        return [
            {tag: "drawer", open: Qt.Key_P, shown: "drawer",
             order: ["presetMenu", "deleteButton", "fieldTalk", "fieldDiscussion",
                     "fieldReminder@", "saveButton", "overtimeFlashSwitch",
                     "colorBlindSafeSwitch", "languageBox", "presetMenu"]},
            {tag: "programme panel", open: Qt.Key_L, shown: "programmePanel", first: "programmeSource",
             order: ["programmeBrowse", "programmeOpen", "programmeClose", "programmeSource"]},
        ]
    }

    function test_tab_order(data) {
        const app = makeApp(1280, 720, {programme: true})
        keyClick(data.open)
        tryVerify(() => findChild(app, data.shown) !== null && findChild(app, data.shown).visible,
                  5000, data.tag + " opens")
        if (data.first)
            tryVerify(() => keysHolder() === data.first, 5000, "the keys are at " + keysHolder())
        for (const name of data.order) {
            keyClick(Qt.Key_Tab)
            tryVerify(() => keysHolder() === name, 5000,
                      "Tab reaches " + name + "; the keys are at " + keysHolder())
        }
        keyClick(Qt.Key_Escape)
        tryVerify(() => !findChild(app, data.shown).visible, 5000, data.tag + " closes")
        tryVerify(() => keysHolder() === "home", 5000, "the clock has the keys again")
        keyClick(Qt.Key_Space)
        tryVerify(() => !app.home.idle, 5000, "Space starts the run")
    }

    // The talks of the programme panel are a list of items named by their time, title
    // and speakers; the arrows go from talk to talk and Enter makes one current.
    function test_talk_list() {
        const app = makeApp(1280, 720, {programme: true})
        app.programme.open(TestPlatform.latest().writeSchedule("two.csv",
            "start,length,title,speaker,room\n"
            + "2026-12-15T10:00:00Z,20,Opening,Ada Byron,Room A\n"
            + "2026-12-15T10:20:00Z,20,Keeping time,,Room A\n"))
        tryVerify(() => app.programme.loaded, 10000, "the schedule is read")
        keyClick(Qt.Key_L)
        const list = findChild(app, "programmeTalks")
        tryVerify(() => list !== null && list.visible && list.count === 2, 5000, "the talks show")
        compare(list.Accessible.role, Accessible.List)
        tryVerify(() => list.activeFocus, 5000, "the list has the keys")
        compare(list.currentIndex, 0)
        const rows = [list.itemAtIndex(0), list.itemAtIndex(1)]
        compare(rows[0].Accessible.role, Accessible.ListItem)
        verify(/^\S+, Opening, \u2068?Ada Byron\u2069?$/.test(rows[0].Accessible.name), rows[0].Accessible.name)
        verify(/^\S+, Keeping time$/.test(rows[1].Accessible.name), rows[1].Accessible.name)
        // No mark while the keys are unused: the panel looks as it did.
        verify(!rows[0].keyed, "no keyboard mark before a key is pressed")
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
        verify(rows[1].keyed, "the keyboard's mark on the second talk")
        keyClick(Qt.Key_Return)
        tryVerify(() => rows[1].current, 5000, "Enter makes the second talk current")
        compare(rows[1].Accessible.selected, true)
        compare(rows[0].Accessible.selected, false)
        // Tab goes on to the talks' minutes.
        keyClick(Qt.Key_Tab)
        tryVerify(() => keysHolder() === "talkMinutes", 5000, "the keys are at " + keysHolder())
    }
}
