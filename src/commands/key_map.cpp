// SPDX-License-Identifier: MIT
#include "commands/key_map.h"

#include <QtCore/qnamespace.h>

#include <algorithm>

#include "commands/key_table.h"

namespace tockwell {
namespace {

const KeyBinding* bindingForKey(int key, bool ctrl) {
    for (const KeyBinding& binding : kKeyBindings) {
        if (key != 0 && binding.ctrl == ctrl &&
            std::ranges::find(binding.keys, key) != binding.keys.end())
            return &binding;
    }
    return nullptr;
}

}  // namespace

std::optional<commands::CommandRequest> requestForKey(int key, unsigned modifiers,
                                                     const KeyContext& context) {
    using commands::Command;
    using commands::CommandRequest;
    // A lone modifier press is no command; it must not close the overlay either, or
    // Shift+/ (the "?") would close what it just opened.
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
            return std::nullopt;
        default:
            break;
    }
    if (context.keysShown) return CommandRequest{.command = Command::CloseKeys};

    const unsigned held = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Keys with Ctrl or Alt held are not ours, except the rows that ask for Ctrl.
    if (held != 0 && held != Qt::ControlModifier) return std::nullopt;
    const KeyBinding* binding = bindingForKey(key, held == Qt::ControlModifier);
    if (binding == nullptr) return std::nullopt;
    const CommandRequest request{.command = binding->command, .minutes = binding->minutes};
    switch (binding->command) {
        // The drawer and the presets only while idle: during a run the key is not the
        // app's (it goes on to others).
        case Command::OpenPresets:
            if (!context.idle) return std::nullopt;
            return request;
        case Command::ChoosePreset:
            if (!context.idle) return std::nullopt;
            return CommandRequest{.command = Command::ChoosePreset, .number = key - Qt::Key_0};
        // Escape leaves a window mode; in the normal window it is left to others (the
        // drawer closes on it).
        case Command::LeaveWindowMode:
            if (!context.specialWindowMode) return std::nullopt;
            return request;
        default:
            return request;
    }
}

}  // namespace tockwell
