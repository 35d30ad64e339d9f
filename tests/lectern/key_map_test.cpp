// SPDX-License-Identifier: MIT
#include "lectern/key_map.h"

#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

namespace tockwell {
namespace {

// The fields not named keep their defaults, here and in the contexts written out in the table. The
// row where Escape does nothing relies on that: with specialWindowMode set, the same key gives
// LeaveWindowMode.
constexpr KeyContext kIdle{.idle = true};
constexpr KeyContext kRunning{.idle = false};

// Pins down which rule wins when several could apply. An open key overlay comes first: Space and
// Escape then close it instead of doing their usual work, and Shift alone leaves it open. Control
// or Alt takes a key out of its plain meaning, with Control+Q as the one such command here, and
// adding Alt cancels that too. Shift and the keypad flag do not get in the way of a key's command.
TEST(KeyMapTest, KeysInEachContext) {
    const struct {
        const char* what;
        int key;
        // Qt's modifier flags joined with |, where 0 means none is held.
        unsigned modifiers;
        KeyContext context;
        // An empty {} means the key gives no command. Rows that name only an action leave the
        // preset at its default.
        KeyCommand expected;
    } cases[] = {
        {"space starts", Qt::Key_Space, 0, kIdle, {KeyAction::StartStop}},
        {"space stops", Qt::Key_Space, 0, kRunning, {KeyAction::StartStop}},
        {"return", Qt::Key_Return, 0, kRunning, {KeyAction::StartStop}},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, kIdle, {KeyAction::StartStop}},
        {"clicker forward", Qt::Key_PageDown, 0, kRunning, {KeyAction::StartStop}},
        {"clicker back only acknowledges the card",
         Qt::Key_PageUp,
         0,
         kRunning,
         {KeyAction::AcknowledgeCard}},
        {"clicker back while idle", Qt::Key_PageUp, 0, kIdle, {KeyAction::AcknowledgeCard}},
        {"plus", Qt::Key_Plus, Qt::ShiftModifier, kRunning, {KeyAction::AddMinute}},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, kRunning, {KeyAction::TakeMinute}},
        {"media play/pause", Qt::Key_MediaTogglePlayPause, 0, kRunning, {KeyAction::StartStop}},
        {"media play", Qt::Key_MediaPlay, 0, kIdle, {KeyAction::StartStop}},
        {"bell", Qt::Key_B, 0, kRunning, {KeyAction::ToggleBell}},
        {"bell with caps", Qt::Key_B, Qt::ShiftModifier, kRunning, {KeyAction::ToggleBell}},
        {"small clock", Qt::Key_S, 0, kRunning, {KeyAction::ToggleSmallClock}},
        {"swap", Qt::Key_X, 0, kIdle, {KeyAction::SwapClocks}},
        {"presets while idle", Qt::Key_P, 0, kIdle, {KeyAction::OpenPresets}},
        {"no presets during a run", Qt::Key_P, 0, kRunning, {}},
        {"preset 1", Qt::Key_1, 0, kIdle, {KeyAction::ChoosePreset, 1}},
        {"preset 9 on the keypad",
         Qt::Key_9,
         Qt::KeypadModifier,
         kIdle,
         {KeyAction::ChoosePreset, 9}},
        {"no preset during a run", Qt::Key_3, 0, kRunning, {}},
        {"0 is no preset", Qt::Key_0, 0, kIdle, {}},
        {"F11", Qt::Key_F11, 0, kRunning, {KeyAction::ToggleFullScreen}},
        {"F", Qt::Key_F, 0, kIdle, {KeyAction::ToggleFullScreen}},
        {"escape in full screen",
         Qt::Key_Escape,
         0,
         {.specialWindowMode = true},
         {KeyAction::LeaveWindowMode}},
        {"escape in the normal window is left to others", Qt::Key_Escape, 0, kIdle, {}},
        {"ctrl+q", Qt::Key_Q, Qt::ControlModifier, kRunning, {KeyAction::Quit}},
        {"q alone", Qt::Key_Q, 0, kIdle, {}},
        {"ctrl+b is not the bell", Qt::Key_B, Qt::ControlModifier, kIdle, {}},
        {"alt+space is the window manager's", Qt::Key_Space, Qt::AltModifier, kIdle, {}},
        {"ctrl+alt+q", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, kIdle, {}},
        {"question mark", Qt::Key_Question, Qt::ShiftModifier, kIdle, {KeyAction::ShowKeys}},
        {"F1", Qt::Key_F1, 0, kRunning, {KeyAction::ShowKeys}},
        {"menu key", Qt::Key_Menu, 0, kIdle, {KeyAction::ContextMenu}},
        {"any key closes the overlay",
         Qt::Key_Space,
         0,
         {.keysShown = true},
         {KeyAction::CloseKeys}},
        {"even escape",
         Qt::Key_Escape,
         0,
         {.keysShown = true, .specialWindowMode = true},
         {KeyAction::CloseKeys}},
        {"shift alone keeps the overlay",
         Qt::Key_Shift,
         Qt::ShiftModifier,
         {.keysShown = true},
         {}},
        {"an unknown key", Qt::Key_Z, 0, kIdle, {}},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message; the checks below are EXPECTs, so one wrong row does
        // not hide the rest.
        SCOPED_TRACE(c.what);
        // Space gives StartStop both idle and running, so the choice between starting and stopping
        // is left to whoever carries out the command.
        const KeyCommand got = commandForKey(c.key, c.modifiers, c.context);
        EXPECT_EQ(got.action, c.expected.action);
        // Checked for all rows, not just the preset keys, so a number left in another command
        // shows up as well.
        EXPECT_EQ(got.preset, c.expected.preset);
    }
}

}  // namespace
}  // namespace tockwell
