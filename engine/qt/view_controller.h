// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <QLibrary>
#include <QPointer>

class QQuickWindow;
class QWindow;

namespace lumaret {

class Engine;
class ViewHolder;

// A view of the engine: a QQuickWindow that the app fills. Making one starts the app in
// it: the app library is loaded and its entry routine called.
//
// Off Windows the window is a top-level window that the app's entry shows when it is
// prepared. On Windows it is what the host makes the content of its own window: a
// visible, frameless child window (WS_CHILD) from the start, parented to a message-only
// window until the host moves it into its client area with SetParent; the host's window
// stays hidden until the first frame.
class ViewController {
public:
    // Makes the view (width x height physical pixels) and starts the app. On success
    // the controller owns `engine`; on failure (nullptr) the engine stays with the
    // caller and keeps the reason (Engine::lastError), and nothing of the view is left.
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
    ViewController();
#if defined(_WIN32)
    // False, with the reason kept in `engine`, when the view cannot be made a child.
    bool makeChildOfHolder(Engine& engine);
    void followNativeParent();
#endif

    std::unique_ptr<QQuickWindow> window_;
#if defined(_WIN32)
    // The view's parent until the host adopts it, and the foreign window that stands for
    // the view's current native parent in Qt (a QObject parent of window_, so it goes
    // after it).
    std::unique_ptr<ViewHolder> holder_;
    std::unique_ptr<QWindow> nativeParent_;
#endif
    std::unique_ptr<Engine> engine_;
    // The app library stays loaded for the life of the process: Qt keeps the app's
    // QML types and metatypes registered, and objects from it may outlive the view.
    QLibrary appLibrary_;
};

}  // namespace lumaret
