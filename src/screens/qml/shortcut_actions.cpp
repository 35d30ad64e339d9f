// SPDX-License-Identifier: MIT
#include "screens/qml/shortcut_actions.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>

#include "lectern/key_table.h"

namespace tockwell {

bool ShortcutActions::remoteViewAvailable() const {
#if defined(TOCKWELL_REMOTE_VIEW_AVAILABLE) && !TOCKWELL_REMOTE_VIEW_AVAILABLE
    return false;
#else
    return true;
#endif
}

ShortcutActions::ShortcutActions(HomeController& home, WindowModeController& windowModes,
                                 QObject* parent)
    : QObject(parent), home_(home), windowModes_(windowModes) {}

void ShortcutActions::setStart(const QString& presetKey, bool run, bool flash) {
    startPreset_ = presetKey;
    startRun_ = run;
    startFlash_ = flash;
    applyStart();
}

QStringList ShortcutActions::keyRows() const {
    QStringList rows;
    for (const KeyBinding& binding : kKeyBindings) {
        rows.append(QString::fromUtf8(binding.keysText));
        // The table's texts read as table cells; the overlay starts each with a capital.
        QString label = QString::fromUtf8(binding.label);
        label[0] = label[0].toUpper();
        rows.append(label);
    }
    return rows;
}

bool ShortcutActions::handleKey(int key, int modifiers) {
    if (!home_.ready()) return false;
    const KeyContext context{
        .idle = home_.idle(),
        .keysShown = keysShown_,
        .specialWindowMode = windowModes_.fullScreen() || windowModes_.compact(),
    };
    const KeyCommand command = commandForKey(key, static_cast<unsigned>(modifiers), context);
    if (command.action == KeyAction::None) return false;
    run(command);
    return true;
}

void ShortcutActions::run(const KeyCommand& command) {
    switch (command.action) {
        case KeyAction::None:
            break;
        case KeyAction::StartStop:
            home_.onPlayButtonPressed();
            break;
        case KeyAction::ToggleBell:
            home_.onBellButtonPressed();
            break;
        case KeyAction::ToggleSmallClock:
            home_.onArrowButtonPressed();
            break;
        case KeyAction::SwapClocks:
            home_.onSecondaryClockPressed();
            break;
        case KeyAction::OpenPresets:
            // The drawer belongs to the full page, not to the compact timer.
            if (!windowModes_.compact()) emit openPresetsRequested();
            break;
        case KeyAction::OpenProgramme:
            if (!windowModes_.compact()) emit programmeRequested();
            break;
        case KeyAction::ChoosePreset:
            choosePreset(command.preset);
            break;
        case KeyAction::ToggleFullScreen:
            windowModes_.toggleFullScreen();
            break;
        case KeyAction::LeaveWindowMode:
            windowModes_.leave();
            break;
        case KeyAction::CloseKeys:
            closeKeys();
            break;
        case KeyAction::ShowKeys:
            showKeys();
            break;
        case KeyAction::ContextMenu:
            if (!windowModes_.compact()) emit contextMenuRequested();
            break;
        case KeyAction::Quit:
            quit();
            break;
        case KeyAction::AcknowledgeCard:
            if (cues_) cues_->acknowledge();
            break;
        case KeyAction::AddMinute:
            home_.onMinutesAdded(1);
            break;
        case KeyAction::TakeMinute:
            home_.onMinutesAdded(-1);
            break;
    }
}

void ShortcutActions::choosePreset(int number) {
    // The menu's last entry is "Custom", which is no preset.
    const QStringList values = home_.dropdownValues();
    if (number < 1 || number > values.size() - 1) return;
    home_.onDropdownValueChanged(values[number - 1]);
}

void ShortcutActions::showKeys() {
    if (keysShown_) return;
    keysShown_ = true;
    emit keysShownChanged();
}

void ShortcutActions::closeKeys() {
    if (!keysShown_) return;
    keysShown_ = false;
    emit keysShownChanged();
}

void ShortcutActions::quit() {
    // The same orderly end as closing the window: the event loop ends, the home
    // screen is disposed and the display inhibit is released. A request, posted to the
    // application: where Qt runs the loop it ends it; where a host runs its own loop
    // (Windows), QCoreApplication::quit() would do nothing, and the engine hands the
    // request to the host, which closes its window.
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}

// The core read its settings before this object was made: the start options apply at
// once, over the stored selection.
void ShortcutActions::applyStart() {
    if (startApplied_) return;
    startApplied_ = true;
    if (!startPreset_.isEmpty()) {
        const QStringList values = home_.dropdownValues();
        if (values.indexOf(startPreset_) >= 0 && values.indexOf(startPreset_) < values.size() - 1) {
            home_.onDropdownValueChanged(startPreset_);
        } else {
            std::fprintf(stderr, "tockwell: no preset '%s'; the stored selection stays\n",
                         startPreset_.toLocal8Bit().constData());
        }
    }
    // Set for this run only: the stored switch is not written.
    if (startFlash_) home_.homeState().flashOvertimeThisRun();
    if (startRun_ && home_.idle()) home_.onPlayButtonPressed();
}

}  // namespace tockwell
