// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <QLibrary>
#include <QPointer>

class QQuickWindow;

namespace lumaret {

class Engine;

// A view of the engine: a QQuickWindow, not shown, that the app fills. Making one
// starts the app in it: the app library is loaded and its entry routine called.
class ViewController {
public:
    // Makes the view (width x height physical pixels) and starts the app. On success
    // the controller owns `engine`; on failure (nullptr, with a diagnostic line) the
    // engine stays with the caller and nothing of the view is left.
    static std::unique_ptr<ViewController> create(int width, int height, Engine* engine);
    // Destroys the window (and with it what the app made as its children), then the
    // engine.
    ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    QQuickWindow* window() const { return window_.get(); }
    Engine& engine() const { return *engine_; }

    // Arranges for the engine's next-frame callback to run after the next frame. A
    // window that is not exposed draws no frame until it is shown, and hosts show
    // the window only from that callback; for such a window the callback runs on
    // the next turn of the event loop, when the view holds the app's first content.
    void requestFrameNotice();

private:
    ViewController() = default;
    bool startApp();

    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<Engine> engine_;
    // The app library stays loaded for the life of the process: Qt keeps the app's
    // QML types and metatypes registered, and objects from it may outlive the view.
    QLibrary appLibrary_;
};

}  // namespace lumaret
