// SPDX-License-Identifier: MIT
#include "main/key_map.h"

#include <QtCore/qnamespace.h>

namespace tockwell {

// Translates one key press into a command from its arguments alone, keeping no state. The checks
// run in order of precedence: lone modifiers are dropped, an open overlay takes whatever key comes
// next, then Ctrl+Q, then the plain keys. An empty command means the key does nothing here.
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
    // This stands before the quit check, so Ctrl+Q with the overlay open only closes it.
    if (context.keysShown) return {KeyAction::CloseKeys};

    // Shift is left out of the mask, since typing a question mark may need it; Ctrl+Shift+Q
    // therefore still quits.
    const unsigned held = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::ControlModifier && key == Qt::Key_Q) return {KeyAction::Quit};
    if (held != 0) return {};

    switch (key) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_PageDown:
        case Qt::Key_MediaPlay:
        case Qt::Key_MediaPause:
        case Qt::Key_MediaTogglePlayPause:
            return {KeyAction::StartStop};
        case Qt::Key_B:
            return {KeyAction::ToggleBell};
        case Qt::Key_S:
            return {KeyAction::ToggleSmallClock};
        case Qt::Key_X:
            return {KeyAction::SwapClocks};
        case Qt::Key_P:
            return context.idle ? KeyCommand{KeyAction::OpenPresets} : KeyCommand{};
        case Qt::Key_F11:
        case Qt::Key_F:
            return {KeyAction::ToggleFullScreen};
        case Qt::Key_Escape:
            return context.specialWindowMode ? KeyCommand{KeyAction::LeaveWindowMode}
                                             : KeyCommand{};
        case Qt::Key_Question:
        case Qt::Key_F1:
            return {KeyAction::ShowKeys};
        case Qt::Key_Menu:
            return {KeyAction::ContextMenu};
        default:
            break;
    }
    // The digit codes are consecutive, so Key_3 minus Key_0 gives preset 3; 0 is not in the range.
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        return context.idle ? KeyCommand{KeyAction::ChoosePreset, key - Qt::Key_0} : KeyCommand{};
    }
    return {};
}

}  // namespace tockwell
