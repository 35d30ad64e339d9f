// SPDX-License-Identifier: MIT
#include "lectern/key_map.h"

#include <QtCore/qnamespace.h>

#include <algorithm>

#include "lectern/key_table.h"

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

KeyCommand commandForKey(int key, unsigned modifiers, const KeyContext& context) {
    // A lone modifier press is no command; it must not close the overlay either, or
    // Shift+/ (the "?") would close what it just opened.
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
            return {};
        default:
            break;
    }
    if (context.keysShown) return {KeyAction::CloseKeys};

    const unsigned held = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Keys with Ctrl or Alt held are not ours, except the rows that ask for Ctrl.
    if (held != 0 && held != Qt::ControlModifier) return {};
    const KeyBinding* binding = bindingForKey(key, held == Qt::ControlModifier);
    if (binding == nullptr) return {};
    switch (binding->action) {
        case KeyAction::OpenPresets:
            return context.idle ? KeyCommand{KeyAction::OpenPresets} : KeyCommand{};
        case KeyAction::ChoosePreset:
            return context.idle ? KeyCommand{KeyAction::ChoosePreset, key - Qt::Key_0}
                                : KeyCommand{};
        case KeyAction::LeaveWindowMode:
            return context.specialWindowMode ? KeyCommand{KeyAction::LeaveWindowMode}
                                             : KeyCommand{};
        default:
            return {binding->action};
    }
}

}  // namespace tockwell
