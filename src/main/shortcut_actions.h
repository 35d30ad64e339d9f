// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "home_controller.h"
#include "main/key_map.h"
#include "main/window_mode_controller.h"

namespace tockwell {

// The keys, the context menu and the start options of the command line, turned into
// the home state's own handlers (start/stop, bell, small clock, swap, preset choice)
// and the window modes. QML hands it every key the main screen gets and declares the
// menu and the keys overlay; what a key does is decided here (commandForKey).
class ShortcutActions : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(tockwell::HomeController* home READ home WRITE setHome NOTIFY homeChanged)
    Q_PROPERTY(tockwell::WindowModeController* windowModes READ windowModes WRITE setWindowModes
                   NOTIFY windowModesChanged)
    // The keys overlay is shown.
    Q_PROPERTY(bool keysShown READ keysShown NOTIFY keysShownChanged)
    // The overlay's rows: key, then what it does, alternately.
    Q_PROPERTY(QStringList keyRows READ keyRows CONSTANT)
    // From the command line: the preset to select and whether to start a run, applied
    // once the settings are.
    Q_PROPERTY(QString startPreset READ startPreset WRITE setStartPreset NOTIFY startChanged)
    Q_PROPERTY(bool startRun READ startRun WRITE setStartRun NOTIFY startChanged)
    // False in builds without the remote view's server libraries; the menu entry says so.
    Q_PROPERTY(bool remoteViewAvailable READ remoteViewAvailable CONSTANT)

public:
    explicit ShortcutActions(QObject* parent = nullptr);

    HomeController* home() const { return home_; }
    void setHome(HomeController* home);
    WindowModeController* windowModes() const { return windowModes_; }
    void setWindowModes(WindowModeController* windowModes);
    bool keysShown() const { return keysShown_; }
    QStringList keyRows() const;
    QString startPreset() const { return startPreset_; }
    void setStartPreset(const QString& key);
    bool startRun() const { return startRun_; }
    void setStartRun(bool start);
    bool remoteViewAvailable() const;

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
    void homeChanged();
    void windowModesChanged();
    void keysShownChanged();
    void startChanged();
    // The presets drawer should open (the screen's drawer opener decides).
    void openPresetsRequested();
    void contextMenuRequested();
    void remoteViewRequested();

private:
    void run(const KeyCommand& command);
    void choosePreset(int number);
    void applyStartOnceReady();

    QPointer<HomeController> home_;
    QPointer<WindowModeController> windowModes_;
    bool keysShown_ = false;
    QString startPreset_;
    bool startRun_ = false;
    bool startApplied_ = false;
};

}  // namespace tockwell
