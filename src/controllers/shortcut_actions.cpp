// SPDX-License-Identifier: MIT
#include "controllers/shortcut_actions.h"

#include <QCoreApplication>
#include <QEvent>

#include "commands/command_rules.h"
#include "commands/key_table.h"
#include "commands/menu_table.h"
#include "identity/tockwell_identity.h"

namespace tockwell {

namespace {

// A text the tables mark with TOCKWELL_TRANSLATE_NOOP(context, ...), as the screen shows
// it. The tables' literals end in a NUL, which translate() needs.
QString translated(const char* context, std::string_view text) {
    return QCoreApplication::translate(context, text.data());
}

}  // namespace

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
        rows.append(translated("KeyTable", binding.keysText));
        // The table's texts read as table cells; the overlay starts each with a capital.
        QString label = translated("KeyTable", binding.label);
        label[0] = label[0].toUpper();
        rows.append(label);
    }
    return rows;
}

QVariantList ShortcutActions::menuEntries() const {
    QVariantList entries;
    for (const commands::MenuEntry& entry : commands::kMenuEntries) {
        const std::string_view name = commands::ruleOf(entry.command).name;
        entries.append(QVariantMap{
            {QStringLiteral("objectName"),
             QString::fromUtf8(entry.objectName.data(),
                               static_cast<qsizetype>(entry.objectName.size()))},
            {QStringLiteral("text"), translated("TockwellContextMenu", entry.text)},
            {QStringLiteral("command"),
             QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))},
            {QStringLiteral("place"), entry.place == commands::MenuPlace::Programme
                                          ? QStringLiteral("programme")
                                          : QStringLiteral("menu")},
        });
    }
    return entries;
}

QString ShortcutActions::programmeMenuTitle() const {
    return translated("TockwellContextMenu", commands::kProgrammeMenuTitle);
}

bool ShortcutActions::handleKey(int key, int modifiers) {
    if (!home_.ready()) return false;
    const KeyContext context{
        .idle = home_.idle(),
        .keysShown = keysShown_,
        .specialWindowMode = windowModes_.fullScreen() || windowModes_.compact(),
    };
    const std::optional<commands::CommandRequest> request =
        requestForKey(key, static_cast<unsigned>(modifiers), context);
    if (!request) return false;
    // A refusal changes nothing on screen, and says nothing: a key pressed at the wrong
    // moment is no fault.
    if (commands_ != nullptr) commands_->dispatch(*request, commands::Sender::Screen);
    return true;
}

bool ShortcutActions::run(const QString& command, int amount) {
    const std::optional<commands::Command> named = commands::commandNamed(command.toStdString());
    if (!named || commands_ == nullptr) return false;
    const commands::CommandRequest request{
        .command = *named,
        .minutes = *named == commands::Command::AddMinutes ? amount : 0,
        .number = *named == commands::Command::ChoosePreset ? amount : 0,
    };
    return commands_->dispatch(request, commands::Sender::Screen).done();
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
            identity::writeMessageLine("no preset '" + startPreset_.toLocal8Bit().toStdString() +
                                       "'; the stored selection stays");
        }
    }
    // Set for this run only: the stored switch is not written.
    if (startFlash_) home_.homeState().flashOvertimeThisRun();
    if (startRun_ && home_.idle()) home_.onPlayButtonPressed();
}

}  // namespace tockwell
