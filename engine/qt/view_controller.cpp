// SPDX-License-Identifier: MIT
#include "view_controller.h"

#include <QDebug>
#include <QMetaObject>
#include <QQuickWindow>

#include "engine.h"
#include "lumaret_app.h"

namespace lumaret {

std::unique_ptr<ViewController> ViewController::create(int width, int height, Engine* engine) {
    if (engine == nullptr) return nullptr;
    if (engine->view() != nullptr) {
        qWarning().noquote() << "lumaret: the engine already runs the app in a view";
        return nullptr;
    }
    if (width <= 0 || height <= 0) {
        qWarning().noquote() << "lumaret: no view of" << width << "x" << height << "pixels";
        return nullptr;
    }
    std::unique_ptr<ViewController> controller(new ViewController());
    controller->window_ = std::make_unique<QQuickWindow>();
    QQuickWindow& window = *controller->window_;
    // The host gives physical pixels; Qt sizes windows in logical ones.
    const qreal ratio = window.devicePixelRatio();
    window.resize(qRound(width / ratio), qRound(height / ratio));
    // The screens draw their own dark background; this covers the first frames.
    window.setColor(QColor(0x1f, 0x1f, 0x1f));

    controller->appLibrary_.setFileName(engine->paths().appLibrary);
    if (!controller->appLibrary_.load()) {
        qWarning().noquote() << "lumaret: cannot load the app library" << engine->paths().appLibrary
                             << "-" << controller->appLibrary_.errorString();
        return nullptr;
    }
    auto entry = reinterpret_cast<LumaretAppEntryPoint>(
        controller->appLibrary_.resolve(engine->entryPointName().c_str()));
    if (entry == nullptr) {
        qWarning().noquote() << "lumaret: the app library" << engine->paths().appLibrary
                             << "has no entry point" << engine->entryPointName().c_str();
        return nullptr;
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
    entry(&context);
    return controller;
}

ViewController::~ViewController() {
    // The window goes first: the app's objects are its children and may use the
    // engine's plugins while they are torn down.
    window_.reset();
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
