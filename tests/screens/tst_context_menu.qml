// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import Tockwell
import TockwellTest

// The context menu against its table in C++ (kMenuEntries, which the keys overlay's
// "Menu key" row names): the same entries, texts and commands in the same order; and
// each entry sends its command through the key actions' dispatcher.
ScreenTestCase {
    id: testCase

    name: "ContextMenu"

    function openMenu(app) {
        keyClick(Qt.Key_Menu)
        const menu = findChild(app, "contextMenu")
        tryVerify(() => menu.opened, 5000, "the menu opens")
        return menu
    }

    // The menu's entries as declared: the submenu's entries where it sits, each with
    // its place; separators left out.
    function declaredEntries(menu, programmeTitle) {
        const entries = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item.subMenu) {
                compare(item.subMenu.title, programmeTitle, "the submenu's title")
                for (let j = 0; j < item.subMenu.count; ++j) {
                    const sub = item.subMenu.itemAt(j)
                    entries.push({objectName: sub.objectName, text: sub.text,
                                  command: sub.command, place: "programme"})
                }
            } else if (item.text !== undefined && item.text.length > 0) {
                entries.push({objectName: item.objectName, text: item.text,
                              command: item.command, place: "menu"})
            }
        }
        return entries
    }

    property var made: null

    function test_the_menu_is_its_table() {
        made = makeApp(1280, 720, {programme: true})
        const menu = openMenu(made)
        if (!made.shortcuts.remoteViewAvailable)
            skip("the remote view's entry reads differently in a build without it")
        const declared = declaredEntries(menu, made.shortcuts.programmeMenuTitle)
        const table = made.shortcuts.menuEntries
        compare(declared.length, table.length, "as many entries as the table")
        for (let i = 0; i < table.length; ++i) {
            compare(declared[i].objectName, table[i].objectName, "entry " + (i + 1))
            compare(declared[i].text, table[i].text, table[i].objectName + ": text")
            compare(declared[i].command, table[i].command, table[i].objectName + ": command")
            compare(declared[i].place, table[i].place, table[i].objectName + ": place")
        }
        menu.close()
    }

    function test_each_entry_sends_its_command_data() {
        return [
            {tag: "keep on top", entry: "menuKeepOnTop", done: a => a.windowModes.keepOnTop},
            {tag: "keys", entry: "menuKeys", done: a => a.shortcuts.keysShown},
            {tag: "conference fleet", entry: "menuFleet", done: a => a.fleetPanel.panelOpen},
            {tag: "programme panel", entry: "menuProgramme",
             done: a => a.programme.panelOpen && a.programme.panelPage === "list"},
            {tag: "open schedule", entry: "menuOpenSchedule",
             done: a => a.programme.panelOpen && a.programme.panelPage === "open"},
        ]
    }

    function test_each_entry_sends_its_command(data) {
        made = makeApp(1280, 720, {programme: true})
        const menu = openMenu(made)
        let entry = null
        for (let i = 0; i < menu.count && entry === null; ++i) {
            const item = menu.itemAt(i)
            if (item.objectName === data.entry)
                entry = item
            else if (item.subMenu) {
                for (let j = 0; j < item.subMenu.count; ++j) {
                    if (item.subMenu.itemAt(j).objectName === data.entry)
                        entry = item.subMenu.itemAt(j)
                }
            }
        }
        verify(entry !== null, "the entry " + data.entry)
        verify(!data.done(made), "not done before")
        entry.triggered()
        tryVerify(() => data.done(made), 5000, "done")
        menu.close()
    }
}
