// SPDX-License-Identifier: MIT
#include "main/shortcut_actions.h"

#include <QCoreApplication>
#include <cstdio>

#include "home_controller.h"
#include "main/window_mode_controller.h"

namespace tockwell {

// Turns key presses and start options into calls on the home controller and the window modes. A
// key goes through handleKey, which gathers the current state, lets commandForKey decide and
// passes the result to run. The start options wait in fields until a ready home is there; the
// setters that may complete the set call applyStartOnceReady, which acts a single time. Opening
// the presets or the menu is only signalled, for the screen to carry out.
bool ShortcutActions::remoteViewAvailable() const {
#if defined(TOCKWELL_REMOTE_VIEW_AVAILABLE) && !TOCKWELL_REMOTE_VIEW_AVAILABLE
    return false;
#else
    return true;
#endif
}

ShortcutActions::ShortcutActions(QObject* parent) : QObject(parent) {}

void ShortcutActions::setHome(HomeController* home) {
    if (home_ == home) return;
    // Without this the former home's changes would still call applyStartOnceReady.
    if (home_) disconnect(home_, nullptr, this, nullptr);
    home_ = home;
    if (home_)
        connect(home_, &HomeController::changed, this, &ShortcutActions::applyStartOnceReady);
    emit homeChanged();
    // The home may be ready already and emit no further change, so readiness is checked here too.
    // Options set after this has gone through with a ready home have no effect.
    applyStartOnceReady();
}

void ShortcutActions::setWindowModes(WindowModeController* windowModes) {
    if (windowModes_ == windowModes) return;
    windowModes_ = windowModes;
    emit windowModesChanged();
}

void ShortcutActions::setStartPreset(const QString& key) {
    if (startPreset_ == key) return;
    startPreset_ = key;
    emit startChanged();
    applyStartOnceReady();
}

void ShortcutActions::setStartRun(bool start) {
    if (startRun_ == start) return;
    startRun_ = start;
    emit startChanged();
    applyStartOnceReady();
}

// A fixed list that commandForKey does not consult: a changed key needs its pair of entries edited
// here as well.
QStringList ShortcutActions::keyRows() const {
    return {
        tr("Space, Enter, Page Down"),
        tr("Start or stop the run"),
        tr("B"),
        tr("Reminder bell on or off"),
        tr("S"),
        tr("Show or hide the small clock"),
        tr("X"),
        tr("Swap the large and the small clock"),
        tr("P"),
        tr("Presets (while idle)"),
        tr("1 to 9"),
        tr("Choose a preset (while idle)"),
        tr("F11, F"),
        tr("Full screen on or off"),
        tr("Escape"),
        tr("Leave full screen or the compact timer"),
        tr("Menu, right click"),
        tr("Full screen, compact timer, keep on top"),
        tr("Ctrl+Q"),
        tr("Quit"),
        tr("?, F1"),
        tr("These keys"),
    };
}

bool ShortcutActions::handleKey(int key, int modifiers) {
    if (!home_ || !home_->ready()) return false;
    const KeyContext context{
        .idle = home_->idle(),
        .keysShown = keysShown_,
        .specialWindowMode =
            windowModes_ && (windowModes_->fullScreen() || windowModes_->compact()),
    };
    const KeyCommand command = commandForKey(key, static_cast<unsigned>(modifiers), context);
    if (command.action == KeyAction::None) return false;
    run(command);
    return true;
}

// Uses home_ unchecked, so a caller must first make sure it is set, as handleKey does.
void ShortcutActions::run(const KeyCommand& command) {
    switch (command.action) {
        case KeyAction::None:
            break;
        case KeyAction::StartStop:
            home_->onPlayButtonPressed();
            break;
        case KeyAction::ToggleBell:
            home_->onBellButtonPressed();
            break;
        case KeyAction::ToggleSmallClock:
            home_->onArrowButtonPressed();
            break;
        case KeyAction::SwapClocks:
            home_->onSecondaryClockPressed();
            break;
        case KeyAction::OpenPresets:
            // The drawer belongs to the full page, not to the compact timer.
            if (!windowModes_ || !windowModes_->compact()) emit openPresetsRequested();
            break;
        case KeyAction::ChoosePreset:
            choosePreset(command.preset);
            break;
        case KeyAction::ToggleFullScreen:
            if (windowModes_) windowModes_->toggleFullScreen();
            break;
        case KeyAction::LeaveWindowMode:
            if (windowModes_) windowModes_->leave();
            break;
        case KeyAction::CloseKeys:
            closeKeys();
            break;
        case KeyAction::ShowKeys:
            showKeys();
            break;
        case KeyAction::ContextMenu:
            if (!windowModes_ || !windowModes_->compact()) emit contextMenuRequested();
            break;
        case KeyAction::Quit:
            quit();
            break;
    }
}

void ShortcutActions::choosePreset(int number) {
    // The menu's last entry is "Custom", which is no preset.
    const QStringList values = home_->dropdownValues();
    // With four entries, 1 to 3 pass and 3 picks values[2]; 4 would be Custom. An empty list makes
    // the upper bound -1, so every number is turned away.
    if (number < 1 || number > values.size() - 1) return;
    home_->onDropdownValueChanged(values[number - 1]);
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
    // screen is disposed and the display inhibit is released.
    QCoreApplication::quit();
}

void ShortcutActions::applyStartOnceReady() {
    if (startApplied_ || !home_ || !home_->ready()) return;
    // Set before the handlers below run: if one of them makes the home emit changed, this method
    // is entered again and must return at once.
    startApplied_ = true;
    if (!startPreset_.isEmpty()) {
        const QStringList values = home_->dropdownValues();
        // indexOf gives -1 for an unknown key, and the last entry, Custom, is refused as in
        // choosePreset.
        if (values.indexOf(startPreset_) >= 0 && values.indexOf(startPreset_) < values.size() - 1) {
            home_->onDropdownValueChanged(startPreset_);
        } else {
            std::fprintf(stderr, "tockwell: no preset '%s'; the stored selection stays\n",
                         startPreset_.toLocal8Bit().constData());
        }
    }
    // Comes after the preset so that the run starts with it. The button also stops a run, hence
    // the idle check.
    if (startRun_ && home_->idle()) home_->onPlayButtonPressed();
}

}  // namespace tockwell
