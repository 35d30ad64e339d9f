// SPDX-License-Identifier: MIT
#include "main/window_preparation.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tockwell {
namespace {

// The preparation's steps, chained through the window manager's answers. Each
// answer holds the chain alive; when the window manager drops an answer (it was
// destroyed), the chain ends quietly.
class WindowPreparation : public std::enable_shared_from_this<WindowPreparation> {
public:
    WindowPreparation(WindowManager& windowManager, ErrorLog& errorLog,
                      std::function<double()> devicePixelRatio)
        : windowManager_(windowManager),
          errorLog_(errorLog),
          devicePixelRatio_(std::move(devicePixelRatio)) {}

    void run() {
        windowManager_.waitUntilReadyToShow(
            then("waiting until the window can be shown", [this] { leaveFullScreen(); }));
    }

private:
    void leaveFullScreen() {
        windowManager_.isFullScreen(ifSo(
            "asking whether the window is full-screen",
            [this](Completion next) { windowManager_.setFullScreen(false, std::move(next)); },
            "leaving full-screen", [this] { unmaximize(); }));
    }

    void unmaximize() {
        windowManager_.isMaximized(ifSo(
            "asking whether the window is maximised",
            [this](Completion next) { windowManager_.unmaximize(std::move(next)); },
            "unmaximising the window", [this] { restore(); }));
    }

    void restore() {
        windowManager_.isMinimized(ifSo(
            "asking whether the window is minimised",
            [this](Completion next) { windowManager_.restore(std::move(next)); },
            "restoring the window", [this] { setMinimumSize(); }));
    }

    void setMinimumSize() {
        windowManager_.setMinimumSize(kMinimumWindowWidth, kMinimumWindowHeight,
                                      devicePixelRatio_(),
                                      then("setting the minimum size", [this] { setTitle(); }));
    }

    void setTitle() {
        windowManager_.setTitle(kWindowTitle, then("setting the title", [this] { show(); }));
    }

    // Showing restores a window that was minimised meanwhile, then shows it activated
    // and focuses it. Nothing follows the focus request.
    void show() {
        windowManager_.isMinimized(ifSo(
            "asking whether the window is minimised",
            [this](Completion next) { windowManager_.restore(std::move(next)); },
            "restoring the window",
            [this] {
                windowManager_.show(then("showing the window", [this] {
                    windowManager_.focus(then("focusing the window", [] {}));
                }));
            }));
    }

    // An answer that reports a failure of `step` and stops, or goes on with `next`.
    Completion then(std::string step, std::function<void()> next) {
        return [self = shared_from_this(), step = std::move(step),
                next = std::move(next)](const std::optional<std::string>& error) {
            if (error) {
                self->reportFailure(step, *error);
                return;
            }
            next();
        };
    }

    // An answer to the question `question`: when the answer is yes, runs `action`
    // (described by `actionStep`) and goes on with `next` once it has answered; when
    // no, goes on with `next` at once.
    BoolReply ifSo(std::string question, std::function<void(Completion)> action,
                   std::string actionStep, std::function<void()> next) {
        return [self = shared_from_this(), question = std::move(question),
                action = std::move(action), actionStep = std::move(actionStep),
                next = std::move(next)](bool answer, const std::optional<std::string>& error) {
            if (error) {
                self->reportFailure(question, *error);
                return;
            }
            if (answer) {
                action(self->then(actionStep, next));
            } else {
                next();
            }
        };
    }

    void reportFailure(const std::string& step, const std::string& error) {
        errorLog_.report("Window preparation stopped while " + step + ": " + error);
    }

    WindowManager& windowManager_;
    ErrorLog& errorLog_;
    std::function<double()> devicePixelRatio_;
};

}  // namespace

void startWindowPreparation(WindowManager& windowManager, ErrorLog& errorLog,
                            std::function<double()> devicePixelRatio) {
    std::make_shared<WindowPreparation>(windowManager, errorLog, std::move(devicePixelRatio))
        ->run();
}

void startApp(OperatingSystem os, WindowManager* windowManager, ErrorLog& errorLog,
              std::function<double()> devicePixelRatio, std::function<void()> runApp) {
    if (!isDesktop(os) || windowManager == nullptr) {
        runApp();
        return;
    }
    windowManager->ensureInitialized(
        [windowManager, &errorLog, devicePixelRatio = std::move(devicePixelRatio),
         runApp = std::move(runApp)](const std::optional<std::string>& error) {
            if (error) errorLog.report("The window manager cannot be initialised: " + *error);
            startWindowPreparation(*windowManager, errorLog, devicePixelRatio);
            runApp();
        });
}

}  // namespace tockwell
