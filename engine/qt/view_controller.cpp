// SPDX-License-Identifier: MIT
#include "view_controller.h"

#include <QDir>
#include <QMetaObject>
#include <QQuickWindow>

#include "engine.h"
#include "lumaret_app.h"
#include "startup_trace.h"

#if defined(_WIN32)
#include <functional>
#include <utility>

#include <QEvent>
#include <QWindow>

#include "view_holder.h"
#endif

namespace lumaret {

#if defined(_WIN32)
namespace {

// Runs `onExpose` before the window handles each expose event.
class ExposeWatcher : public QObject {
public:
    ExposeWatcher(QObject* parent, std::function<void()> onExpose)
        : QObject(parent), onExpose_(std::move(onExpose)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) onExpose_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onExpose_;
};

}  // namespace

bool ViewController::makeChildOfHolder(Engine& engine) {
    holder_ = std::make_unique<ViewHolder>();
    if (holder_->handle() == nullptr) {
        engine.setLastError("cannot make the window that holds the view");
        return false;
    }
    nativeParent_.reset(QWindow::fromWinId(reinterpret_cast<WId>(holder_->handle())));
    if (!nativeParent_) {
        engine.setLastError("cannot make a Qt window of the window that holds the view");
        return false;
    }
    QQuickWindow& window = *window_;
    window.setFlags(window.flags() | Qt::FramelessWindowHint);
    // A QWindow with a parent made by fromWinId is a native child of that window.
    window.setParent(nativeParent_.get());
    window.show();
    const auto view = reinterpret_cast<HWND>(window.winId());
    if (!isVisibleFramelessChild(view)) {
        engine.setLastError("the view is not a visible child window");
        return false;
    }
    // The host moves the view into its own window with SetParent, which Qt does not see;
    // by the first expose (the host's window shown) Qt is told of the new parent, so that
    // it maps positions through the right window.
    window.installEventFilter(new ExposeWatcher(&window, [this] { followNativeParent(); }));
    return true;
}

void ViewController::followNativeParent() {
    const auto view = reinterpret_cast<HWND>(window_->winId());
    HWND parent = GetAncestor(view, GA_PARENT);
    if (parent == nullptr || reinterpret_cast<WId>(parent) == nativeParent_->winId()) return;
    std::unique_ptr<QWindow> adopted(QWindow::fromWinId(reinterpret_cast<WId>(parent)));
    if (!adopted) return;
    // The native parent is already this one, so Qt only updates its own record.
    window_->setParent(adopted.get());
    nativeParent_ = std::move(adopted);
}
#endif

ViewController::ViewController() = default;

std::unique_ptr<ViewController> ViewController::create(int width, int height, Engine* engine) {
    if (engine == nullptr) return nullptr;
    engine->setLastError({});
    // The host says why (see LumaretEngineGetLastError), where its user sees it.
    auto refuse = [engine](const QString& reason) {
        engine->setLastError(reason.toStdString());
        return nullptr;
    };
    if (engine->view() != nullptr) {
        return refuse(QStringLiteral("the engine already runs the app in a view"));
    }
    if (width <= 0 || height <= 0) {
        return refuse(QStringLiteral("no view of %1 x %2 pixels").arg(width).arg(height));
    }
    std::unique_ptr<ViewController> controller(new ViewController());
    controller->window_ = std::make_unique<QQuickWindow>();
    QQuickWindow& window = *controller->window_;
    // The host gives physical pixels; Qt sizes windows in logical ones.
    const qreal ratio = window.devicePixelRatio();
    window.resize(qRound(width / ratio), qRound(height / ratio));
    // The screens draw their own dark background; this covers the first frames.
    window.setColor(QColor(0x1f, 0x1f, 0x1f));
#if defined(_WIN32)
    if (!controller->makeChildOfHolder(*engine)) return nullptr;
#endif

    if (lumaret::startupTraceEnabled()) {
        // The first frames: the first is the plain dark area, the page follows once
        // the stored settings are applied.
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [frame = 0]() mutable {
            static const char* const kLabels[] = {"first frame swapped", "second frame swapped",
                                                  "third frame swapped"};
            if (frame < 3) lumaret::startupMark(kLabels[frame++]);
        });
    }
    controller->appLibrary_.setFileName(engine->paths().appLibrary);
    if (!controller->appLibrary_.load()) {
        // The loader's own words name the file again and say what is wrong with it (not
        // there, not a library, a library it needs missing).
        return refuse(QStringLiteral("cannot load the app library %1: %2")
                          .arg(QDir::toNativeSeparators(engine->paths().appLibrary),
                               controller->appLibrary_.errorString()));
    }
    auto entry = reinterpret_cast<LumaretAppEntryPoint>(
        controller->appLibrary_.resolve(engine->entryPointName().c_str()));
    if (entry == nullptr) {
        return refuse(QStringLiteral("the app library %1 has no entry point %2")
                          .arg(QDir::toNativeSeparators(engine->paths().appLibrary),
                               QString::fromStdString(engine->entryPointName())));
    }

    controller->engine_.reset(engine);
    engine->attachView(controller.get());

    const LumaretAppContext context{
        .struct_size = sizeof(LumaretAppContext),
        .view_window = controller->window_.get(),
        .assets_path = engine->assetsPathUtf8().constData(),
        .argc = engine->appArgc(),
        .argv = engine->appArgv(),
        .engine = reinterpret_cast<LumaretEngineRef>(engine),
    };
    startupMark("app entry called");
    entry(&context);
    return controller;
}

ViewController::~ViewController() {
    // The window goes first: the app's objects are its children and may use the
    // engine's plugins while they are torn down.
    window_.reset();
#if defined(_WIN32)
    // The window was a QObject child of its native parent's stand-in: gone before it.
    nativeParent_.reset();
    holder_.reset();
#endif
    if (engine_) engine_->detachView();
    engine_.reset();
}

void ViewController::requestFrameNotice() {
    QQuickWindow* window = window_.get();
    if (window == nullptr) return;
    // frameSwapped may come from the render thread; with the window as context the
    // callback runs on the main thread. Single shot: one frame per request.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [this] { engine_->runNextFrameCallback(); },
        static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::SingleShotConnection));
    if (!window->isExposed()) {
        QMetaObject::invokeMethod(
            window, [this] { engine_->runNextFrameCallback(); }, Qt::QueuedConnection);
    }
}

}  // namespace lumaret
