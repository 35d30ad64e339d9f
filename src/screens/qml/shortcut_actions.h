// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "cues/qt/cue_banner_model.h"
#include "lectern/key_map.h"
#include "screens/qml/home_controller.h"
#include "screens/qml/window_mode_controller.h"

namespace tockwell {

// The keys, the context menu and the start options of the command line, turned into
// the home state's own handlers (start/stop, bell, small clock, swap, preset choice)
// and the window modes. QML hands it every key the main screen gets and declares the
// menu and the keys overlay; what a key does is decided here (commandForKey). The app
// makes it on the home controller and the window modes and hands it to the root.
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
    // The chair's cue card, which Page Up acknowledges and the screens' banner shows;
    // null where no one can send cards (the screens then make no banner).
    Q_PROPERTY(tockwell::cues::CueBannerModel* cues READ cues CONSTANT)

public:
    // `home` and `windowModes` must outlive this object.
    ShortcutActions(HomeController& home, WindowModeController& windowModes,
                    QObject* parent = nullptr);

    bool keysShown() const { return keysShown_; }
    QStringList keyRows() const;
    // From the command line: the preset to select (empty: none), whether to start a
    // run and whether the overtime flash is on for this start (the stored switch stays
    // as it is), applied at once over the stored settings; once.
    void setStart(const QString& presetKey, bool run, bool flash = false);
    bool remoteViewAvailable() const;
    // Before the root is made: the card model of the app's cue board.
    void setCues(cues::CueBannerModel* cues) { cues_ = cues; }
    cues::CueBannerModel* cues() const { return cues_; }

    // A key press on the main screen (Qt::Key, Qt::KeyboardModifiers); true when it
    // did something, so the key goes no further.
    Q_INVOKABLE bool handleKey(int key, int modifiers);
    Q_INVOKABLE void showKeys();
    Q_INVOKABLE void closeKeys();
    Q_INVOKABLE void quit();
    // The context menu's "Remote view...": the app switches the remote view on and
    // shows its links.
    Q_INVOKABLE void openRemoteView() { emit remoteViewRequested(); }

signals:
    void keysShownChanged();
    // The presets drawer should open (the screen's drawer opener decides).
    void openPresetsRequested();
    void contextMenuRequested();
    void remoteViewRequested();
    // The session programme's panel should open (key L).
    void programmeRequested();

private:
    void run(const KeyCommand& command);
    void choosePreset(int number);
    void applyStart();

    HomeController& home_;
    WindowModeController& windowModes_;
    QPointer<cues::CueBannerModel> cues_;
    bool keysShown_ = false;
    QString startPreset_;
    bool startRun_ = false;
    bool startFlash_ = false;
    bool startApplied_ = false;
};

}  // namespace tockwell
