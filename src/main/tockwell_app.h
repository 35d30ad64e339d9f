// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/qt/qt_audio.h"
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

// The running app in the engine's view: the platform services of the home screen,
// the desktop window manager, the QML engine and the root `Tockwell` item. It is a
// QObject child of the view's window, so it lives exactly as long as the view;
// members go in reverse order: the root item (and with it the home screen) first,
// the services it uses after it.
class TockwellApp : public QObject {
public:
    TockwellApp(QQuickWindow* window, QString assetsFolder);
    ~TockwellApp() override;

    // `main`: fonts and style, then (on the desktop) the window manager and the
    // window preparation, then the root item.
    void start();
    // The arguments the host passed, without the program name (remote view wiring).
    void setArguments(QStringList arguments) { arguments_ = std::move(arguments); }

private:
    void loadFonts();
    void runApp();

    QQuickWindow* window_;
    QString assetsFolder_;

    QtErrorLog errorLog_;
    QtScheduler scheduler_;
    SettingsStoreProvider preferences_;
    QtAudioService audio_;
    std::unique_ptr<WakeLock> wakeLock_;
    UnavailablePipService pip_;
    NoSystemChrome systemChrome_;
    std::unique_ptr<WindowManager> windowManager_;

    std::unique_ptr<QQmlEngine> qmlEngine_;
    std::unique_ptr<QQuickItem> root_;

    // Remote view wiring: made once the home screen exists, gone before it.
    void startRemoteView();
    QStringList arguments_;
    std::unique_ptr<QObject> remote_;
};

}  // namespace tockwell
