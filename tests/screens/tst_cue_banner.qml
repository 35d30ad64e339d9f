// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import Tockwell

// The cue banner on its own: plain text only, flashes three times per card and then
// stands still, a click acknowledges, and screen readers hear it as an alert.
TestCase {
    id: testCase

    name: "CueBanner"
    // Test cases are hidden by default; the banner must be shown to be tested.
    visible: true
    when: windowShown
    width: 1280
    height: 720

    Component {
        id: bannerComponent

        TockwellCueBanner {
            property int acknowledgements: 0

            width: 1280
            height: 180
            cardText: "Wrap up"
            showing: false
            serial: 0
            onAcknowledged: acknowledgements += 1
        }
    }

    function test_card_flashes_then_stands_still() {
        const banner = createTemporaryObject(bannerComponent, testCase)
        verify(!banner.visible)
        banner.serial = 1
        banner.showing = true
        verify(banner.visible)
        verify(banner.flashing)
        tryCompare(banner, "flashing", false, 10000)
        compare(banner.opacity, 1)
        // A new card flashes again.
        banner.serial = 2
        verify(banner.flashing)
        tryCompare(banner, "flashing", false, 10000)
    }

    function test_text_is_never_markup() {
        const banner = createTemporaryObject(bannerComponent, testCase,
                                             {cardText: "<b>bold</b> &amp;", showing: true})
        const label = findChild(banner, "cueBannerText")
        compare(label.textFormat, Text.PlainText)
        compare(label.text, "<b>bold</b> &amp;")
    }

    function test_click_acknowledges_and_is_accessible() {
        const banner = createTemporaryObject(bannerComponent, testCase,
                                             {showing: true, serial: 1})
        compare(banner.Accessible.role, Accessible.AlertMessage)
        compare(banner.Accessible.name, "Cue card: Wrap up")
        mouseClick(banner)
        compare(banner.acknowledgements, 1)
    }
}
