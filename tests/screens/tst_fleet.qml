// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import Tockwell
import TockwellTest

// The conference fleet's panel, by keys alone: the context menu's entry reached with
// the arrows, the fields walked with Tab in their order, a form the panel refuses
// joins nothing and says why, Return joins, Escape closes and the clock has the keys
// again.
ScreenTestCase {
    id: testCase

    name: "Fleet"

    function panelOf(app) {
        const panel = findChild(app, "fleetPanel")
        return panel !== null && panel.visible ? panel : null
    }

    function holdsKeys(item) {
        for (let holder = testCase.Window.activeFocusItem; holder !== null;
             holder = holder.parent) {
            if (holder === item)
                return true
        }
        return false
    }

    // The Menu key, then Down until the fleet's entry is highlighted, then Return.
    function openByKeys(app) {
        keyClick(Qt.Key_Menu)
        const menu = findChild(app, "contextMenu")
        tryVerify(() => menu.opened, 5000, "the menu opens")
        let steps = 0
        while ((menu.currentIndex < 0 || menu.itemAt(menu.currentIndex).objectName !== "menuFleet")
               && steps < menu.count + 1) {
            keyClick(Qt.Key_Down)
            ++steps
        }
        compare(menu.itemAt(menu.currentIndex).objectName, "menuFleet",
                "the arrows reach the entry")
        keyClick(Qt.Key_Return)
        tryVerify(() => panelOf(app) !== null, 5000, "the panel opens")
        tryVerify(() => findChild(app, "fleetAddress").activeFocus, 5000,
                  "the address field has the keys")
        return panelOf(app)
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function closesAndGivesKeysBack(app) {
        keyClick(Qt.Key_Escape)
        tryVerify(() => panelOf(app) === null, 5000, "Escape closes the panel")
        tryVerify(() => holdsKeys(findChild(app, "home")), 5000, "the clock has the keys")
        verify(app.home.idle, "idle before Space")
        keyClick(Qt.Key_Space)
        tryVerify(() => !app.home.idle, 5000, "Space starts the run: the keys are the clock's")
        keyClick(Qt.Key_Space)
        tryVerify(() => app.home.idle, 5000, "Space stops the run")
    }

    function test_tab_walks_the_fields_and_escape_gives_the_keys_back() {
        const app = makeApp(1280, 720)
        openByKeys(app)
        const order = ["fleetAddress", "fleetRoom", "fleetCaFile", "fleetCredentialsFile",
                       "fleetAllowControl", "fleetJoin", "fleetCancel", "fleetClose",
                       "fleetAddress"]
        for (let i = 1; i < order.length; ++i) {
            keyClick(Qt.Key_Tab)
            const field = findChild(app, order[i])
            tryVerify(() => field.activeFocus, 5000, "Tab reaches " + order[i])
            if (field.visualFocus !== undefined)
                verify(field.visualFocus, order[i] + " is marked as holding the keys")
        }
        verify(findChild(app, "fleetLeave").visible === false, "no Leave while not joined")
        closesAndGivesKeysBack(app)
        compare(TestPlatform.latest().fleetJoins().length, 0, "nothing joined")
    }

    function test_a_refused_form_joins_nothing_data() {
        return [
            {tag: "no address", address: "", says: "address"},
            {tag: "not an MQTT address", address: "http://broker/conf", says: "not valid"},
            {tag: "no conference", address: "mqtt://broker", says: "not valid"},
        ]
    }

    function test_a_refused_form_joins_nothing(data) {
        const app = makeApp(1280, 720)
        openByKeys(app)
        typeText(data.address)
        keyClick(Qt.Key_Return)
        const message = findChild(app, "fleetMessage")
        tryVerify(() => message.visible && message.text.indexOf(data.says) >= 0, 5000,
                  "the panel says why: " + message.text)
        verify(panelOf(app) !== null, "the panel stays open")
        verify(findChild(app, "fleetAddress").activeFocus, "the address field has the keys")
        compare(TestPlatform.latest().fleetJoins().length, 0, "nothing joined")
        closesAndGivesKeysBack(app)
    }

    function test_return_joins_and_leave_leaves() {
        const app = makeApp(1280, 720)
        openByKeys(app)
        typeText("mqtt://broker.lan/conf")
        keyClick(Qt.Key_Return)
        tryVerify(() => panelOf(app) === null, 5000, "a join closes the panel")
        compare(TestPlatform.latest().fleetJoins(), ["mqtt://broker.lan:1883/conf"])
        tryVerify(() => holdsKeys(findChild(app, "home")), 5000, "the clock has the keys")
        verify(app.fleetPanel.joined, "the room is in the fleet")

        openByKeys(app)
        compare(findChild(app, "fleetAddress").text, "mqtt://broker.lan:1883/conf",
                "the form shows the fleet joined")
        const leave = findChild(app, "fleetLeave")
        verify(leave.visible, "Leave is there while joined")
        leave.clicked()
        compare(TestPlatform.latest().fleetLeaves(), 1, "left")
        verify(!leave.visible, "no Leave once left")
        closesAndGivesKeysBack(app)
    }
}
