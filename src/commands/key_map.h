// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "commands/command.h"

namespace tockwell {

// What the app is doing when a key arrives.
struct KeyContext {
    bool idle = true;
    // The keys overlay is shown: any key closes it, and does nothing else.
    bool keysShown = false;
    // Full screen or the compact timer.
    bool specialWindowMode = false;
};

// The keyboard and presentation-clicker map: the request a key (a Qt::Key value) with
// its modifiers (Qt::KeyboardModifiers bits) sends in the given context, or nothing
// when the key is not the app's there (it then goes on to others). Keys with Ctrl or Alt
// held are not taken, except Ctrl+Q; Shift and the keypad are ignored, so "?" and a
// keypad digit work on every layout. Page Up only acknowledges a cue card: clickers
// send it for "back", which must never stop a run.
std::optional<commands::CommandRequest> requestForKey(int key, unsigned modifiers,
                                                     const KeyContext& context);

}  // namespace tockwell
