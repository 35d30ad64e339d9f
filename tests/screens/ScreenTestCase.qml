// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import Tockwell
import TockwellTest

// A test case that shows the app root in a view of a chosen size on fresh fake
// services. The test window is 1280 x 720; larger views are laid out in full but
// only the part inside the window can be clicked.
TestCase {
    id: testCase

    // Test cases are hidden by default; the screens here must be shown to be tested.
    visible: true
    width: 1280
    height: 720
    when: windowShown

    Component {
        id: frameComponent

        Item {}
    }

    Component {
        id: appComponent

        Tockwell {}
    }

    // The app root in a view of `width` x `height` at `x` (0 unless given), on fresh
    // services of its own (`TestPlatform.latest()` until the next app is made).
    // `ready`: let the platform's first answers (picture-in-picture) arrive; `android`: services of a system with
    // picture-in-picture, available when `pipAvailable`; `stored`: switches in the
    // preference store at start-up; `programme`: the session programme as the app makes it.
    function makeApp(width, height, options = {}) {
        // A hidden window is never drawn, so its items are never laid out (lists
        // open empty): an earlier test that closed it (the menu's Quit does) shows here.
        verify(testCase.Window.window !== null && testCase.Window.window.visible,
               "the test window is still shown")
        const services = TestPlatform.makeServices(options.android ?? false)
        services.setPipAvailable(options.pipAvailable ?? false)
        const stored = options.stored ?? {}
        for (const key in stored)
            services.storeBool(key, stored[key])
        const frame = createTemporaryObject(frameComponent, testCase,
                                            {x: options.x ?? 0, width: width, height: height})
        const app = createTemporaryObject(appComponent, frame, services.rootProperties(frame, options.programme ?? false))
        verify(app, "the app root loads")
        if (options.ready ?? true)
            services.advance(5)
        return app
    }

    // Runs the timer for `seconds` of virtual time.
    function advanceSeconds(seconds) {
        TestPlatform.advance(seconds * 1000)
    }

    function iconName(button) {
        const path = String(button.icon.source)
        return path.substring(path.lastIndexOf("/") + 1).replace(".svg", "")
    }
}
