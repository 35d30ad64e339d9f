// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSize>
#include <QTimer>

#include "home_controller.h"
#include "main/window_modes.h"

namespace tockwell {

// Applies the window modes (normal, full screen, the compact always-on-top timer,
// keep on top) to the app's window, remembers the compact timer's place and the
// keep-on-top switch in the settings, and hides the mouse pointer in full screen
// after a while without movement. The logic is WindowModes'; this object only turns
// its looks into window calls.
class WindowModeController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    // Its settings store is read once it is ready, and written on changes.
    Q_PROPERTY(tockwell::HomeController* home READ home WRITE setHome NOTIFY homeChanged)
    // How the window opens: "normal", "full-screen" or "compact" (the command line).
    Q_PROPERTY(QString startMode READ startMode WRITE setStartMode NOTIFY startModeChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY modeChanged)
    Q_PROPERTY(bool compact READ compact NOTIFY modeChanged)
    Q_PROPERTY(bool keepOnTop READ keepOnTop NOTIFY modeChanged)

public:
    // The mouse pointer hides after this long without movement in full screen.
    static constexpr int kPointerHideMs = 3000;

    explicit WindowModeController(QObject* parent = nullptr);
    ~WindowModeController() override;

    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);
    HomeController* home() const { return home_; }
    void setHome(HomeController* home);
    QString startMode() const { return startMode_; }
    void setStartMode(const QString& mode);
    bool fullScreen() const { return modes_.mode() == WindowMode::FullScreen; }
    bool compact() const { return modes_.mode() == WindowMode::Compact; }
    bool keepOnTop() const { return modes_.keepOnTop(); }

    Q_INVOKABLE void toggleFullScreen();
    Q_INVOKABLE void toggleCompact();
    // Back to the normal window; false when it was normal already.
    Q_INVOKABLE bool leave();
    Q_INVOKABLE void toggleKeepOnTop();
    // Hands a drag or a resize of the frameless compact window to the window manager.
    Q_INVOKABLE void startMove();
    Q_INVOKABLE void startResize(Qt::Edges edges);

signals:
    void windowChanged();
    void homeChanged();
    void startModeChanged();
    void modeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const WindowLook& look);
    void loadSettingsOnceReady();
    void applyStartModeOnceShown();
    void storeCompactPlace();
    void followCompactPlace();
    void showPointer();
    WindowRect currentPlace() const;

    QPointer<QQuickWindow> window_;
    QPointer<HomeController> home_;
    QString startMode_ = QStringLiteral("normal");
    WindowModes modes_{false, std::nullopt};
    bool settingsLoaded_ = false;
    bool startModeApplied_ = false;
    // The window's own minimum size, put back when the compact timer ends.
    QSize normalMinimumSize_;
    QTimer pointerTimer_;
    bool pointerHidden_ = false;
};

}  // namespace tockwell
