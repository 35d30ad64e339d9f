// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

#include "main/command_line.h"
#include "platform/audio.h"
#include "platform/qt/qt_error_log.h"
#include "platform/qt/qt_pip.h"
#include "platform/qt/qt_scheduler.h"
#include "platform/settings/settings_store_provider.h"
#include "platform/wake_lock.h"
#include "platform/window_manager.h"

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace tockwell {

class HomeEnvironment;

// The running app in the engine's view: the platform services of the home screen,
// the desktop window manager, the QML engine and the root `Tockwell` item. It is a
// QObject child of the view's window, so it lives exactly as long as the view;
// members go in reverse order: the root item (and with it the home screen) first,
// the services it uses after it.
class TockwellApp : public QObject {
public:
    // `options`: what the command line asks (screen, window mode, preset, start).
    TockwellApp(QQuickWindow* window, QString assetsFolder, CommandLineOptions options = {});
    ~TockwellApp() override;

    // `main`: fonts and style, then (on the desktop) the window manager and the
    // window preparation, then the root item.
    void start();

private:
    void loadFonts();
    void runApp();
    void placeOnChosenScreen();

    QQuickWindow* window_;
    QString assetsFolder_;
    CommandLineOptions options_;

    QtErrorLog errorLog_;
    QtScheduler scheduler_;
    SettingsStoreProvider preferences_;
    std::unique_ptr<AudioService> audio_;
    std::unique_ptr<WakeLock> wakeLock_;
    UnavailablePipService pip_;
    NoSystemChrome systemChrome_;
    std::unique_ptr<WindowManager> windowManager_;
    // The services above as the home screen gets them (null in builds without screens).
    std::unique_ptr<HomeEnvironment> homeEnvironment_;

    std::unique_ptr<QQmlEngine> qmlEngine_;
    std::unique_ptr<QQuickItem> root_;

    // The remote view: made once the home screen exists, gone before it.
    void startRemoteView();
    std::unique_ptr<QObject> remote_;
};

}  // namespace tockwell
