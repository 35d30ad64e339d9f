// SPDX-License-Identifier: MIT
#include "engine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QQuickWindow>
#include <QSGRendererInterface>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>
#include <memory>
#endif

#if defined(_WIN32)
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

#include "lumaret_app.h"
#include "view_controller.h"

namespace lumaret {
namespace {

// The program's own path (UTF-8) for QGuiApplication's argv[0] and for finding the app
// library before Qt runs: the host does not pass its name, and Qt derives the
// application name (and the X11 window class) from it.
std::string executablePath() {
#if defined(__linux__)
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return path.string();
#elif defined(_WIN32)
    // 32767 UTF-16 units: the longest path Windows has.
    std::wstring path(32767, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length > 0 && length < path.size()) {
        return QString::fromWCharArray(path.data(), static_cast<qsizetype>(length)).toStdString();
    }
#elif defined(__APPLE__)
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string path(size, '\0');
    if (_NSGetExecutablePath(path.data(), &size) == 0) return path.c_str();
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
    // A frame the scene asks for is drawn at the next turn of the event loop rather
    // than a frame interval (16 ms) later: the tick that changed the clock draws it in
    // the same wake-up, instead of the main thread waking a second time for it.
    // Animations keep their pace, which their own timer sets.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) {
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    }
}

// Lets the app check its arguments before QGuiApplication connects to a display and
// before the host makes a window: the app library is found from the executable's own
// folder, as create() finds it later.
// The app's exit code, or -1 to go on (also when the library or its check is missing:
// a missing library is reported when the view loads it).
int runAppArgumentsCheck(const LumaretEngineProperties& properties,
                         const std::vector<const char*>& appArgv) {
    const QString folder = QFileInfo(QString::fromStdString(executablePath())).absolutePath();
    QLibrary library(resolveProjectPaths(properties, folder).appLibrary);
    if (!library.load()) return -1;
    auto check =
        reinterpret_cast<LumaretAppArgumentsCheck>(library.resolve(LUMARET_APP_ARGUMENTS_CHECK));
    if (check == nullptr) return -1;
    const int exitCode = check(static_cast<int>(appArgv.size()) - 1, appArgv.data());
    std::fflush(stdout);
    std::fflush(stderr);
    return exitCode < 0 ? -1 : exitCode;
}

// Hands the application's Quit event to the engine's quit callback, if it has one.
class QuitRequestWatcher : public QObject {
public:
    explicit QuitRequestWatcher(Engine& engine) : engine_(engine) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Quit && engine_.handOverQuitRequest()) return true;
        return QObject::eventFilter(watched, event);
    }

private:
    Engine& engine_;
};

}  // namespace

int Engine::checkArguments(const LumaretEngineProperties& properties) {
    std::vector<std::string> strings;
    for (int i = 0; i < properties.entry_point_argc; ++i) {
        const char* arg = properties.entry_point_argv ? properties.entry_point_argv[i] : nullptr;
        strings.emplace_back(arg ? arg : "");
    }
    std::vector<const char*> argv;
    for (const auto& arg : strings) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    return runAppArgumentsCheck(properties, argv);
}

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
    engine->quitWatcher_ = std::make_unique<QuitRequestWatcher>(*engine);
    QCoreApplication::instance()->installEventFilter(engine->quitWatcher_.get());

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

void Engine::setQuitRequestCallback(LumaretQuitRequestCallback callback, void* userData) {
    quitCallback_ = callback;
    quitUserData_ = userData;
}

bool Engine::handOverQuitRequest() {
    if (quitCallback_ == nullptr) return false;
    quitCallback_(quitUserData_);
    return true;
}

void Engine::reloadSystemFonts() {
    // Qt's platform font database follows the system's font set by itself; what is
    // left is to have every window lay its text out again with the current fonts.
    if (auto* app = QCoreApplication::instance()) {
        QCoreApplication::postEvent(app, new QEvent(QEvent::ApplicationFontChange));
    }
}

#if defined(Q_OS_UNIX)
namespace {

// Write end of the pipe through which a termination signal reaches the event loop.
int quitSignalPipe = -1;

void onQuitSignal(int) {
    // Writing to a pipe is all a signal handler may safely do.
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(quitSignalPipe, &byte, 1);
}

// While it lives, SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in a terminal, the
// terminal closing) end the event loop the way closing the window does, so the app
// shuts down in order: the home screen is disposed and the engine released, instead of
// the process just vanishing.
class QuitOnTerminationSignals {
public:
    QuitOnTerminationSignals() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        readEnd_ = fds[0];
        quitSignalPipe = fds[1];
        notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated,
                         [] { QCoreApplication::quit(); });
        struct sigaction action {};
        action.sa_handler = onQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        handle(SIGTERM, action, previousTerm_);
        handle(SIGINT, action, previousInt_);
        handle(SIGHUP, action, previousHup_);
    }
    ~QuitOnTerminationSignals() {
        if (readEnd_ < 0) return;
        ::sigaction(SIGTERM, &previousTerm_, nullptr);
        ::sigaction(SIGINT, &previousInt_, nullptr);
        ::sigaction(SIGHUP, &previousHup_, nullptr);
        notifier_.reset();
        ::close(readEnd_);
        ::close(quitSignalPipe);
        quitSignalPipe = -1;
    }
    QuitOnTerminationSignals(const QuitOnTerminationSignals&) = delete;
    QuitOnTerminationSignals& operator=(const QuitOnTerminationSignals&) = delete;

private:
    // A signal the process was started ignoring stays ignored: `nohup` ignores SIGHUP,
    // a shell ignores SIGINT for the jobs it starts in the background.
    static void handle(int signal, const struct sigaction& action, struct sigaction& previous) {
        ::sigaction(signal, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN) ::sigaction(signal, &action, nullptr);
    }

    int readEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
    struct sigaction previousHup_ {};
};

}  // namespace
#endif

int Engine::runLoop() {
    if (QCoreApplication::instance() == nullptr) return 1;
#if defined(Q_OS_UNIX)
    QuitOnTerminationSignals quitOnSignals;
#endif
    return QCoreApplication::exec();
}

}  // namespace lumaret
