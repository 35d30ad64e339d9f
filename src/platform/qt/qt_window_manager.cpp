// SPDX-License-Identifier: MIT
#include "platform/qt/qt_window_manager.h"

#include <cmath>

#include <QMetaObject>
#include <QString>
#include <QWindow>

namespace tockwell {

void QtWindowManager::later(Completion done,
                            std::function<std::optional<std::string>(QWindow&)> action) {
    QMetaObject::invokeMethod(
        &context_,
        [this, done = std::move(done), action = std::move(action)] {
            std::optional<std::string> error;
            if (window_.isNull()) {
                error = "the window is gone";
            } else {
                error = action(*window_);
            }
            if (done) done(error);
        },
        Qt::QueuedConnection);
}

void QtWindowManager::ask(BoolReply reply, Qt::WindowState state) {
    QMetaObject::invokeMethod(
        &context_,
        [this, reply = std::move(reply), state] {
            if (window_.isNull()) {
                reply(false, "the window is gone");
            } else {
                reply(window_->windowStates().testFlag(state), std::nullopt);
            }
        },
        Qt::QueuedConnection);
}

void QtWindowManager::clearState(Qt::WindowState state, Completion done) {
    later(std::move(done), [state](QWindow& window) -> std::optional<std::string> {
        window.setWindowStates(window.windowStates() & ~state);
        return std::nullopt;
    });
}

void QtWindowManager::ensureInitialized(Completion done) {
    // A QWindow needs no set-up beyond existing.
    later(std::move(done), [](QWindow&) -> std::optional<std::string> { return std::nullopt; });
}

void QtWindowManager::waitUntilReadyToShow(Completion done) {
    // Ready once the platform window exists: states, limits and the title then reach
    // the system before the window is first mapped.
    later(std::move(done), [](QWindow& window) -> std::optional<std::string> {
        window.create();
        if (window.handle() == nullptr) return "the platform window cannot be created";
        return std::nullopt;
    });
}

void QtWindowManager::isFullScreen(BoolReply reply) {
    ask(std::move(reply), Qt::WindowFullScreen);
}

void QtWindowManager::setFullScreen(bool fullScreen, Completion done) {
    if (!fullScreen) {
        clearState(Qt::WindowFullScreen, std::move(done));
        return;
    }
    later(std::move(done), [](QWindow& window) -> std::optional<std::string> {
        window.setWindowStates(window.windowStates() | Qt::WindowFullScreen);
        return std::nullopt;
    });
}

void QtWindowManager::isMaximized(BoolReply reply) {
    ask(std::move(reply), Qt::WindowMaximized);
}

void QtWindowManager::unmaximize(Completion done) {
    clearState(Qt::WindowMaximized, std::move(done));
}

void QtWindowManager::isMinimized(BoolReply reply) {
    ask(std::move(reply), Qt::WindowMinimized);
}

void QtWindowManager::restore(Completion done) {
    clearState(Qt::WindowMinimized, std::move(done));
}

void QtWindowManager::setMinimumSize(double width, double height, double devicePixelRatio,
                                     Completion done) {
    later(std::move(done),
          [width, height, devicePixelRatio](QWindow& window) -> std::optional<std::string> {
              if (!(width > 0 && height > 0 && devicePixelRatio > 0)) {
                  return "invalid minimum size " + std::to_string(width) + " x " +
                         std::to_string(height) + " at ratio " + std::to_string(devicePixelRatio);
              }
              // The limit in physical pixels is size x ratio; Qt takes window sizes in
              // its own logical pixels, so that is divided by the window's ratio. (For
              // the app's own view both ratios are the same number.)
              const double toWindow = devicePixelRatio / window.devicePixelRatio();
              window.setMinimumSize(
                  QSize(int(std::ceil(width * toWindow)), int(std::ceil(height * toWindow))));
              return std::nullopt;
          });
}

void QtWindowManager::setTitle(std::string_view title, Completion done) {
    later(std::move(done),
          [title = QString::fromUtf8(title.data(), qsizetype(title.size()))](
              QWindow& window) -> std::optional<std::string> {
              window.setTitle(title);
              return std::nullopt;
          });
}

void QtWindowManager::show(Completion done) {
    later(std::move(done), [](QWindow& window) -> std::optional<std::string> {
        window.setVisible(true);
        window.raise();
        window.requestActivate();
        return std::nullopt;
    });
}

void QtWindowManager::focus(Completion done) {
    later(std::move(done), [](QWindow& window) -> std::optional<std::string> {
        // The window gets the keyboard focus by becoming the active window; inside
        // it, Qt Quick hands the focus to the item that asked for it.
        window.requestActivate();
        return std::nullopt;
    });
}

}  // namespace tockwell
