// SPDX-License-Identifier: MIT
#include "engine.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "lumaret_app.h"
#include "view_controller.h"

namespace lumaret {
namespace {

// The program's own path for QGuiApplication's argv[0]: the host does not pass its
// name, and Qt derives the application name (and the X11 window class) from it.
std::string executablePath() {
#if defined(__linux__)
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return path.string();
#endif
    return "lumaret";
}

// Qt Quick draws with its software renderer unless QT_QUICK_BACKEND asks for another.
// The screen changes once a second and is mostly still; on machines without a GPU
// (where OpenGL is itself a software rasteriser) the software renderer costs a
// fraction of the CPU time and memory and shows the first frame sooner.
void chooseRenderer() {
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

}  // namespace

std::unique_ptr<Engine> Engine::create(const LumaretEngineProperties& properties) {
    std::unique_ptr<Engine> engine(new Engine());
    for (int i = 0; i < properties.entry_point_argc; ++i) {
        const char* arg = properties.entry_point_argv ? properties.entry_point_argv[i] : nullptr;
        engine->appArgStrings_.emplace_back(arg ? arg : "");
    }
    for (const auto& arg : engine->appArgStrings_) engine->appArgv_.push_back(arg.c_str());
    engine->appArgv_.push_back(nullptr);
    if (properties.entry_point_name != nullptr && properties.entry_point_name[0] != '\0') {
        engine->entryPointName_ = properties.entry_point_name;
    } else {
        engine->entryPointName_ = LUMARET_APP_DEFAULT_ENTRY_POINT;
    }

    engine->makeApplication();
    chooseRenderer();

    engine->paths_ = resolveProjectPaths(properties, QCoreApplication::applicationDirPath());
    engine->assetsPathUtf8_ = engine->paths_.assets.toUtf8();
    return engine;
}

void Engine::makeApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    // Qt sees the program name and the host's arguments, so Qt's standard options
    // (-platform, -reverse, ...) work as in any Qt program; the app gets its own
    // untouched copy of the arguments.
    qtArgStrings_.push_back(executablePath());
    qtArgStrings_.insert(qtArgStrings_.end(), appArgStrings_.begin(), appArgStrings_.end());
    for (auto& arg : qtArgStrings_) qtArgv_.push_back(arg.data());
    qtArgv_.push_back(nullptr);
    qtArgc_ = static_cast<int>(qtArgStrings_.size());
    application_ = std::make_unique<QGuiApplication>(qtArgc_, qtArgv_.data());
}

Engine::Engine() : plugins_(*this) {}

Engine::~Engine() = default;

void Engine::attachView(ViewController* view) {
    view_ = view;
    if (nextFrameCallback_ != nullptr) view_->requestFrameNotice();
}

void Engine::setNextFrameCallback(LumaretNextFrameCallback callback, void* userData) {
    nextFrameCallback_ = callback;
    nextFrameUserData_ = userData;
    if (callback != nullptr && view_ != nullptr) view_->requestFrameNotice();
}

void Engine::runNextFrameCallback() {
    LumaretNextFrameCallback callback = std::exchange(nextFrameCallback_, nullptr);
    void* userData = std::exchange(nextFrameUserData_, nullptr);
    if (callback != nullptr) callback(userData);
}

void Engine::reloadSystemFonts() {
    // Qt's platform font database follows the system's font set by itself; what is
    // left is to have every window lay its text out again with the current fonts.
    if (auto* app = QCoreApplication::instance()) {
        QCoreApplication::postEvent(app, new QEvent(QEvent::ApplicationFontChange));
    }
}

int Engine::runLoop() {
    if (QCoreApplication::instance() == nullptr) return 1;
    return QCoreApplication::exec();
}

}  // namespace lumaret
