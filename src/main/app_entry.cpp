// SPDX-License-Identifier: MIT
// The app library's two exported symbols: the check of the command line, which the
// engine calls before the toolkit starts, and the entry that runs `main` once the
// engine's view exists.
#include <variant>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQuickWindow>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QThread>

#include "lumaret_app.h"
#include "main/command_line.h"
#ifdef TOCKWELL_FLEET_AVAILABLE
#include "main/board_app.h"
#endif
#include "main/tockwell_app.h"

namespace {

QStringList argumentList(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc && argv != nullptr; ++i) {
        if (argv[i] != nullptr) arguments += QString::fromUtf8(argv[i]);
    }
    return arguments;
}

}  // namespace

extern "C" LUMARET_APP_EXPORT int lumaret_app_check_arguments(int argc, const char* const* argv) {
    const auto result = tockwell::parseCommandLine(argumentList(argc, argv));
    if (const auto* exit = std::get_if<tockwell::CommandLineExit>(&result)) {
        tockwell::printCommandLineExit(*exit);
        return exit->exitCode;
    }
    return -1;
}

extern "C" LUMARET_APP_EXPORT void lumaret_app_main(const LumaretAppContext* context) {
    // Needs every field this app knows.
    if (context == nullptr || context->struct_size < sizeof(LumaretAppContext) ||
        context->view_window == nullptr) {
        return;
    }
    // Engines that cannot check the arguments before the toolkit starts get here with
    // them unchecked; a bad one ends the event loop before any window shows.
    const auto result = tockwell::parseCommandLine(argumentList(context->argc, context->argv));
    auto endWith = [](const tockwell::CommandLineExit& exit) {
        tockwell::printCommandLineExit(exit);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [code = exit.exitCode] {
                // Qt's loop (the runner's) ends with the code. Where no Qt loop runs, the
                // host runs its own (Windows): only a quit request reaches it, through the
                // engine, and the host then ends with its own code.
                if (QThread::currentThread()->loopLevel() > 0) {
                    QCoreApplication::exit(code);
                } else {
                    QCoreApplication::postEvent(QCoreApplication::instance(),
                                                new QEvent(QEvent::Quit));
                }
            },
            Qt::QueuedConnection);
    };
    if (const auto* exit = std::get_if<tockwell::CommandLineExit>(&result)) {
        endWith(*exit);
        return;
    }
    const auto& options = std::get<tockwell::CommandLineOptions>(result);
    QStringList screenNames;
    for (const QScreen* screen : QGuiApplication::screens()) screenNames += screen->name();
    if (const auto exit = tockwell::checkScreen(options, screenNames)) {
        endWith(*exit);
        return;
    }

    auto* window = static_cast<QQuickWindow*>(context->view_window);
    if (options.fleet.board) {
#ifdef TOCKWELL_FLEET_AVAILABLE
        auto* board =
            new tockwell::BoardApp(window, QString::fromUtf8(context->assets_path), options);
        board->start();
#else
        endWith(tockwell::CommandLineExit{
            .exitCode = tockwell::kCommandLineUsageError,
            .out = {},
            .error = QStringLiteral("tockwell: this build has no conference fleet (no MQTT "
                                    "library)\n")});
#endif
        return;
    }
    // The app object is the window's child: it lives as long as the view.
    auto* app = new tockwell::TockwellApp(window, QString::fromUtf8(context->assets_path), options);
    app->start();
}
