// SPDX-License-Identifier: MIT
import Tockwell
import TockwellTest

// What the home screen shows on its first frame, on windows too small for the page,
// and in picture-in-picture.
ScreenTestCase {
    name: "Home"

    // The settings are applied before the root loads: the first frame, before any
    // time passes, shows the idle page on its stored settings, not a dark area.
    function test_the_first_frame_shows_the_page_on_the_stored_settings() {
        const app = makeApp(1280, 720, {ready: false, stored: {remindMe: false}})
        verify(Qt.colorEqual(findChild(app, "darkArea").color, "#FF1F1F1F"))
        verify(findChild(app, "page").visible)
        verify(!findChild(app, "enlargeHint").visible)
        verify(!findChild(app, "pip").visible)
        compare(iconName(findChild(app, "bellButton")), "notifications_off_outlined")
        compare(findChild(app, "headerText").text, "Idle")
        verify(findChild(app, "drawerEdge").enabled)
        // The drawer is made on its first use, not with the first screen.
        verify(!findChild(app, "drawer"))
    }

    // Each root runs on the services it was created with: two screens in one process
    // share no timer, store or state.
    function test_two_screens_run_on_services_of_their_own() {
        const left = makeApp(640, 720, {stored: {remindMe: false}})
        const leftServices = TestPlatform.latest()
        const right = makeApp(640, 720, {x: 640})
        const rightServices = TestPlatform.latest()
        const clockText = app => findChild(findChild(app, "primaryClock"), "clockText").text
        compare(iconName(findChild(left, "bellButton")), "notifications_off_outlined")
        compare(iconName(findChild(right, "bellButton")), "notifications_active_outlined")

        mouseClick(findChild(left, "startButton"))
        leftServices.advance(3000)
        compare(findChild(left, "headerText").text, "Talk")
        compare(clockText(left), "19:57")
        compare(findChild(right, "headerText").text, "Idle")
        compare(clockText(right), "20:00")

        mouseClick(findChild(right, "startButton"))
        rightServices.advance(10000)
        compare(clockText(right), "19:50")
        compare(clockText(left), "19:57")

        mouseClick(findChild(right, "bellButton"))
        compare(rightServices.writtenKeys(), ["remindMe"])
        compare(leftServices.writtenKeys(), [])
    }

    function test_small_window_data() {
        return [
            {tag: "399x800 is too narrow", width: 399, height: 800, page: false, hint: true},
            {tag: "400x300 fits the page", width: 400, height: 300, page: true, hint: false},
            {tag: "600x299 is too low", width: 600, height: 299, page: false, hint: true},
            {tag: "60x500 has no room for the hint", width: 60, height: 500, page: false, hint: false},
            {tag: "70x70 has just room", width: 70, height: 70, page: false, hint: true},
        ]
    }

    function test_small_window(data) {
        const app = makeApp(data.width, data.height)
        compare(findChild(app, "page").visible, data.page)
        const hint = findChild(app, "enlargeHint")
        compare(hint.visible, data.hint)
        if (data.hint) {
            compare(hint.width, 70)
            compare(hint.height, 70)
            verify(Qt.colorEqual(hint.color, "white"))
            // Centred, to the pixel.
            fuzzyCompare(hint.x, (data.width - 70) / 2, 0.5)
            fuzzyCompare(hint.y, (data.height - 70) / 2, 0.5)
        }
    }

    function test_size_that_is_not_a_number_is_never_small() {
        verify(!Metrics.tooSmallForPage(NaN, 500))
        verify(!Metrics.tooSmallForPage(500, NaN))
        verify(!Metrics.tooSmallForPage(NaN, NaN))
        verify(Metrics.tooSmallForPage(399, 300))
    }

    function test_picture_in_picture_data() {
        return [
            {tag: "320x180", width: 320, height: 180, inset: 18, barWidth: 128, barHeight: 9},
            {tag: "240x135", width: 240, height: 135, inset: 13.5, barWidth: 96, barHeight: 6.75},
        ]
    }

    function test_picture_in_picture(data) {
        const app = makeApp(data.width, data.height, {android: true, pipAvailable: true})
        const pip = findChild(app, "pip")
        // The switcher counts the status as off until the platform reports one.
        verify(!pip.visible)
        verify(findChild(app, "enlargeHint").visible)

        TestPlatform.reportPipStatus("on")
        verify(pip.visible)
        verify(!findChild(app, "page").visible)
        verify(!findChild(app, "enlargeHint").visible)
        const clock = findChild(pip, "pipClock")
        compare(clock.x, data.inset)
        compare(clock.y, data.inset)
        compare(clock.width, data.width - 2 * data.inset)
        compare(clock.height, data.height - 2 * data.inset)
        compare(findChild(clock, "clockText").text, "20:00")
        const bar = findChild(pip, "pipBar")
        compare(bar.width, data.barWidth)
        compare(bar.height, data.barHeight)
        compare(bar.radius, data.barHeight / 2)
        compare(bar.x, (data.width - data.barWidth) / 2)
        compare(data.height - (bar.y + bar.height), data.barHeight)
        verify(Qt.colorEqual(bar.color, "#FF4CAF50"))

        TestPlatform.reportPipStatus("off")
        verify(!pip.visible)
        verify(findChild(app, "enlargeHint").visible)
    }

    function test_without_picture_in_picture_the_status_is_ignored_data() {
        return [
            {tag: "linux", android: false, pipAvailable: false},
            {tag: "android without it", android: true, pipAvailable: false},
        ]
    }

    function test_without_picture_in_picture_the_status_is_ignored(data) {
        const app = makeApp(1280, 720, data)
        TestPlatform.reportPipStatus("on")
        verify(!findChild(app, "pip").visible)
        verify(findChild(app, "page").visible)
    }
}
