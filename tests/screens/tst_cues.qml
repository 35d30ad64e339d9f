// SPDX-License-Identifier: MIT
import QtQuick
import TockwellTest

// The chair's cues on the app's window: the card's banner (made on the first card,
// acknowledged by Page Up or a click, in every window mode), a minute added or taken
// with + and -, and the two display switches.
ScreenTestCase {
    name: "Cues"

    function banner(app) {
        return findChild(app, "cueBanner")
    }

    function test_no_banner_until_the_first_card() {
        const app = makeApp(1280, 720)
        compare(banner(app), null)
        compare(findChild(app, "overtimeFlash").visible, false)
    }

    function test_card_shows_and_is_acknowledged_data() {
        return [
            {tag: "Page Up", key: true},
            {tag: "click", key: false},
        ]
    }

    function test_card_shows_and_is_acknowledged(data) {
        const app = makeApp(1280, 720)
        const services = TestPlatform.latest()
        services.sendCard("Wrap up")
        tryVerify(() => banner(app) !== null && banner(app).visible, 5000)
        compare(findChild(banner(app), "cueBannerText").text, "Wrap up")
        // It covers the header, so it names the phase itself.
        compare(findChild(banner(app), "cueBannerPhase").text, "Idle")
        // A band across the top: the large clock's middle stays clear.
        const clock = findChild(app, "primaryClock")
        const bannerBottom = banner(app).mapToItem(app, 0, banner(app).height).y
        verify(bannerBottom < clock.mapToItem(app, 0, clock.height / 2).y)
        if (data.key)
            keyClick(Qt.Key_PageUp)
        else
            mouseClick(banner(app))
        compare(services.cardStatus(), "seen")
        verify(!banner(app).visible)
        // A second Page Up changes nothing; a new card shows again.
        keyClick(Qt.Key_PageUp)
        compare(services.cardStatus(), "seen")
        services.sendCard("Microphone")
        verify(banner(app).visible)
        compare(findChild(banner(app), "cueBannerText").text, "Microphone")
    }

    function test_card_rings_the_bell_once_when_it_is_on_data() {
        return [
            {tag: "bell on", bellOn: true, rings: 1},
            {tag: "bell off", bellOn: false, rings: 0},
        ]
    }

    function test_card_rings_the_bell_once_when_it_is_on(data) {
        const app = makeApp(1280, 720)
        const services = TestPlatform.latest()
        if (app.home.remindMe !== data.bellOn)
            app.home.onBellButtonPressed()
        compare(app.home.remindMe, data.bellOn)
        const before = services.bellsPlayed()
        services.sendCard("Wrap up")
        compare(services.cardStatus(), "showing")
        compare(services.bellsPlayed() - before, data.rings)
    }

    function test_card_reaches_the_compact_timer() {
        const app = makeApp(1280, 720)
        const services = TestPlatform.latest()
        app.windowModes.toggleCompact()
        tryVerify(() => findChild(app, "compactView") !== null
                  && findChild(app, "compactView").visible, 5000)
        services.sendCard("2 minutes")
        tryVerify(() => banner(app) !== null && banner(app).visible, 5000)
        keyClick(Qt.Key_PageUp)
        compare(services.cardStatus(), "seen")
        app.windowModes.leave()
    }

    function test_plus_and_minus_move_the_clock_during_a_run() {
        const app = makeApp(1280, 720)
        const home = app.home
        keyClick(Qt.Key_Plus)
        compare(home.primaryText, "20:00", "nothing while idle")
        keyClick(Qt.Key_Space)
        advanceSeconds(5)
        compare(home.primaryText, "19:55")
        keyClick(Qt.Key_Plus)
        compare(home.primaryText, "20:55")
        keyClick(Qt.Key_Minus)
        keyClick(Qt.Key_Minus)
        compare(home.primaryText, "18:55")
        keyClick(Qt.Key_Space)
    }

    function test_switches_in_the_drawer() {
        const app = makeApp(1280, 720)
        const home = app.home
        const header = findChild(app, "header")
        verify(Qt.colorEqual(header.color, "#FF4CAF50"))
        app.shortcuts.handleKey(Qt.Key_P, 0)
        const drawer = findChild(app, "drawer")
        tryCompare(drawer, "position", 1)
        const safe = findChild(drawer.contentItem, "colorBlindSafeSwitch")
        const flash = findChild(drawer.contentItem, "overtimeFlashSwitch")
        verify(!safe.checked && !flash.checked, "both off by default")
        compare(safe.Accessible.name, "Colour-blind safe")
        mouseClick(safe)
        verify(home.colorBlindSafe)
        verify(safe.checked)
        verify(!Qt.colorEqual(header.color, "#FF4CAF50"), "the safe palette's talk colour")
        mouseClick(flash)
        verify(home.overtimeFlash)
        compare(TestPlatform.latest().writtenKeys().filter(
                    key => key === "colorBlindSafe" || key === "overtimeFlash").length, 2)
    }

    function test_overtime_flash_then_pulse() {
        const app = makeApp(1280, 720, {stored: {overtimeFlash: true}})
        const home = app.home
        const header = findChild(app, "header")
        keyClick(Qt.Key_Space)
        advanceSeconds(20 * 60 + 1 + 5 * 60 + 1)
        compare(home.modeName, "Overtime")
        verify(home.flashesWindow)
        const flash = findChild(app, "overtimeFlash")
        tryVerify(() => flash.opacity > 0.5, 2000)
        advanceSeconds(3)
        verify(!home.flashesWindow)
        // The header dims every other second, and comes back.
        if (!home.headerDimmed)
            advanceSeconds(1)
        verify(home.headerDimmed)
        verify(header.opacity < 0.5)
        advanceSeconds(1)
        verify(!home.headerDimmed)
        compare(header.opacity, 1)
        advanceSeconds(1)
        verify(header.opacity < 0.5)
        keyClick(Qt.Key_Space)
        verify(!home.headerDimmed)
        compare(header.opacity, 1)
    }
}
