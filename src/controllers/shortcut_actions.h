// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "commands/command_dispatcher.h"
#include "commands/key_map.h"
#include "cues/qt/cue_banner_model.h"
#include "controllers/home_controller.h"
#include "controllers/window_mode_controller.h"

namespace tockwell {

// The screen's way in to the commands: QML hands it every key the main screen gets
// (the key map turns it into a request) and every button and menu entry that sends a
// command (run), and it hands them to the app's dispatcher as the screen's. It also
// keeps the keys overlay's switch and applies the start options of the command line.
// The app makes it on the home controller and the window modes and hands it to the
// root; the command handlers' wiring gives it the dispatcher.
class ShortcutActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the key actions and hands them to the root")

    // The keys overlay is shown.
    Q_PROPERTY(bool keysShown READ keysShown NOTIFY keysShownChanged)
    // The overlay's rows (the key table's): keys, then what they do, alternately.
    Q_PROPERTY(QStringList keyRows READ keyRows CONSTANT)
    // False in builds without the remote view's server libraries; the menu entry says so.
    Q_PROPERTY(bool remoteViewAvailable READ remoteViewAvailable CONSTANT)
    // The context menu's entries as kMenuEntries lists them, for the screen test that
    // holds the QML menu against them: maps of objectName, text, command (its wire
    // name) and place ("menu" or "programme"); and the programme submenu's title.
    Q_PROPERTY(QVariantList menuEntries READ menuEntries CONSTANT)
    Q_PROPERTY(QString programmeMenuTitle READ programmeMenuTitle CONSTANT)
    // The chair's cue card, which Page Up acknowledges and the screens' banner shows;
    // null where no one can send cards (the screens then make no banner).
    Q_PROPERTY(tockwell::cues::CueBannerModel* cues READ cues CONSTANT)

public:
    // `home` and `windowModes` must outlive this object.
    ShortcutActions(HomeController& home, WindowModeController& windowModes,
                    QObject* parent = nullptr);

    bool keysShown() const { return keysShown_; }
    QStringList keyRows() const;
    QVariantList menuEntries() const;
    QString programmeMenuTitle() const;
    // From the command line: the preset to select (empty: none), whether to start a
    // run and whether the overtime flash is on for this start (the stored switch stays
    // as it is), applied at once over the stored settings; once.
    void setStart(const QString& presetKey, bool run, bool flash = false);
    bool remoteViewAvailable() const;
    // The dispatcher that carries out its requests; null: none, every request is
    // dropped. Must outlive this object's use of it.
    void setCommands(commands::CommandDispatcher* commands) { commands_ = commands; }
    // Before the root is made: the card model of the app's cue board.
    void setCues(cues::CueBannerModel* cues) { cues_ = cues; }
    cues::CueBannerModel* cues() const { return cues_; }

    // A key press on the main screen (Qt::Key, Qt::KeyboardModifiers); true when the
    // key is the app's, so it goes no further (also when the command is refused: a
    // refused key changes nothing on screen).
    Q_INVOKABLE bool handleKey(int key, int modifiers);
    // A button or menu entry of the screen: the command of that wire name (see
    // kCommandRules), with its number (ChoosePreset) or minutes (AddMinutes); true
    // when it was done.
    Q_INVOKABLE bool run(const QString& command, int amount = 0);
    // The keys overlay's switch and the app's end: the handlers of ShowKeys, CloseKeys
    // and Quit.
    void showKeys();
    void closeKeys();
    void quit();

signals:
    void keysShownChanged();
    // The presets drawer should open (the screen's drawer opener decides).
    void openPresetsRequested();
    void contextMenuRequested();

private:
    void applyStart();

    HomeController& home_;
    WindowModeController& windowModes_;
    commands::CommandDispatcher* commands_ = nullptr;
    QPointer<cues::CueBannerModel> cues_;
    bool keysShown_ = false;
    QString startPreset_;
    bool startRun_ = false;
    bool startFlash_ = false;
    bool startApplied_ = false;
};

}  // namespace tockwell
