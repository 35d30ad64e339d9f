// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import TockwellTest

// The app in German (the longest texts) and Arabic (right to left) at the usual and the
// smallest window: nothing cut or overlapping, the mirrored layout in Arabic with the
// clock's digits kept in order, and the drawer's language choice switching at once.
// Until the shipped translations are filled, a few texts come from the test's fixture.
ScreenTestCase {
    id: testCase

    name: "Languages"

    // The smallest window the app allows (window_preparation.h).
    readonly property size smallest: Qt.size(450, 600)

    function cleanup() {
        TestPlatform.useLanguage("en")
    }

    function drawerOf(app) {
        return findChild(app, "drawer")
    }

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

    // `item`'s box in `app`'s coordinates.
    function box(app, item) {
        const place = item.mapToItem(app, 0, 0)
        return Qt.rect(place.x, place.y, item.width, item.height)
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5
                && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5
    }

    // A text that fits its item: it neither runs past it nor is elided; a wrapping one
    // may take more lines, but no word runs past it.
    function verifyTextFits(text, what) {
        verify(!text.truncated, what + " is not elided")
        const wraps = text.wrapMode !== Text.NoWrap
        const used = wraps ? text.contentWidth + text.leftPadding + text.rightPadding
                           : text.implicitWidth
        verify(used <= text.width + 0.5,
               `${what} fits: ${used} <= ${text.width} ("${text.text}")`)
    }

    function layouts_data() {
        const rows = []
        for (const language of ["en", "de", "ar"]) {
            rows.push({tag: language + " 1280x720", language: language, width: 1280, height: 720})
            rows.push({tag: language + " smallest", language: language,
                       width: smallest.width, height: smallest.height})
        }
        return rows
    }

    // The header's phase name, scaled to its box, stays inside it in every phase.
    function test_header_fits_data() {
        return layouts_data()
    }

    function test_header_fits(data) {
        TestPlatform.useLanguage(data.language)
        const app = makeApp(data.width, data.height)
        const header = findChild(app, "header")
        const text = findChild(header, "headerText")
        const phases = [0, 1, 20 * 60 + 1, 5 * 60 + 1]
        for (let i = 0; i < phases.length; ++i) {
            if (i === 1)
                keyClick(Qt.Key_Space)
            advanceSeconds(phases[i])
            verify(text.text.length > 0)
            verify(text.implicitWidth * text.scale <= header.width + 0.5,
                   `"${text.text}" is as wide as the header at most`)
            verify(text.implicitHeight * text.scale <= header.height + 0.5,
                   `"${text.text}" is as high as the header at most`)
        }
    }

    // The bar's two ends, and the start button docked on the bar's middle, keep apart.
    function test_bar_fits_data() {
        return layouts_data()
    }

    function test_bar_fits(data) {
        TestPlatform.useLanguage(data.language)
        const app = makeApp(data.width, data.height)
        // The rows place their items when the frame is drawn.
        waitForRendering(app)
        const bar = box(app, findChild(app, "barFill"))
        const reminder = box(app, findChild(app, "reminderText"))
        const profile = box(app, findChild(app, "profileText"))
        // The buttons' icons (their press areas reach past the bar's rounded fill).
        const bell = box(app, findChild(findChild(app, "bellButton"), "icon"))
        const presets = box(app, findChild(findChild(app, "presetsButton"), "icon"))
        const start = box(app, findChild(app, "actionButton"))
        const parts = {reminder: reminder, profile: profile, bell: bell, presets: presets}
        verify(!overlaps(reminder, bell), "the reminder beside the bell")
        verify(!overlaps(profile, presets), "the lengths beside the presets button")
        for (const name in parts) {
            verify(parts[name].x >= bar.x - 0.5
                   && parts[name].x + parts[name].width <= bar.x + bar.width + 0.5,
                   `${name} inside the bar across: ${parts[name].x} + ${parts[name].width}`)
            verify(!overlaps(parts[name], start), name + " beside the start button")
        }
        verify(!overlaps(reminder, profile), "the two texts apart")
        // The bell's end comes first: at the left, or at the right when mirrored.
        const mirrored = data.language === "ar"
        compare(bell.x > presets.x, mirrored, "the bell at the start edge")
        compare(reminder.x > profile.x, mirrored, "the reminder at the start edge")
    }

    // Every text of the drawer fits it, and its rows do not run into each other.
    function test_drawer_fits_data() {
        return layouts_data()
    }

    function test_drawer_fits(data) {
        TestPlatform.useLanguage(data.language)
        const app = makeApp(data.width, data.height)
        const drawer = openDrawer(app)
        waitForRendering(drawer.contentItem)
        const content = drawer.contentItem
        const area = Qt.rect(0, 0, drawer.width, drawer.height)
        const inArea = item => {
            const place = item.mapToItem(content, 0, 0)
            return Qt.rect(place.x, place.y, item.width, item.height)
        }
        // Across, inside the drawer (the list scrolls down).
        const horizontally = (inner, what) => {
            verify(inner.x >= -0.5 && inner.x + inner.width <= area.width + 0.5,
                   `${what} inside the drawer across: ${inner.x} + ${inner.width}`)
        }
        const labels = ["presetsHeading", "customHeading", "languageLabel", "versionText"]
        for (const name of labels) {
            const label = inDrawer(app, name)
            verifyTextFits(label, name)
            horizontally(inArea(label), name)
        }
        const save = inDrawer(app, "saveButton")
        verify(save.contentItem.implicitWidth <= save.availableWidth + 0.5,
               `the save button's text fits: ${save.contentItem.implicitWidth} <= ${save.availableWidth}`)
        horizontally(inArea(save), "saveButton")
        for (const name of ["overtimeFlashSwitch", "colorBlindSafeSwitch"]) {
            const control = inDrawer(app, name)
            verifyTextFits(control.contentItem, name)
            horizontally(inArea(control), name)
        }
        const language = inDrawer(app, "languageBox")
        verifyTextFits(language.contentItem, "languageBox")
        horizontally(inArea(language), "languageBox")
        for (const field of ["fieldTalk", "fieldDiscussion", "fieldReminder@"]) {
            // The label rests inside the field's outline, 12 from either side.
            const label = findChild(inDrawer(app, field), "label")
            const room = inDrawer(app, field).width - 24
            verify(label.implicitWidth <= room + 0.5,
                   `${field}'s label fits: ${label.implicitWidth} <= ${room}`)
        }
        // The column's rows, top to bottom, each below the one before.
        const column = inDrawer(app, "presetsHeading").parent
        let bottom = -Infinity
        let previous = ""
        for (let i = 0; i < column.children.length; ++i) {
            const row = column.children[i]
            if (!row.visible || row.height <= 0)
                continue
            verify(row.y >= bottom - 0.5,
                   `${row.objectName || i} below ${previous}: ${row.y} >= ${bottom}`)
            bottom = row.y + row.height
            previous = row.objectName || i
        }
        // The drawer comes from the window's end edge: the left one when mirrored.
        const mirrored = data.language === "ar"
        compare(drawer.edge, mirrored ? Qt.LeftEdge : Qt.RightEdge)
        const place = drawer.contentItem.mapToItem(null, 0, 0)
        if (mirrored)
            fuzzyCompare(place.x, 0, 1)
        else
            fuzzyCompare(place.x + drawer.contentItem.width, testCase.Window.window.width, 1)
    }

    // In Arabic the drawer is dragged in from the left edge (the end edge there).
    function test_arabic_drawer_drags_from_the_left() {
        TestPlatform.useLanguage("ar")
        const app = makeApp(1280, 720)
        const y = app.height / 2
        mousePress(app, 1, y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(app, 1 + step * 30, y)
        mouseRelease(app, 301, y)
        const drawer = drawerOf(app)
        verify(drawer !== null && drawer.visible, "the drawer opens")
        tryCompare(drawer, "position", 1)
        fuzzyCompare(drawer.contentItem.mapToItem(null, 0, 0).x, 0, 1)
    }

    // The clock draws the same picture in Arabic as in English, the overtime's minus
    // sign in front of the digits included.
    function test_clock_keeps_its_digits_data() {
        return [
            {tag: "talk", seconds: 65},
            {tag: "overtime", seconds: 20 * 60 + 1 + 5 * 60 + 1 + 65},
        ]
    }

    function test_clock_keeps_its_digits(data) {
        const images = {}
        const texts = {}
        for (const language of ["en", "ar"]) {
            TestPlatform.useLanguage(language)
            const app = makeApp(1280, 720)
            keyClick(Qt.Key_Space)
            advanceSeconds(data.seconds)
            const clock = findChild(app, "primaryClock")
            texts[language] = app.home.primaryText
            // The header reaches into the clock's box, and its phase name is translated:
            // only the digits are compared.
            findChild(app, "headerText").visible = false
            waitForRendering(clock)
            images[language] = grabImage(clock)
        }
        compare(texts.ar, texts.en)
        verify(images.ar.equals(images.en), "the same clock in both languages")
    }

    // The drawer's choice: the language switches at once (qsTr bindings and direction),
    // is kept in the data folder, and "System" goes back to the system's (English here).
    function test_drawer_choice_switches_at_once() {
        const app = makeApp(1280, 720)
        openDrawer(app)
        const choice = inDrawer(app, "languageBox")
        const flash = inDrawer(app, "overtimeFlashSwitch")
        const english = flash.text
        compare(choice.count, 11)
        compare(choice.displayText, qsTr("System"))
        const names = []
        for (let i = 0; i < choice.count; ++i)
            names.push(choice.textAt(i))
        compare(names.slice(1), ["Deutsch", "Français", "Español", "Italiano",
                                 "Português (Brasil)", "Nederlands", "Polski", "日本語",
                                 "العربية", "English"])
        const steps = [
            {name: "Deutsch", language: "de", kept: "de", rightToLeft: false, translated: true},
            {name: "العربية", language: "ar", kept: "ar", rightToLeft: true, translated: true},
            {name: "English", language: "en", kept: "en", rightToLeft: false, translated: false},
            {index: 0, language: "en", kept: "", rightToLeft: false, translated: false},
        ]
        for (const step of steps) {
            const index = step.index ?? names.indexOf(step.name)
            choice.currentIndex = index
            choice.activated(index)
            const what = step.name ?? "System"
            compare(TestPlatform.language(), step.language, what + " is spoken")
            compare(TestPlatform.latest().keptLanguage(), step.kept, what + " is kept")
            compare(Qt.application.layoutDirection === Qt.RightToLeft, step.rightToLeft,
                    what + " direction")
            compare(flash.text !== english, step.translated, what + ": " + flash.text)
            compare(drawerOf(app).edge, step.rightToLeft ? Qt.LeftEdge : Qt.RightEdge)
            compare(app.LayoutMirroring.enabled, step.rightToLeft, what + " mirrors the page")
        }
    }
}
