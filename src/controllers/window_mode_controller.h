// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSize>
#include <QTimer>

#include "commands/window_modes.h"
#include "controllers/home_controller.h"

namespace tockwell {

// Applies the window modes (normal, full screen, the compact always-on-top timer,
// keep on top) to the app's window, remembers the compact timer's place and the
// keep-on-top switch in the settings, and hides the mouse pointer in full screen
// after a while without movement. The logic is WindowModes'; this object only turns
// its looks into window calls. Its settings are the home state's (read when it is
// made, written back through it). The app makes it and hands it to the root.
class WindowModeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the window modes and hands them to the root")

    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY modeChanged)
    Q_PROPERTY(bool compact READ compact NOTIFY modeChanged)
    Q_PROPERTY(bool keepOnTop READ keepOnTop NOTIFY modeChanged)

public:
    // The mouse pointer hides after this long without movement in full screen.
    static constexpr int kPointerHideMs = 3000;

    // `home` must outlive this object.
    explicit WindowModeController(HomeController& home, QObject* parent = nullptr);
    ~WindowModeController() override;

    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);
    // How the window opens (the command line): applied once the window is shown.
    void setStartMode(WindowMode mode);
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
    void modeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const WindowLook& look);
    void loadSettings();
    void applyStartModeOnceShown();
    void storeCompactPlace();
    void followCompactPlace();
    void showPointer();
    WindowRect currentPlace() const;

    QPointer<QQuickWindow> window_;
    HomeController& home_;
    WindowMode startMode_ = WindowMode::Normal;
    WindowModes modes_{false, std::nullopt};
    bool startModeApplied_ = false;
    // The window's own minimum size, put back when the compact timer ends.
    QSize normalMinimumSize_;
    QTimer pointerTimer_;
    bool pointerHidden_ = false;
};

}  // namespace tockwell
