// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import TockwellTest

// The presets drawer: when it opens, the minute fields' filter and refill, the menu,
// delete and save, and its look.
ScreenTestCase {
    id: testCase

    name: "Drawer"

    SignalSpy {
        id: editSpy

        signalName: "edited"
    }

    function drawerOf(app) {
        return findChild(app, "drawer")
    }

    // The drawer's own items live in its content item, outside the page's tree.
    function inDrawer(app, name) {
        return findChild(drawerOf(app).contentItem, name)
    }

    function openDrawer(app) {
        mouseClick(findChild(app, "presetsButton"))
        const drawer = drawerOf(app)
        verify(drawer.visible, "the drawer opens")
        tryCompare(drawer, "position", 1)
        return drawer
    }

    function dragFromEndEdge(app) {
        const y = app.height / 2
        mousePress(app, app.width - 1, y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(app, app.width - 1 - step * 30, y)
        mouseRelease(app, app.width - 301, y)
    }

    // `made`: the drawer was opened and closed once before, so the drag is the
    // drawer's own rather than the edge strip's that makes it.
    function test_drawer_opens_only_while_idle_data() {
        return [
            {tag: "button while idle", drag: false, run: false, stopped: false, opens: true},
            {tag: "button during a run", drag: false, run: true, stopped: false, opens: false},
            {tag: "button after a run", drag: false, run: true, stopped: true, opens: true},
            {tag: "drag while idle", drag: true, run: false, stopped: false, opens: true},
            {tag: "drag during a run", drag: true, run: true, stopped: false, opens: false},
            {tag: "drag after a run", drag: true, run: true, stopped: true, opens: true},
            {tag: "drag while idle, drawer made", drag: true, made: true, run: false,
             stopped: false, opens: true},
            {tag: "drag during a run, drawer made", drag: true, made: true, run: true,
             stopped: false, opens: false},
        ]
    }

    function test_drawer_opens_only_while_idle(data) {
        const app = makeApp(1280, 720)
        const start = findChild(app, "startButton")
        if (data.made) {
            const made = openDrawer(app)
            made.close()
            tryCompare(made, "visible", false)
        }
        if (data.run) {
            mouseClick(start)
            advanceSeconds(3)
        }
        if (data.stopped)
            mouseClick(start)
        if (data.made)
            compare(drawerOf(app).interactive, data.opens)
        else
            compare(findChild(app, "drawerEdge").enabled, data.opens)
        if (data.drag)
            dragFromEndEdge(app)
        else
            mouseClick(findChild(app, "presetsButton"))
        const drawer = drawerOf(app)
        compare(drawer !== null && drawer.visible, data.opens)
        // A drag moves the drawer with the pointer; the button starts it sliding in.
        if (data.opens && data.drag)
            verify(drawer.position > 0)
        // Let go past half way, it slides fully open.
        if (data.opens && data.drag)
            tryCompare(drawer, "position", 1)
        // Pressing the presets button during a run changes nothing else either.
        compare(findChild(findChild(app, "header"), "headerText").text,
                data.run && !data.stopped ? "Talk" : "Idle")
    }

    function test_typed_characters_other_than_digits_are_dropped_data() {
        return [
            {tag: "letter", key: Qt.Key_A},
            {tag: "minus", key: Qt.Key_Minus},
            {tag: "space", key: Qt.Key_Space},
        ]
    }

    function test_typed_characters_other_than_digits_are_dropped(data) {
        const app = makeApp(1280, 720)
        openDrawer(app)
        const talk = inDrawer(app, "fieldTalk")
        mouseClick(talk)
        verify(talk.activeFocus)
        editSpy.clear()
        editSpy.target = talk
        keyClick(data.key)
        compare(talk.text, "20")
        compare(editSpy.count, 0)
        keyClick(Qt.Key_7)
        compare(talk.text, "207")
        compare(editSpy.count, 1)
        compare(findChild(app, "profileText").text, "207+5 min")
        editSpy.target = null
    }

    TextInput {
        id: clipboardSource
    }

    function test_pasted_text_keeps_only_its_digits() {
        const app = makeApp(1280, 720)
        openDrawer(app)
        const talk = inDrawer(app, "fieldTalk")
        mouseClick(talk)
        talk.selectAll()
        keyClick(Qt.Key_Backspace)
        compare(talk.text, "")

        clipboardSource.text = "a1b2"
        clipboardSource.selectAll()
        clipboardSource.copy()
        talk.forceActiveFocus()
        keySequence(StandardKey.Paste)
        compare(talk.text, "12")
        compare(findChild(app, "profileText").text, "12+5 min")
    }

    function test_a_field_left_empty_gets_the_profile_value_back() {
        const app = makeApp(1280, 720)
        openDrawer(app)
        const talk = inDrawer(app, "fieldTalk")
        const discussion = inDrawer(app, "fieldDiscussion")
        mouseClick(talk)
        talk.selectAll()
        keyClick(Qt.Key_Backspace)
        compare(talk.text, "")
        // An empty field changes nothing.
        compare(findChild(app, "profileText").text, "20+5 min")
        verify(Qt.colorEqual(findChild(talk, "outline").border.color, "#FF4CAF50"))
        verify(Qt.colorEqual(findChild(discussion, "outline").border.color, "white"))

        mouseClick(discussion)
        verify(discussion.activeFocus)
        compare(talk.text, "20")
        verify(Qt.colorEqual(findChild(talk, "outline").border.color, "white"))
        verify(Qt.colorEqual(findChild(discussion, "outline").border.color, "#FF4CAF50"))
    }

    function test_menu_chooses_a_preset() {
        const app = makeApp(1280, 720)
        openDrawer(app)
        const menu = inDrawer(app, "presetMenu")
        compare(menu.model, ["20+5 (5)", "16+4 (4)", "12+3 (3)", "8+2 (2)", "Custom"])
        compare(menu.currentText, "20+5 (5)")

        menu.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(menu.currentText, "16+4 (4)")
        compare(findChild(app, "profileText").text, "16+4 min")
        compare(findChild(app, "reminderText").text, "4 min")
        compare(inDrawer(app, "fieldTalk").text, "16")
        compare(inDrawer(app, "fieldDiscussion").text, "4")
        compare(inDrawer(app, "fieldReminder@").text, "4")
        compare(findChild(findChild(app, "primaryClock"), "clockText").text, "16:00")
        verify(TestPlatform.writtenKeys().includes("activeDropdownValue"))
    }

    function test_delete_then_save() {
        const app = makeApp(1280, 720)
        openDrawer(app)
        const menu = inDrawer(app, "presetMenu")
        mouseClick(inDrawer(app, "deleteButton"))
        compare(menu.model, ["16+4 (4)", "12+3 (3)", "8+2 (2)", "Custom"])
        compare(menu.currentText, "16+4 (4)")
        compare(inDrawer(app, "fieldTalk").text, "16")

        const talk = inDrawer(app, "fieldTalk")
        mouseClick(talk)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_7)
        compare(talk.text, "17")
        compare(menu.currentText, "Custom")
        // Pressing delete while "Custom" is shown deletes nothing.
        mouseClick(inDrawer(app, "deleteButton"))
        compare(menu.count, 4)

        mouseClick(inDrawer(app, "saveButton"))
        compare(menu.model, ["16+4 (4)", "12+3 (3)", "8+2 (2)", "17+4 (4)", "Custom"])
        compare(menu.currentText, "17+4 (4)")
        verify(TestPlatform.writtenKeys().includes("presets"))
    }

    function test_look() {
        const app = makeApp(1280, 720)
        const drawer = openDrawer(app)
        verify(Qt.colorEqual(drawer.background.color, "#FF1F1F1F"))
        for (const name of ["presetsHeading", "customHeading"]) {
            const heading = inDrawer(app, name)
            compare(heading.font.pixelSize, 35)
            verify(Qt.colorEqual(heading.color, "#FF4CAF50"), name)
        }
        compare(inDrawer(app, "presetsHeading").text, "Presets:")
        compare(inDrawer(app, "customHeading").text, "Custom:")
        for (const name of ["Talk", "Discussion", "Reminder@"]) {
            const field = inDrawer(app, "field" + name)
            compare(findChild(field, "label").text, name)
            compare(findChild(field, "label").font.pixelSize, 20)
            compare(findChild(field, "suffix").text, "min")
            compare(findChild(field, "suffix").font.pixelSize, 25)
            compare(field.font.pixelSize, 25)
            verify(Qt.colorEqual(field.color, "white"))
            const outline = findChild(field, "outline")
            compare(outline.radius, 10)
            compare(outline.border.width, 1)
        }
        const save = inDrawer(app, "saveButton")
        compare(save.text, "Save as preset")
        compare(save.font.pixelSize, 22)
        compare(save.padding, 15)
        compare(save.background.radius, 10)
        verify(Qt.colorEqual(save.background.color, "#FF4CAF50"))
        verify(Qt.colorEqual(save.background.border.color, "#FF4CAF50"))
        compare(iconName(save), "save")
        const column = save.parent
        compare(save.x, 25)
        compare(save.width, column.width - 50)

        const version = inDrawer(app, "versionText")
        compare(version.text, "v" + TestPlatform.version)
        compare(version.font.pixelSize, 15)
        compare(version.x + version.width, column.width)

        const menu = inDrawer(app, "presetMenu")
        verify(Qt.colorEqual(menu.popup.background.color, "#FF4CAF50"))
        compare(iconName(inDrawer(app, "deleteButton")), "delete")
    }

    function test_list_scrolls_on_a_small_window() {
        const app = makeApp(450, 400)
        openDrawer(app)
        const list = inDrawer(app, "drawerList")
        verify(list.contentHeight > list.height)
        const version = inDrawer(app, "versionText")
        verify(version.mapToItem(list, 0, version.height).y > list.height)

        mouseDrag(list, list.width / 2, list.height - 20, 0, -300)
        tryVerify(() => !list.moving)
        verify(list.contentY > 0)
        verify(version.mapToItem(list, 0, version.height).y <= list.height + 20)
    }
}
