// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import Tockwell
import TockwellTest

// The session programme's panel and everything else that opens over the clock: each
// gives the keys back when it closes, however it closes; text from a schedule or a card
// is plain text wherever it is shown; the panel's own controls draw no ripple, its
// lists stay where they were scrolled and a card does not take its clicks.
ScreenTestCase {
    id: testCase

    name: "Programme"

    // One room, one day: the programme loads at once.
    readonly property string oneRoom: "start,length,title,speaker,room\n"
                                      + "2026-12-15T10:00:00Z,20,Opening,Ada Byron,Room A\n"
                                      + "2026-12-15T10:20:00Z,20,Keeping time,Grace Hopper,Room A\n"

    function panelOf(app) {
        const panel = findChild(app, "programmePanel")
        return panel !== null && panel.visible ? panel : null
    }

    // The item holding the keys is `item` or inside it.
    function holdsKeys(item) {
        for (let holder = testCase.Window.activeFocusItem; holder !== null;
             holder = holder.parent) {
            if (holder === item)
                return true
        }
        return false
    }

    // Space starts the run and stops it again: the keys are the clock's.
    function spaceStartsAndStops(app, what) {
        verify(testCase.Window.window.visible, what + ": the window is still shown")
        tryVerify(() => holdsKeys(findChild(app, "home")), 5000, what + ": the clock has the keys")
        verify(app.home.idle, what + ": idle before Space")
        keyClick(Qt.Key_Space)
        tryVerify(() => !app.home.idle, 5000, what + ": Space starts the run")
        keyClick(Qt.Key_Space)
        tryVerify(() => app.home.idle, 5000, what + ": Space stops the run")
    }

    function load(app, name, text) {
        app.programme.open(TestPlatform.latest().writeSchedule(name, text))
        tryVerify(() => app.programme.loaded || app.programme.choosing, 10000,
                  "the schedule is read: " + app.programme.status)
    }

    // What opens over the clock, and how it is shown open.
    function open(app, what) {
        switch (what) {
        case "panel":
            keyClick(Qt.Key_L)
            tryVerify(() => panelOf(app) !== null, 5000, "the panel opens")
            return
        case "panel's open page":
        case "panel's export page":
            app.programme.openPanel(what === "panel's open page" ? "open" : "export")
            tryVerify(() => panelOf(app) !== null, 5000, "the panel opens")
            return
        case "menu":
            keyClick(Qt.Key_Menu)
            tryVerify(() => findChild(app, "contextMenu").opened, 5000, "the menu opens")
            return
        case "menu over the panel":
            open(app, "panel")
            mouseClick(app, 50, app.height / 2, Qt.RightButton)
            tryVerify(() => findChild(app, "contextMenu").opened, 5000, "the menu opens")
            return
        case "drawer":
            keyClick(Qt.Key_P)
            tryCompare(findChild(app, "drawer"), "position", 1)
            return
        case "keys overlay":
            keyClick(Qt.Key_F1)
            tryVerify(() => findChild(app, "keysOverlay") !== null
                      && findChild(app, "keysOverlay").visible, 5000, "the keys overlay shows")
            return
        case "card":
            TestPlatform.latest().sendCard("Wrap up")
            tryVerify(() => findChild(app, "cueBanner") !== null
                      && findChild(app, "cueBanner").visible, 5000, "the card shows")
            return
        case "file dialog":
            open(app, "panel's open page")
            mouseClick(findChild(app, "programmeBrowse"))
            tryVerify(() => findChild(app, "programmeFileDialog").visible, 5000,
                      "the file dialog opens")
            return
        case "room list":
            open(app, "panel")
            mouseClick(findChild(app, "programmeRoom"))
            tryVerify(() => findChild(app, "programmeRoom").popup.opened, 5000,
                      "the room list opens")
            return
        }
        fail("nothing opens as " + what)
    }

    // A point of the window beside what `open` opened: left of the panel and of the
    // drawer; beside the menu, which opens at the pointer (at the window's corner when
    // the pointer has not been over the window) and reaches below the window's middle,
    // where a click at the left edge lands on its last entry, Quit.
    function besidePoint(app, what) {
        if (what !== "menu")
            return Qt.point(50, app.height / 2)
        const menu = findChild(app, "contextMenu").contentItem.parent
        const left = menu.mapToItem(app, 0, 0).x
        const right = left + menu.width
        return Qt.point(app.width - right > 100 ? right + 50 : left - 50, app.height / 2)
    }

    // Closes what `open` opened, one way, and sees it closed.
    function close(app, what, how) {
        switch (how) {
        case "Escape":
            keyClick(Qt.Key_Escape)
            break
        case "another key":
            keyClick(Qt.Key_Z)
            break
        case "Page Up":
            keyClick(Qt.Key_PageUp)
            break
        case "close button":
            mouseClick(findChild(app, "programmeClose"))
            break
        case "click beside": {
            const beside = besidePoint(app, what)
            mouseClick(app, beside.x, beside.y)
            break
        }
        case "click on it":
            mouseClick(app, app.width / 2, app.height / 2)
            break
        case "click on the card":
            mouseClick(findChild(app, "cueBanner"))
            break
        case "cancel":
            findChild(app, "programmeFileDialog").reject()
            break
        default:
            fail("no way to close called " + how)
        }
        const shown = {
            "panel": () => panelOf(app) !== null,
            "panel's open page": () => panelOf(app) !== null,
            "panel's export page": () => panelOf(app) !== null,
            "menu": () => findChild(app, "contextMenu").visible,
            "drawer": () => findChild(app, "drawer").visible,
            "keys overlay": () => findChild(app, "keysOverlay").visible,
            "card": () => findChild(app, "cueBanner").visible,
        }
        if (what === "menu over the panel") {
            tryVerify(() => !findChild(app, "contextMenu").visible, 5000, "the menu closes")
            // The panel has the keys again: Escape closes it.
            tryVerify(() => holdsKeys(panelOf(app)), 5000, "the panel has the keys again")
            keyClick(Qt.Key_Escape)
            tryVerify(() => panelOf(app) === null, 5000, "Escape closes the panel")
        } else if (what === "file dialog" || what === "room list") {
            const popup = what === "file dialog" ? findChild(app, "programmeFileDialog")
                                                 : findChild(app, "programmeRoom").popup
            tryVerify(() => !popup.visible, 5000, what + " closes")
            tryVerify(() => holdsKeys(panelOf(app)), 5000, "the panel has the keys again")
            keyClick(Qt.Key_Escape)
            tryVerify(() => panelOf(app) === null, 5000, "Escape closes the panel")
        } else {
            tryVerify(() => !shown[what](), 5000, what + " closes")
        }
    }

    function test_keys_come_back_data() {
        return [
            {tag: "panel, Escape", open: "panel", close: "Escape"},
            {tag: "panel, close button", open: "panel", close: "close button"},
            {tag: "panel, click beside", open: "panel", close: "click beside"},
            {tag: "panel with a programme, Escape", open: "panel", close: "Escape",
             schedule: true},
            {tag: "panel with a programme, close button", open: "panel", close: "close button",
             schedule: true},
            {tag: "panel with a programme, click beside", open: "panel", close: "click beside",
             schedule: true},
            {tag: "panel's open page, Escape", open: "panel's open page", close: "Escape"},
            {tag: "panel's export page, close button", open: "panel's export page",
             close: "close button", schedule: true},
            {tag: "menu, Escape", open: "menu", close: "Escape"},
            {tag: "menu, click beside", open: "menu", close: "click beside"},
            {tag: "menu over the panel, Escape", open: "menu over the panel", close: "Escape"},
            {tag: "drawer, Escape", open: "drawer", close: "Escape"},
            {tag: "drawer, click beside", open: "drawer", close: "click beside"},
            {tag: "keys overlay, another key", open: "keys overlay", close: "another key"},
            {tag: "keys overlay, click", open: "keys overlay", close: "click on it"},
            {tag: "card, Page Up", open: "card", close: "Page Up"},
            {tag: "card, click", open: "card", close: "click on the card"},
            {tag: "file dialog, Escape", open: "file dialog", close: "Escape"},
            {tag: "file dialog, cancelled", open: "file dialog", close: "cancel"},
            {tag: "room list, Escape", open: "room list", close: "Escape", rooms: true},
        ]
    }

    function test_keys_come_back(data) {
        const app = makeApp(1280, 720, {programme: true})
        if (data.schedule)
            load(app, "one-room.csv", oneRoom)
        if (data.rooms) {
            load(app, "two-rooms.csv", oneRoom + "2026-12-15T10:00:00Z,20,Elsewhere,Bo,Room B\n")
            app.programme.chooseRoom("Room A")
            verify(app.programme.loaded)
            app.programme.closePanel()
        }
        spaceStartsAndStops(app, "before")
        open(app, data.open)
        close(app, data.open, data.close)
        spaceStartsAndStops(app, "after")
        // And once more: the first round left nothing behind.
        open(app, data.open)
        close(app, data.open, data.close)
        spaceStartsAndStops(app, "after the second round")
    }

    // A click on the clock or on the start button gives the keys to the clock, wherever
    // they were.
    function test_a_click_on_the_clock_takes_the_keys_data() {
        return [
            {tag: "clock", target: "clockArea"},
            {tag: "start button", target: "startButton"},
        ]
    }

    function test_a_click_on_the_clock_takes_the_keys(data) {
        const app = makeApp(1280, 720, {programme: true})
        // An item of the page that takes the keys and keeps them all.
        const stray = Qt.createQmlObject(
                        "import QtQuick; Item { focus: true; Keys.onPressed: event => event.accepted = true }",
                        findChild(app, "page"))
        stray.forceActiveFocus()
        verify(stray.activeFocus)
        mouseClick(findChild(app, data.target))
        if (data.target === "startButton") {
            tryVerify(() => !app.home.idle, 5000, "the start button starts the run")
            keyClick(Qt.Key_Space)
            tryVerify(() => app.home.idle, 5000, "then Space stops it")
        } else {
            spaceStartsAndStops(app, "after the click")
        }
        stray.destroy()
    }

    // Markup in every field of a schedule and in a card: wherever its text is shown, it
    // is shown as plain text (a room named with an image once crashed the room list and
    // made the app fetch the image's address).
    function markupSchedule() {
        function event(guid, room, hour, title) {
            return {guid: guid, date: "2026-12-15T" + hour + ":00:00+01:00", duration: "00:20",
                    room: room, title: title,
                    persons: [{public_name: "Ann <i>speaker</i>"}, {name: "Bo <u>two</u>"}]}
        }
        const hall = "Hall <img src=\"x.png\">"
        const other = "Room <b>B</b>"
        const day = rooms => ({rooms: rooms})
        const first = {}
        first[hall] = [event("g1", hall, "10", "Title <b>bold</b>"),
                       event("g2", hall, "11", "Second <img src=\"y.png\">")]
        first[other] = [event("g3", other, "10", "Elsewhere <i>it</i>")]
        const second = {}
        second[hall] = [event("g4", hall, "10", "Next day <b>x</b>")]
        const days = [day(first), day(second)]
        days[0].date = "Day <img src=\"d.png\">"
        days[1].date = "Day <b>2</b>"
        return JSON.stringify({schedule: {conference: {title: "<h1>C</h1>", days: days}}})
    }

    function looksLikeMarkup(text) {
        return /<\s*(img|b|i|u|h1)\b/i.test(text)
    }

    // Every shown item under the window with markup in its text: [{item, plain}].
    function markupShown(app) {
        let top = app
        while (top.parent !== null)
            top = top.parent
        const found = []
        const walk = item => {
            if (!item.visible)
                return
            if (typeof item.text === "string" && looksLikeMarkup(item.text)
                    && item.textFormat !== undefined)
                found.push({item: item, plain: item.textFormat === Text.PlainText})
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(top)
        return found
    }

    function expectPlain(app, where, least) {
        const found = markupShown(app)
        verify(found.length >= least,
               where + ": markup shown in " + found.length + " places, not " + least)
        for (const shown of found)
            verify(shown.plain, where + ": \"" + shown.item.text + "\" is read as markup")
    }

    function test_outside_text_is_plain_everywhere() {
        const app = makeApp(1280, 720, {programme: true})
        load(app, "markup.json", markupSchedule())
        tryVerify(() => panelOf(app) !== null, 5000, "the panel opens to pick")
        const days = findChild(app, "programmeDay")
        const rooms = findChild(app, "programmeRoom")
        compare(days.count, 2)

        // Each list open: its entries, then the box showing the choice.
        days.popup.open()
        tryVerify(() => days.popup.opened, 5000, "the day list opens")
        expectPlain(app, "the day list", 2)
        days.popup.close()
        tryVerify(() => !days.popup.visible, 5000, "the day list closes")
        app.programme.chooseDay(app.programme.days.find(day => day.indexOf("img") >= 0))
        tryVerify(() => rooms.count === 2, 5000, "the first day's rooms")
        rooms.popup.open()
        tryVerify(() => rooms.popup.opened, 5000, "the room list opens")
        expectPlain(app, "the room list", 3)
        rooms.popup.close()
        tryVerify(() => !rooms.popup.visible, 5000, "the room list closes")
        app.programme.chooseRoom(app.programme.rooms.find(room => room.startsWith("Hall")))
        tryVerify(() => app.programme.loaded, 5000, "the hall's programme loads")

        // The heading, the boxes, the status, the talks' titles and speakers, and the
        // programme line below the panel.
        expectPlain(app, "the panel", 8)
        app.programme.closePanel()
        expectPlain(app, "the programme line", 1)

        TestPlatform.latest().sendCard("Card <b>bold</b> <img src=\"c.png\">")
        tryVerify(() => findChild(app, "cueBanner") !== null
                  && findChild(app, "cueBanner").visible, 5000, "the card shows")
        expectPlain(app, "the card", 1)
    }

    // The panel's controls: no ripple anywhere (the software scene graph draws it as a
    // grey disc at the window's corner), while a row, a list entry and a menu entry are
    // hovered.
    function test_no_ripples() {
        const app = makeApp(1280, 720, {programme: true})
        load(app, "two-rooms.csv", oneRoom + "2026-12-15T10:00:00Z,20,Elsewhere,Bo,Room B\n")
        app.programme.chooseRoom("Room A")
        tryVerify(() => panelOf(app) !== null, 5000, "the panel is open")
        const talks = findChild(app, "programmeTalks")
        mouseMove(talks.itemAtIndex(0), 20, 10)
        const rooms = findChild(app, "programmeRoom")
        rooms.popup.open()
        tryVerify(() => rooms.popup.opened, 5000, "the room list opens")
        mouseMove(rooms.popup.contentItem, 20, 10)
        expectNoRipple(app, "the panel and its room list")
        rooms.popup.close()
        tryVerify(() => !rooms.popup.visible, 5000, "the room list closes")
        mouseClick(app, 50, app.height / 2, Qt.RightButton)
        const menu = findChild(app, "contextMenu")
        tryVerify(() => menu.opened, 5000, "the menu opens")
        mouseMove(menu.contentItem, 30, 30)
        expectNoRipple(app, "the context menu")
    }

    function expectNoRipple(app, where) {
        let top = app
        while (top.parent !== null)
            top = top.parent
        const ripples = []
        const walk = item => {
            if (!item.visible)
                return
            if (String(item).indexOf("Ripple") >= 0)
                ripples.push(String(item.parent) + " in " + String(item.parent.parent))
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(top)
        compare(ripples, [], where + ": ripples shown")
    }

    // A click on a talk keeps the list where it was scrolled.
    function test_the_talk_list_keeps_its_place() {
        const app = makeApp(1280, 720, {programme: true})
        let rows = "start,length,title,speaker,room\n"
        for (let i = 0; i < 30; ++i) {
            const minute = 10 * 60 + i * 20
            const time = String(Math.floor(minute / 60)).padStart(2, "0") + ":"
                       + String(minute % 60).padStart(2, "0")
            rows += "2026-12-15T" + time + ":00Z,20,Talk " + i + ",Speaker " + i + ",Room A\n"
        }
        load(app, "thirty.csv", rows)
        open(app, "panel")
        const talks = findChild(app, "programmeTalks")
        talks.positionViewAtEnd()
        const scrolled = talks.contentY
        verify(scrolled > 0, "the list scrolls")
        const row = talks.itemAtIndex(27)
        verify(row !== null)
        mouseClick(row, 30, row.height / 2)
        tryVerify(() => app.programme.currentText.indexOf("Talk 27") >= 0, 5000,
                  "the talk clicked is current")
        compare(talks.contentY, scrolled)
    }

    // A new version read again: the programme line says so in place of the next talk
    // until the panel is opened, which lists each change as plain text.
    function test_the_changes_are_noticed_then_listed() {
        const app = makeApp(1280, 720, {programme: true})
        const header = "start,length,title,speaker,room,guid\n"
        load(app, "changing.csv", header
             + "2026-12-15T10:00:00Z,20,Opening,Ada Byron,Room A,t1\n"
             + "2026-12-15T10:20:00Z,20,Keeping time,Grace Hopper,Room A,t2\n")
        TestPlatform.latest().writeSchedule("changing.csv", header
             + "2026-12-15T10:00:00Z,20,Opening,Ada Byron,Room A,t1\n"
             + "2026-12-15T10:30:00Z,20,Keeping <b>time</b>,Grace Hopper,Room A,t2\n")
        app.programme.reload()
        tryVerify(() => app.programme.changeNotice.length > 0, 10000,
                  "the new version is taken: " + app.programme.status)
        compare(findChild(app, "programmeNext").text, app.programme.changeNotice)
        verify(app.programme.changeNotice.endsWith(" · L for details"))

        open(app, "panel")
        compare(app.programme.changeNotice, "")
        const changes = findChild(app, "programmeChanges")
        compare(changes.count, 2)
        verify(findChild(app, "programmeChangesHeading").visible)
        for (let i = 0; i < changes.count; ++i) {
            const line = changes.itemAtIndex(i)
            verify(line !== null)
            compare(line.textFormat, Text.PlainText)
        }
        // The new title as it came, its markup shown as the characters it is.
        const lines = changes.itemAtIndex(0).text + "\n" + changes.itemAtIndex(1).text
        verify(lines.indexOf("Keeping <b>time</b>") >= 0, lines)
        keyClick(Qt.Key_Escape)
        tryVerify(() => panelOf(app) === null, 5000, "the panel closes")
        compare(findChild(app, "programmeNext").text, app.programme.nextText)
    }

    // A file picked in the dialog goes into the typed field as a path, and acts as if
    // typed: a schedule is opened, the log is saved there.
    function test_the_file_dialog_fills_the_field_data() {
        return [
            {tag: "open", page: "open", field: "programmeSource", file: "picked.csv"},
            {tag: "export", page: "export", field: "programmeExportPath", file: "saved log.csv"},
        ]
    }

    function test_the_file_dialog_fills_the_field(data) {
        const app = makeApp(1280, 720, {programme: true})
        const schedule = TestPlatform.latest().writeSchedule("picked.csv", oneRoom)
        const folder = schedule.substring(0, schedule.lastIndexOf("/") + 1)
        if (data.page === "export") {
            load(app, "first.csv", oneRoom)
            spaceStartsAndStops(app, "a talk for the log")
            // The dialog here picks only files that exist: an older log is replaced.
            TestPlatform.latest().writeSchedule(data.file, "")
        }
        app.programme.openPanel(data.page)
        tryVerify(() => panelOf(app) !== null, 5000, "the panel opens")
        // The file the dialog shows picked when it opens: the one it is accepted with.
        const dialog = findChild(app, "programmeFileDialog")
        dialog.currentFolder = "file://" + encodeURI(folder)
        dialog.selectedFile = "file://" + encodeURI(folder + data.file)
        mouseClick(findChild(app, data.page === "export" ? "programmeExportBrowse"
                                                          : "programmeBrowse"))
        tryVerify(() => dialog.visible, 5000, "the file dialog opens")
        dialog.accept()
        tryVerify(() => !dialog.visible, 5000, "the file dialog closes")
        compare(findChild(app, data.field).text, folder + data.file)
        if (data.page === "export") {
            tryVerify(() => !app.programme.failed && app.programme.status.indexOf(data.file) >= 0,
                      5000, "the log is saved: " + app.programme.status)
        } else {
            tryVerify(() => app.programme.loaded, 5000, "the schedule picked is opened")
        }
        tryVerify(() => holdsKeys(panelOf(app)), 5000, "the panel has the keys again")
    }

    // The check box in the app's colours, not the style's pink, checked or not.
    function test_the_check_box_takes_the_apps_colours() {
        const app = makeApp(1280, 720, {programme: true})
        load(app, "one-room.csv", oneRoom)
        open(app, "panel")
        const box = findChild(app, "programmeKeepSlotEndBox")
        verify(box !== null)
        for (const checked of [false, true]) {
            app.programme.keepSlotEnd = checked
            compare(Qt.colorEqual(box.border.color, Theme.onDarkBackground), true,
                    "its edge, checked: " + checked)
            compare(Qt.colorEqual(box.color, checked ? Theme.onDarkBackground : "transparent"),
                    true, "its fill, checked: " + checked)
        }
    }

    // With a card on screen, the panel's buttons take their clicks; the card stays.
    function test_a_card_does_not_take_the_panels_clicks() {
        const app = makeApp(1280, 720, {programme: true})
        open(app, "card")
        open(app, "panel's open page")
        findChild(app, "programmeSource").text = TestPlatform.latest().writeSchedule("one.csv",
                                                                                    oneRoom)
        mouseClick(findChild(app, "programmeOpen"))
        tryVerify(() => app.programme.loaded, 5000, "Open loads the schedule")
        compare(TestPlatform.latest().cardStatus(), "showing")
    }
}
