// SPDX-License-Identifier: MIT
// The C entry points of lumaret_engine.h: handle conversions around Engine,
// ViewController and PluginRegistrar.
#include <QQuickWindow>

#include "engine.h"
#include "lumaret_engine.h"
#include "plugin_registry.h"
#include "view_controller.h"

#if defined(_WIN32)
#include "monitor_dpi.h"
#endif

using lumaret::Engine;
using lumaret::PluginRegistrar;
using lumaret::ViewController;

namespace {

Engine* toEngine(LumaretEngineRef ref) {
    return reinterpret_cast<Engine*>(ref);
}
ViewController* toController(LumaretViewControllerRef ref) {
    return reinterpret_cast<ViewController*>(ref);
}
PluginRegistrar* toRegistrar(LumaretPluginRegistrarRef ref) {
    return reinterpret_cast<PluginRegistrar*>(ref);
}
// A view is its controller's window.
LumaretViewRef toViewRef(QQuickWindow* window) {
    return reinterpret_cast<LumaretViewRef>(window);
}
QQuickWindow* toWindow(LumaretViewRef ref) {
    return reinterpret_cast<QQuickWindow*>(ref);
}

}  // namespace

extern "C" {

LumaretEngineRef LumaretEngineCreate(const LumaretEngineProperties* properties) {
    if (properties == nullptr || properties->struct_size < sizeof(LumaretEngineProperties)) {
        return nullptr;
    }
    return reinterpret_cast<LumaretEngineRef>(Engine::create(*properties).release());
}

int LumaretEngineCheckArguments(const LumaretEngineProperties* properties) {
    if (properties == nullptr || properties->struct_size < sizeof(LumaretEngineProperties)) {
        return -1;
    }
    return Engine::checkArguments(*properties);
}

bool LumaretEngineDestroy(LumaretEngineRef engine) {
    Engine* owned = toEngine(engine);
    // An engine that a view controller owns goes with that controller.
    if (owned == nullptr || owned->view() != nullptr) return false;
    delete owned;
    return true;
}

LumaretViewControllerRef LumaretViewControllerCreate(int width, int height,
                                                     LumaretEngineRef engine) {
    return reinterpret_cast<LumaretViewControllerRef>(
        ViewController::create(width, height, toEngine(engine)).release());
}

void LumaretViewControllerDestroy(LumaretViewControllerRef controller) {
    delete toController(controller);
}

LumaretViewRef LumaretViewControllerGetView(LumaretViewControllerRef controller) {
    ViewController* owned = toController(controller);
    return owned != nullptr ? toViewRef(owned->window()) : nullptr;
}

LumaretNativeWindow LumaretViewGetNativeWindow(LumaretViewRef view) {
    QQuickWindow* window = toWindow(view);
    if (window == nullptr) return nullptr;
#if defined(_WIN32)
    return reinterpret_cast<LumaretNativeWindow>(window->winId());  // the HWND
#else
    return window;  // the QWindow: what an X11 or Wayland host can embed or show
#endif
}

bool LumaretViewControllerHandleTopLevelWindowProc(LumaretViewControllerRef controller,
                                                   LumaretNativeWindow window, uint32_t message,
                                                   uintptr_t wparam, intptr_t lparam,
                                                   intptr_t* result) {
    // Qt's platform plugin receives the messages of its own windows directly; the
    // host's top-level messages are left to the host.
    (void)controller;
    (void)window;
    (void)message;
    (void)wparam;
    (void)lparam;
    (void)result;
    return false;
}

const char* LumaretEngineGetLastError(LumaretEngineRef engine) {
    const Engine* owned = toEngine(engine);
    return owned != nullptr ? owned->lastError().c_str() : "no engine";
}

void LumaretEngineSetQuitRequestCallback(LumaretEngineRef engine,
                                         LumaretQuitRequestCallback callback, void* user_data) {
    if (Engine* owned = toEngine(engine)) owned->setQuitRequestCallback(callback, user_data);
}

void LumaretEngineReloadSystemFonts(LumaretEngineRef engine) {
    if (Engine* owned = toEngine(engine)) owned->reloadSystemFonts();
}

void LumaretEngineSetNextFrameCallback(LumaretEngineRef engine, LumaretNextFrameCallback callback,
                                       void* user_data) {
    if (Engine* owned = toEngine(engine)) owned->setNextFrameCallback(callback, user_data);
}

LumaretPluginRegistrarRef LumaretEngineGetPluginRegistrar(LumaretEngineRef engine,
                                                          const char* plugin_name) {
    Engine* owned = toEngine(engine);
    if (owned == nullptr || plugin_name == nullptr) return nullptr;
    return reinterpret_cast<LumaretPluginRegistrarRef>(owned->plugins().registrarFor(plugin_name));
}

void LumaretEngineResyncOutputStreams(void) {
    // Qt writes its messages to the C runtime's stderr at every call, so it follows a
    // redirected stream without help.
}

uint32_t LumaretGetDpiForMonitor(void* monitor) {
#if defined(_WIN32)
    return lumaret::monitorDpi(static_cast<HMONITOR>(monitor));
#else
    // Hosts off Windows have no monitor handles to ask about; Qt scales by itself there.
    (void)monitor;
    return 96;
#endif
}

int LumaretEngineRunLoop(LumaretEngineRef engine) {
    Engine* owned = toEngine(engine);
    return owned != nullptr ? owned->runLoop() : 1;
}

LumaretViewRef LumaretPluginRegistrarGetView(LumaretPluginRegistrarRef registrar) {
    PluginRegistrar* owned = toRegistrar(registrar);
    if (owned == nullptr || owned->engine().view() == nullptr) return nullptr;
    return toViewRef(owned->engine().view()->window());
}

}  // extern "C"
