// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

#include "platform/window_manager.h"

class QWindow;

namespace tockwell {

// The window manager on the app's own top-level QWindow (Linux, macOS: the runner's
// view is the top-level window). Every answer comes on the event loop, never inside
// the call; answers still queued when the manager is destroyed are dropped, and every
// request made after the window is gone fails.
class QtWindowManager : public WindowManager {
public:
    explicit QtWindowManager(QWindow* window) : window_(window) {}

    void ensureInitialized(Completion done) override;
    void waitUntilReadyToShow(Completion done) override;
    void isFullScreen(BoolReply reply) override;
    void setFullScreen(bool fullScreen, Completion done) override;
    void isMaximized(BoolReply reply) override;
    void unmaximize(Completion done) override;
    void isMinimized(BoolReply reply) override;
    void restore(Completion done) override;
    void setMinimumSize(double width, double height, double devicePixelRatio,
                        Completion done) override;
    void setTitle(std::string_view title, Completion done) override;
    void show(Completion done) override;
    void focus(Completion done) override;

private:
    // Runs `action` on the window on the next turn of the event loop and answers with
    // its result (nullopt for success, or an error text).
    void later(Completion done, std::function<std::optional<std::string>(QWindow&)> action);
    void ask(BoolReply reply, Qt::WindowState state);
    void clearState(Qt::WindowState state, Completion done);

    QPointer<QWindow> window_;
    QObject context_;
};

}  // namespace tockwell
