// SPDX-License-Identifier: MIT
#pragma once

#include "lectern/key_action.h"

namespace tockwell {

struct KeyCommand {
    KeyAction action = KeyAction::None;
    // 1 to 9 for ChoosePreset.
    int preset = 0;
    friend bool operator==(const KeyCommand&, const KeyCommand&) = default;
};

// What the app is doing when a key arrives.
struct KeyContext {
    bool idle = true;
    // The keys overlay is shown: any key closes it, and does nothing else.
    bool keysShown = false;
    // Full screen or the compact timer.
    bool specialWindowMode = false;
};

// The keyboard and presentation-clicker map: a key (a Qt::Key value) with its
// modifiers (Qt::KeyboardModifiers bits) in the given context. Keys with Ctrl or Alt
// held are not taken, except Ctrl+Q; Shift and the keypad are ignored, so "?" and a
// keypad digit work on every layout. Page Up only acknowledges a cue card: clickers
// send it for "back", which must never stop a run.
KeyCommand commandForKey(int key, unsigned modifiers, const KeyContext& context);

}  // namespace tockwell
