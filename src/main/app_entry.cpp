// SPDX-License-Identifier: MIT
// The app library's one exported symbol: the entry that the engine calls to run
// `main` once its view exists.
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include "lumaret_app.h"
#include "main/tockwell_app.h"

extern "C" LUMARET_APP_EXPORT void lumaret_app_main(const LumaretAppContext* context) {
    // Needs every field this app knows.
    if (context == nullptr || context->struct_size < sizeof(LumaretAppContext) ||
        context->view_window == nullptr) {
        return;
    }
    auto* window = static_cast<QQuickWindow*>(context->view_window);
    // The app object is the window's child: it lives as long as the view.
    auto* app = new tockwell::TockwellApp(window, QString::fromUtf8(context->assets_path));
    // Remote view wiring: the arguments for its command-line options.
    QStringList arguments;
    for (int i = 0; i < context->argc && context->argv != nullptr; ++i) {
        arguments.append(QString::fromUtf8(context->argv[i]));
    }
    app->setArguments(arguments);
    app->start();
}
