// SPDX-License-Identifier: MIT
import TockwellTest

// The page: header, clocks, action bar and start button, through a run.
ScreenTestCase {
    name: "Page"

    function startButton(app) {
        return findChild(app, "startButton")
    }

    function test_header_and_colours_follow_the_mode() {
        const app = makeApp(1280, 720)
        const header = findChild(app, "header")
        const headerText = findChild(header, "headerText")
        const barFill = findChild(app, "barFill")
        const startBackground = startButton(app).background
        // What the screens leave uncoloured takes the light theme's dark text colour,
        // which reads on every phase colour.
        const unstyled = {
            "header text": headerText,
            "reminder text": findChild(barFill, "reminderText"),
            "profile text": findChild(barFill, "profileText"),
            "bell icon": findChild(findChild(barFill, "bellButton"), "icon"),
        }
        const modes = [
            {name: "Idle", color: "#FF4CAF50", after: 0},
            {name: "Talk", color: "#FF4CAF50", after: 0},
            // A phase ends at the tick after its counter reached 0.
            {name: "Discussion", color: "#FFFF9800", after: 20 * 60 + 1},
            {name: "Overtime", color: "#FFF44336", after: 5 * 60 + 1},
        ]
        for (const mode of modes) {
            if (mode.name === "Talk")
                mouseClick(startButton(app))
            advanceSeconds(mode.after)
            compare(headerText.text, mode.name)
            verify(Qt.colorEqual(header.color, mode.color), mode.name + " header")
            verify(Qt.colorEqual(barFill.color, mode.color), mode.name + " bar")
            verify(Qt.colorEqual(startBackground.color, mode.color), mode.name + " button")
            for (const what in unstyled)
                verify(Qt.colorEqual(unstyled[what].color, "#DD000000"), mode.name + " " + what)
        }
    }

    function test_header_box_data() {
        return [
            {tag: "1280x720", width: 1280, height: 720, boxWidth: 672, boxHeight: 144},
            {tag: "500x600", width: 500, height: 600, boxWidth: 440, boxHeight: 94.28571428571428},
            {tag: "800x400", width: 800, height: 400, boxWidth: 373.3333333333333, boxHeight: 80},
        ]
    }

    function test_header_box(data) {
        const app = makeApp(data.width, data.height)
        const header = findChild(app, "header")
        compare(header.width, data.boxWidth)
        compare(header.height, data.boxHeight)
        compare(header.radius, data.boxHeight / 5)
        // Inset 30 above, centred across the page.
        compare(header.y, 30)
        fuzzyCompare(header.x, (data.width - data.boxWidth) / 2, 0.5)
        // The name is scaled to fill the box along one side and fits along the other.
        const text = findChild(header, "headerText")
        const width = text.implicitWidth * text.scale
        const height = text.implicitHeight * text.scale
        verify(width <= header.width + 0.01 && height <= header.height + 0.01)
        verify(Math.abs(width - header.width) < 0.01 || Math.abs(height - header.height) < 0.01)
    }

    function test_clock_fills_its_box_data() {
        return [
            {tag: "1280x720", width: 1280, height: 720},
            {tag: "450x600", width: 450, height: 600},
        ]
    }

    function test_clock_fills_its_box(data) {
        const app = makeApp(data.width, data.height)
        const clock = findChild(app, "primaryClock")
        const header = findChild(app, "header")
        const body = findChild(app, "body")
        // Inset 30 on every side of the space below the header.
        compare(clock.x, 30)
        compare(clock.width, data.width - 60)
        compare(clock.height, body.height - header.height - 30 - 60)
        const text = findChild(clock, "clockText")
        compare(text.text, "20:00")
        verify(Qt.colorEqual(text.color, "white"))
        // The drawn text fills the box along one side and fits along the other, in the
        // proportions of its natural size.
        const shown = text.contentRect
        verify(shown.width <= clock.width + 0.01 && shown.height <= clock.height + 0.01)
        verify(Math.abs(shown.width - clock.width) < 0.01
               || Math.abs(shown.height - clock.height) < 0.01)
        fuzzyCompare(shown.width / shown.height, text.aspectRatio, 0.001)
        verify(text.aspectRatio > 1)
        // Centred in its box.
        const centre = text.mapToItem(clock, shown.x + shown.width / 2, shown.y + shown.height / 2)
        fuzzyCompare(centre.x, clock.width / 2, 0.5)
        fuzzyCompare(centre.y, clock.height / 2, 0.5)
    }

    function test_action_bar_and_start_button_sizes_data() {
        return [
            {tag: "1000x800", width: 1000, height: 800, icon: 40, text: 30, textSize: 30,
             gap: 10, start: 80, startIcon: 48},
            {tag: "500x600", width: 500, height: 600, icon: 33.15789473684211, text: 25,
             textSize: 24.868421052631582, gap: 8.289473684210527, start: 59.473684210526315,
             startIcon: 35.68421052631579},
            {tag: "400x300", width: 400, height: 300, icon: 22.894736842105264, text: 17,
             textSize: 17.17105263157895, gap: 5.723684210526316, start: 38.68421052631579,
             startIcon: 23.210526315789473},
        ]
    }

    function test_action_bar_and_start_button_sizes(data) {
        const app = makeApp(data.width, data.height)
        waitForRendering(app)
        const bar = findChild(app, "actionBar")
        for (const name of ["bellButton", "presetsButton"]) {
            const icon = findChild(findChild(bar, name), "icon")
            compare(icon.width, data.icon, name)
            compare(icon.height, data.icon, name)
        }
        compare(bar.textSize, data.textSize)
        compare(findChild(bar, "reminderText").font.pixelSize, data.text)
        compare(findChild(bar, "profileText").font.pixelSize, data.text)
        compare(findChild(bar, "bellGap").width, data.gap)
        compare(findChild(bar, "presetsGap").width, data.gap)
        const fill = findChild(bar, "barFill")
        compare(fill.radius, data.gap)
        // Inset 10 on every side.
        compare(fill.x, 10)
        compare(fill.width, data.width - 20)
        compare(bar.y + bar.height, data.height)
        compare(fill.y + fill.height, bar.height - 10)
        // The bar's two groups sit at its two ends.
        const bell = findChild(bar, "bellButton")
        const presets = findChild(bar, "presetsButton")
        compare(bell.mapToItem(fill, 0, 0).x, 0)
        compare(presets.mapToItem(fill, presets.width, 0).x, fill.width)

        const start = findChild(app, "actionButton")
        compare(start.width, data.start)
        compare(start.height, data.start)
        const button = startButton(app)
        compare(button.width, data.start)
        compare(findChild(button, "icon").width, data.startIcon)
        compare(findChild(button, "icon").height, data.startIcon)
        verify(Qt.colorEqual(button.icon.color, "black"))
        // Docked: centred across the bar, its centre on the bar's top edge.
        const centre = start.mapToItem(app, start.width / 2, start.height / 2)
        const barTop = bar.mapToItem(app, 0, 0).y
        compare(centre.y, barTop)
        compare(centre.x, data.width / 2)
    }

    function test_texts_of_the_active_profile() {
        const app = makeApp(1280, 720)
        compare(findChild(app, "reminderText").text, "5 min")
        compare(findChild(app, "profileText").text, "20+5 min")
    }

    function test_icons_follow_mode_and_switches() {
        const app = makeApp(1280, 720)
        const bell = findChild(app, "bellButton")
        const presets = findChild(app, "presetsButton")
        const arrow = findChild(app, "arrowButton")

        compare(iconName(startButton(app)), "play_arrow_rounded")
        verify(Qt.colorEqual(presets.icon.color, "#FF000000"))
        compare(iconName(presets), "access_time_rounded")
        compare(iconName(bell), "notifications_active_outlined")
        compare(iconName(arrow), "arrow_left_rounded")
        verify(Qt.colorEqual(arrow.icon.color, "white"))
        compare(findChild(arrow, "icon").width, 50)

        mouseClick(bell)
        compare(iconName(bell), "notifications_off_outlined")
        mouseClick(bell)
        compare(iconName(bell), "notifications_active_outlined")

        mouseClick(startButton(app))
        compare(iconName(startButton(app)), "sync_rounded")
        // Dimmed: alpha 0x2B over a bluish 0x2B2BFF, not an opaque grey.
        const dimmed = presets.icon.color
        compare(Math.round(dimmed.a * 255), 0x2B)
        compare(Math.round(dimmed.r * 255), 0x2B)
        compare(Math.round(dimmed.g * 255), 0x2B)
        compare(Math.round(dimmed.b * 255), 0xFF)

        mouseClick(startButton(app))
        compare(iconName(startButton(app)), "play_arrow_rounded")
        verify(Qt.colorEqual(presets.icon.color, "#FF000000"))
    }

    function test_stored_switches_show_at_start() {
        const app = makeApp(1280, 720, {stored: {remindMe: false, showSecondaryClock: true,
                                                 timerIsPrimary: false}})
        compare(iconName(findChild(app, "bellButton")), "notifications_off_outlined")
        compare(iconName(findChild(app, "arrowButton")), "arrow_right_rounded")
        verify(findChild(app, "secondaryClockArea").visible)
        // The elapsed time is the large clock.
        compare(findChild(findChild(app, "primaryClock"), "clockText").text, "00:00")
        compare(findChild(findChild(app, "secondaryClock"), "clockText").text, "20:00")
    }

    function test_small_clock_shows_and_swaps() {
        const app = makeApp(1280, 720)
        const area = findChild(app, "secondaryClockArea")
        const arrow = findChild(app, "arrowButton")
        compare(area.width, 0)
        compare(area.height, 0)

        mouseClick(arrow)
        compare(iconName(arrow), "arrow_right_rounded")
        verify(area.visible)
        waitForRendering(app)
        // Height scale + 10 (scale 50 at 1280 x 720), width as the text needs.
        compare(area.height, 60)
        const small = findChild(area, "secondaryClock")
        fuzzyCompare(area.width, 60 * small.aspectRatio, 0.01)
        // Bottom right, beside the arrow.
        const corner = arrow.mapToItem(findChild(app, "body"), arrow.width, 0)
        compare(corner.x, findChild(app, "body").width)

        mouseClick(startButton(app))
        advanceSeconds(2)
        const primary = findChild(findChild(app, "primaryClock"), "clockText")
        const secondary = findChild(small, "clockText")
        compare(primary.text, "19:58")
        compare(secondary.text, "00:02")

        mouseClick(area)
        compare(primary.text, "00:02")
        compare(secondary.text, "19:58")
        // Once a second the clocks move on.
        advanceSeconds(1)
        compare(primary.text, "00:03")
        compare(secondary.text, "19:57")
    }
}
