// SPDX-License-Identifier: MIT
import QtQuick
import TockwellTest

// Not a check: pictures of the screens to look at, saved when $TOCKWELL_SCREENSHOTS
// names a folder (`make`-free: run screen_tests with it set). Skipped otherwise.
ScreenTestCase {
    id: testCase

    name: "Screenshots"

    function test_screenshot_data() {
        if (TestPlatform.screenshotFolder() === "")
            return [{tag: "none wanted"}]
        return [
            {tag: "idle-1280x720", width: 1280, height: 720},
            {tag: "talk-small-clock-1280x720", width: 1280, height: 720, run: 75, smallClock: true},
            {tag: "discussion-500x600", width: 500, height: 600, run: 20 * 60 + 31},
            {tag: "overtime-450x600", width: 450, height: 600, run: 25 * 60 + 62},
            {tag: "drawer-1280x720", width: 1280, height: 720, drawer: true},
            {tag: "drawer-500x600", width: 500, height: 600, drawer: true, focus: "Discussion"},
            {tag: "drawer-450x400", width: 450, height: 400, drawer: true},
            {tag: "menu-500x600", width: 500, height: 600, drawer: true, menu: true},
            {tag: "hint-399x800", width: 399, height: 600},
            {tag: "pip-320x180", width: 320, height: 180, pip: true, run: 75},
        ]
    }

    function test_screenshot(data) {
        const folder = TestPlatform.screenshotFolder()
        if (folder === "")
            skip("set TOCKWELL_SCREENSHOTS to a folder to get pictures of the screens")
        const window = testCase.Window.window
        window.width = data.width
        window.height = data.height
        testCase.width = data.width
        testCase.height = data.height
        const app = makeApp(data.width, data.height, {android: data.pip ?? false,
                                                      pipAvailable: data.pip ?? false})
        if (data.smallClock)
            mouseClick(findChild(app, "arrowButton"))
        if (data.run) {
            mouseClick(findChild(app, "startButton"))
            advanceSeconds(data.run)
        }
        if (data.pip)
            TestPlatform.reportPipStatus("on")
        if (data.drawer) {
            mouseClick(findChild(app, "presetsButton"))
            const drawer = findChild(app, "drawer")
            tryCompare(drawer, "position", 1)
            if (data.focus)
                findChild(drawer.contentItem, "field" + data.focus).forceActiveFocus()
            if (data.menu) {
                const menu = findChild(drawer.contentItem, "presetMenu")
                mouseClick(menu)
                tryCompare(menu.popup, "opened", true)
            }
        }
        waitForRendering(app)
        const image = grabImage(app)
        image.save(folder + "/" + data.tag + ".png")
    }

    function cleanupTestCase() {
        testCase.Window.window.width = 1280
        testCase.Window.window.height = 720
    }
}
