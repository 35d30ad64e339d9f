// SPDX-License-Identifier: MIT
// A stand-in app library for the engine tests: its entries record their context.
#include <QQuickWindow>

#include "engine_test_app.h"
#include "lumaret_app.h"

namespace {

// Both exported entries pass their context here with a name of their own, so a test can tell which
// one ran and what it was given. Visibility is read during the call, before the host can show the
// window.
void record(const LumaretAppContext* context, const char* entry) {
    EngineTestAppRecord& r = *engine_test_app_record();
    ++r.calls;
    r.entry = entry;
    r.structSize = context->struct_size;
    r.viewWindow = context->view_window;
    r.windowVisible = static_cast<QQuickWindow*>(context->view_window)->isVisible();
    r.assetsPath = context->assets_path;
    // Copies the arguments into strings the record owns, replacing those of an earlier call; a
    // count of zero leaves the list empty.
    r.args.assign(context->argv, context->argv + context->argc);
    r.engine = context->engine;
}

}  // namespace

extern "C" {

EngineTestAppRecord* engine_test_app_record() {
    static EngineTestAppRecord r;
    return &r;
}

LUMARET_APP_EXPORT void lumaret_app_main(const LumaretAppContext* context) {
    record(context, "default");
}

LUMARET_APP_EXPORT void engine_test_app_second_entry(const LumaretAppContext* context) {
    record(context, "second");
}

}  // extern "C"
