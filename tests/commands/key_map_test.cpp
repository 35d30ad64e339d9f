// SPDX-License-Identifier: MIT
#include "commands/key_map.h"

#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <optional>

namespace tockwell {
namespace {

using commands::Command;
using commands::CommandRequest;
using Request = std::optional<CommandRequest>;

// A request of `command`, with `minutes` for AddMinutes.
Request R(Command command, std::int64_t minutes = 0) {
    // Fields not named here keep their defaults. The minutes take part in the comparison, so a key
    // for another command that set minutes by accident would fail its row.
    return CommandRequest{.command = command, .minutes = minutes};
}
// Preset `number` of the menu.
Request P(int number) { return CommandRequest{.command = Command::ChoosePreset, .number = number}; }

// The fields left out must default to false: with keysShown set, Space would have to give
// CloseKeys instead of StartStop.
constexpr KeyContext kIdle{.idle = true};
constexpr KeyContext kRunning{.idle = false};

// The rows also fix which rule wins when two could apply. With keysShown and specialWindowMode
// both set, Escape gives CloseKeys, not LeaveWindowMode. A bare Shift gives nothing, so pressing
// it on the way to another key does not close the overlay.
TEST(KeyMapTest, KeysInEachContext) {
    const struct {
        const char* what;
        int key;
        // Shift and the keypad flag leave the meaning of a key alone in these rows: Shift+B still
        // rings, and 9 on the keypad is preset 9. Ctrl and Alt do not: Ctrl+B gives nothing,
        // Ctrl+Q quits, and Ctrl+Alt+Q gives nothing again.
        unsigned modifiers;
        // P and the preset digits act only while idle: 1 gives preset 1 then, but 3 gives nothing
        // during a run. Space gives StartStop in both contexts, so the choice between start and
        // stop is not made in the key map.
        KeyContext context;
        // nullopt means that the key stands for no command in this context, as for Z, 0 and, in
        // the normal window, Escape.
        Request expected;
    } cases[] = {
        {"space starts", Qt::Key_Space, 0, kIdle, R(Command::StartStop)},
        {"space stops", Qt::Key_Space, 0, kRunning, R(Command::StartStop)},
        {"return", Qt::Key_Return, 0, kRunning, R(Command::StartStop)},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, kIdle, R(Command::StartStop)},
        {"clicker forward", Qt::Key_PageDown, 0, kRunning, R(Command::StartStop)},
        {"clicker back only acknowledges the card",
         Qt::Key_PageUp,
         0,
         kRunning,
         R(Command::AcknowledgeCard)},
        {"clicker back while idle", Qt::Key_PageUp, 0, kIdle, R(Command::AcknowledgeCard)},
        {"plus", Qt::Key_Plus, Qt::ShiftModifier, kRunning, R(Command::AddMinutes, 1)},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, kRunning, R(Command::AddMinutes, -1)},
        {"media play/pause", Qt::Key_MediaTogglePlayPause, 0, kRunning, R(Command::StartStop)},
        {"media play", Qt::Key_MediaPlay, 0, kIdle, R(Command::StartStop)},
        {"bell", Qt::Key_B, 0, kRunning, R(Command::Bell)},
        {"bell with caps", Qt::Key_B, Qt::ShiftModifier, kRunning, R(Command::Bell)},
        {"small clock", Qt::Key_S, 0, kRunning, R(Command::SmallClock)},
        {"swap", Qt::Key_X, 0, kIdle, R(Command::SwapClocks)},
        {"presets while idle", Qt::Key_P, 0, kIdle, R(Command::OpenPresets)},
        {"no presets during a run", Qt::Key_P, 0, kRunning, std::nullopt},
        {"preset 1", Qt::Key_1, 0, kIdle, P(1)},
        {"preset 9 on the keypad",
         Qt::Key_9,
         Qt::KeypadModifier,
         kIdle,
         P(9)},
        {"no preset during a run", Qt::Key_3, 0, kRunning, std::nullopt},
        {"0 is no preset", Qt::Key_0, 0, kIdle, std::nullopt},
        {"F11", Qt::Key_F11, 0, kRunning, R(Command::FullScreen)},
        {"F", Qt::Key_F, 0, kIdle, R(Command::FullScreen)},
        {"escape in full screen",
         Qt::Key_Escape,
         0,
         {.specialWindowMode = true},
         R(Command::LeaveWindowMode)},
        {"escape in the normal window is left to others", Qt::Key_Escape, 0, kIdle, std::nullopt},
        {"ctrl+q", Qt::Key_Q, Qt::ControlModifier, kRunning, R(Command::Quit)},
        {"q alone", Qt::Key_Q, 0, kIdle, std::nullopt},
        {"ctrl+b is not the bell", Qt::Key_B, Qt::ControlModifier, kIdle, std::nullopt},
        {"alt+space is the window manager's", Qt::Key_Space, Qt::AltModifier, kIdle, std::nullopt},
        {"ctrl+alt+q", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, kIdle, std::nullopt},
        {"question mark", Qt::Key_Question, Qt::ShiftModifier, kIdle, R(Command::ShowKeys)},
        {"F1", Qt::Key_F1, 0, kRunning, R(Command::ShowKeys)},
        {"menu key", Qt::Key_Menu, 0, kIdle, R(Command::ContextMenu)},
        {"any key closes the overlay",
         Qt::Key_Space,
         0,
         {.keysShown = true},
         R(Command::CloseKeys)},
        {"even escape",
         Qt::Key_Escape,
         0,
         {.keysShown = true, .specialWindowMode = true},
         R(Command::CloseKeys)},
        {"shift alone keeps the overlay",
         Qt::Key_Shift,
         Qt::ShiftModifier,
         {.keysShown = true},
         std::nullopt},
        {"an unknown key", Qt::Key_Z, 0, kIdle, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares whole optionals: nullopt equals only nullopt, and two requests must agree in
        // minutes and number as well as in command, so P(1) does not pass for P(9).
        EXPECT_EQ(requestForKey(c.key, c.modifiers, c.context), c.expected);
    }
}

}  // namespace
}  // namespace tockwell
