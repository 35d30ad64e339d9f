// SPDX-License-Identifier: MIT
#pragma once

#include <QtCore/qnamespace.h>

#include <array>
#include <string_view>

#include "base/translatable.h"
#include "commands/command.h"

namespace tockwell {

// One row of the app's keys: the keys (Qt::Key values, unused places 0), whether Ctrl
// is held with them, the command they send, and the row as people read it (the keys
// overlay and the README's table show these texts); for AddMinutes, the minutes added
// (negative: taken).
struct KeyBinding {
    std::array<int, 9> keys{};
    bool ctrl = false;
    commands::Command command = commands::Command::StartStop;
    std::string_view keysText;
    std::string_view label;
    int minutes = 0;
};

// Every key the main screen takes, in the order the keys overlay lists them. The texts
// are the README's English; the overlay shows their translations (context "KeyTable"). The key
// map looks keys up here; when a key does something only in some states (the drawer
// while idle, Escape in a special window mode), the key map decides that.
inline constexpr std::array kKeyBindings{
    KeyBinding{{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_PageDown, Qt::Key_MediaPlay,
                Qt::Key_MediaPause, Qt::Key_MediaTogglePlayPause},
               false,
               commands::Command::StartStop,
               //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "Space, Enter, Page Down, media Play/Pause"),
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "start or stop the run")},
    KeyBinding{{Qt::Key_PageUp},
               false,
               commands::Command::AcknowledgeCard,
               //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "Page Up"),
               TOCKWELL_TRANSLATE_NOOP(
                   "KeyTable", "acknowledge the cue card on screen (the clicker's back button)")},
    KeyBinding{
        {Qt::Key_Plus},
        false,
        commands::Command::AddMinutes,
        //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
        TOCKWELL_TRANSLATE_NOOP("KeyTable", "+"),
        TOCKWELL_TRANSLATE_NOOP("KeyTable", "a minute more for the current phase (during a run)"),
        1},
    KeyBinding{
        {Qt::Key_Minus},
        false,
        commands::Command::AddMinutes,
        //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
        TOCKWELL_TRANSLATE_NOOP("KeyTable", "-"),
        TOCKWELL_TRANSLATE_NOOP("KeyTable", "a minute less for the current phase (during a run)"),
        -1},
    KeyBinding{{Qt::Key_B},
               false,
               commands::Command::Bell,
               //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "B"),
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "reminder bell on or off")},
    KeyBinding{{Qt::Key_S},
               false,
               commands::Command::SmallClock,
               //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "S"),
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "show or hide the small clock")},
    KeyBinding{{Qt::Key_X},
               false,
               commands::Command::SwapClocks,
               //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "X"),
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "swap the large and the small clock")},
    KeyBinding{{Qt::Key_P},
               false,
               commands::Command::OpenPresets,
               //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "P"),
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "open the presets drawer (while idle)")},
    KeyBinding{{Qt::Key_L},
               false,
               commands::Command::OpenProgramme,
               //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "L"),
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "the session programme's panel")},
    KeyBinding{
        {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8,
         Qt::Key_9},
        false,
        commands::Command::ChoosePreset,
        //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
        TOCKWELL_TRANSLATE_NOOP("KeyTable", "1 to 9"),
        TOCKWELL_TRANSLATE_NOOP("KeyTable", "choose preset 1 to 9 of the menu (while idle)")},
    KeyBinding{{Qt::Key_F11, Qt::Key_F},
               false,
               commands::Command::FullScreen,
               //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "F11, F"),
               TOCKWELL_TRANSLATE_NOOP("KeyTable",
                                       "full screen on or off (also: double-click on the clock)")},
    KeyBinding{{Qt::Key_Escape},
               false,
               commands::Command::LeaveWindowMode,
               //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "Escape"),
               TOCKWELL_TRANSLATE_NOOP("KeyTable",
                                       "leave full screen or the compact timer; close the drawer")},
    KeyBinding{{Qt::Key_Menu},
               false,
               commands::Command::ContextMenu,
               //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "Menu key, right click"),
               // The menu shows its own entries (menu_table.h); the row names only the menu.
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "context menu")},
    KeyBinding{{Qt::Key_Q},
               true,
               commands::Command::Quit,
               //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "Ctrl+Q"),
               TOCKWELL_TRANSLATE_NOOP("KeyTable", "quit")},
    KeyBinding{
        {Qt::Key_Question, Qt::Key_F1},
        false,
        commands::Command::ShowKeys,
        //: Keys overlay: the keys as this language names them (German: Leertaste, Strg+Q)
        TOCKWELL_TRANSLATE_NOOP("KeyTable", "?, F1"),
        TOCKWELL_TRANSLATE_NOOP("KeyTable", "show these keys (any key or click closes them)")},
};

}  // namespace tockwell
