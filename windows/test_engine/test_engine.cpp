// SPDX-License-Identifier: MIT
// A stand-in for the engine embedding library, in plain Win32, so that the Windows host can be
// run and tested without Qt. It shows a dark child window as its view, produces a first frame
// shortly after the view exists, and writes every call it receives, with its arguments, as
// one UTF-8 line to a log file, so that tests can read what the host did and in which order.
//
// Where the host relies on the engine, the stand-in keeps the Qt engine's contract with the
// same code (engine/windows): the view is a visible, frameless child window from its
// creation, held by a message-only window until the host adopts it, and a monitor's DPI is
// the one the system reports for it.
//
// Environment switches (read when the call concerned is made):
//   LUMARET_TEST_LOG              path of the log file; lines are appended; no log without it
//   LUMARET_TEST_FAIL_ENGINE=1    engine creation fails
//   LUMARET_TEST_FAIL_VIEW=1      view-controller creation fails
//   LUMARET_TEST_CLAIM_MESSAGE=N  the engine reports top-level message N (e.g. 0x001D) handled
//   LUMARET_TEST_DPI=N            the DPI reported for every monitor instead of the real one
//   LUMARET_TEST_QUIT_AFTER_FRAME=1  the app asks to quit once the first frame is shown, as
//                                 Ctrl+Q does: the engine calls the host's quit callback
//
// The check of the command line answers as the app's does for what the tests give it:
// "--version" and "--help" print to standard output and ask for exit code 0, any other
// argument starting with "--" is an unknown option (two lines on standard error, exit code 2);
// anything else lets start-up go on.
#define LUMARET_ENGINE_IMPLEMENTATION
#include "lumaret_engine.h"

// windows.h first: the other system headers build on it.
#include <windows.h>

#include <objbase.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "identity/tockwell_identity.h"
#include "monitor_dpi.h"
#include "view_holder.h"

struct LumaretPluginRegistrar_ {
    LumaretEngine_* engine;
    std::string pluginName;
};

struct LumaretView_ {
    HWND window = nullptr;
};

struct LumaretEngine_ {
    LumaretNextFrameCallback nextFrameCallback = nullptr;
    void* nextFrameUserData = nullptr;
    LumaretQuitRequestCallback quitCallback = nullptr;
    void* quitUserData = nullptr;
    std::string appLibrary;  // UTF-8, as the host gave it
    std::string lastError;
    LumaretViewController_* controller = nullptr;
    std::map<std::string, std::unique_ptr<LumaretPluginRegistrar_>> registrars;
    int framesProduced = 0;
};

struct LumaretViewController_ {
    LumaretEngine_* engine = nullptr;
    lumaret::ViewHolder holder;
    LumaretView_ view;
};

namespace {

HMODULE engineModule = nullptr;

constexpr wchar_t kViewClassName[] = L"LUMARET_TEST_ENGINE_VIEW";
constexpr wchar_t kHostWindowClassName[] = L"LUMARET_RUNNER_WIN32_WINDOW";
// Posted to the view when a frame should be produced.
constexpr UINT kProduceFrameMessage = WM_APP + 1;

std::wstring Environment(const wchar_t* name) {
    wchar_t buffer[1024];
    const DWORD length = GetEnvironmentVariableW(name, buffer, 1024);
    if (length == 0 || length >= 1024) return {};
    return std::wstring(buffer, length);
}

std::string Utf8(const wchar_t* text) {
    if (text == nullptr) return "(null)";
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(static_cast<size_t>(size) - 1);
    return utf8;
}

// Appends one line to the log; opened and closed each time so that nothing is lost when the
// process ends abruptly.
void Log(const char* format, ...) {
    const std::wstring path = Environment(L"LUMARET_TEST_LOG");
    if (path.empty()) return;
    char line[2048];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(line, sizeof(line), format, arguments);
    va_end(arguments);
    FILE* file = _wfopen(path.c_str(), L"ab");
    if (file == nullptr) return;
    fprintf(file, "%s\n", line);
    fclose(file);
}

const char* ApartmentName() {
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    if (FAILED(CoGetApartmentType(&type, &qualifier))) return "none";
    switch (type) {
        case APTTYPE_STA:
        case APTTYPE_MAINSTA:
            return "sta";
        case APTTYPE_MTA:
            return "mta";
        default:
            return "other";
    }
}

int HostClassRegistered() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    return GetClassInfoExW(GetModuleHandleW(nullptr), kHostWindowClassName, &windowClass) ? 1 : 0;
}

int TopLevelVisible(HWND view) {
    HWND root = GetAncestor(view, GA_ROOT);
    return (root != nullptr && root != view && IsWindowVisible(root)) ? 1 : 0;
}

void ProduceFrame(LumaretViewController_* controller) {
    LumaretEngine_* engine = controller->engine;
    ++engine->framesProduced;
    HWND view = controller->view.window;
    Log("frame number=%d top_level_visible=%d", engine->framesProduced, TopLevelVisible(view));
    LumaretNextFrameCallback callback = engine->nextFrameCallback;
    void* userData = engine->nextFrameUserData;
    engine->nextFrameCallback = nullptr;
    engine->nextFrameUserData = nullptr;
    if (callback != nullptr) {
        callback(userData);
        Log("next_frame_callback_called top_level_visible=%d", TopLevelVisible(view));
    }
    if (engine->framesProduced == 1 && Environment(L"LUMARET_TEST_QUIT_AFTER_FRAME") == L"1") {
        // As the Qt engine does: from inside its own event handling, to the host.
        Log("app_asks_to_quit host_callback=%d", engine->quitCallback != nullptr ? 1 : 0);
        if (engine->quitCallback != nullptr) engine->quitCallback(engine->quitUserData);
    }
}

LRESULT CALLBACK ViewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case kProduceFrameMessage:
            ProduceFrame(reinterpret_cast<LumaretViewController_*>(lparam));
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            HBRUSH background = CreateSolidBrush(RGB(0x1F, 0x1F, 0x1F));
            FillRect(dc, &paint.rcPaint, background);
            DeleteObject(background);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

void RegisterViewClass() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ViewProcedure;
    windowClass.hInstance = engineModule;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kViewClassName;
    RegisterClassW(&windowClass);  // fails harmlessly when already registered
}

bool ClaimedMessage(uint32_t message) {
    const std::wstring claimed = Environment(L"LUMARET_TEST_CLAIM_MESSAGE");
    return !claimed.empty() && wcstoul(claimed.c_str(), nullptr, 0) == message;
}

// The top-level messages worth a log line; the others (mouse, paint, hit tests) would bury them.
bool LoggedMessage(uint32_t message) {
    switch (message) {
        case WM_DESTROY:
        case WM_CLOSE:
        case WM_FONTCHANGE:
        case WM_DPICHANGED:
        case WM_DWMCOLORIZATIONCOLORCHANGED:
            return true;
        default:
            return false;
    }
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        engineModule = instance;
    } else if (reason == DLL_PROCESS_DETACH && reserved != nullptr) {
        // The process ends: tells whether the host unregistered its window class.
        Log("process_detach host_class_registered=%d", HostClassRegistered());
    }
    return TRUE;
}

extern "C" {

LumaretEngineRef LumaretEngineCreate(const LumaretEngineProperties* properties) {
    if (Environment(L"LUMARET_TEST_FAIL_ENGINE") == L"1") {
        Log("engine_create failed=1");
        return nullptr;
    }
    if (properties == nullptr || properties->struct_size < sizeof(LumaretEngineProperties)) {
        Log("engine_create failed=bad_properties");
        return nullptr;
    }
    Log("engine_create assets=%s icu=%s aot=%s entry=%s argc=%d argv_null=%d apartment=%s",
        Utf8(properties->assets_path).c_str(), Utf8(properties->icu_data_path).c_str(),
        Utf8(properties->aot_library_path).c_str(),
        properties->entry_point_name ? properties->entry_point_name : "(null)",
        properties->entry_point_argc, properties->entry_point_argv == nullptr ? 1 : 0,
        ApartmentName());
    for (int i = 0; i < properties->entry_point_argc; ++i) {
        Log("engine_arg %d [%s]", i, properties->entry_point_argv[i]);
    }
    auto* engine = new LumaretEngine_();
    engine->appLibrary = Utf8(properties->aot_library_path);
    return engine;
}

int LumaretEngineCheckArguments(const LumaretEngineProperties* properties) {
    if (properties == nullptr || properties->struct_size < sizeof(LumaretEngineProperties)) {
        return -1;
    }
    int exitCode = -1;
    for (int i = 0; i < properties->entry_point_argc && exitCode < 0; ++i) {
        const std::string argument = properties->entry_point_argv[i];
        if (argument == "--version") {
            std::fputs("Tockwell (stand-in engine)\n", stdout);
            exitCode = 0;
        } else if (argument == "--help") {
            std::fputs("Usage: tockwell [options]\n", stdout);
            exitCode = 0;
        } else if (argument.rfind("--", 0) == 0) {
            // The app's own wording (src/main/command_line.cpp).
            const std::string program(tockwell::identity::kProgramName);
            tockwell::identity::writeMessageLine("Unknown option '" + argument.substr(2) +
                                                 "'.\nTry '" + program +
                                                 " --help' for more information.");
            exitCode = 2;
        }
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // Whether the host had made its window class (and so a window) before asking.
    Log("check_arguments argc=%d exit_code=%d host_class_registered=%d",
        properties->entry_point_argc, exitCode, HostClassRegistered());
    return exitCode;
}

bool LumaretEngineDestroy(LumaretEngineRef engine) {
    if (engine == nullptr || engine->controller != nullptr) return false;
    Log("engine_destroy");
    delete engine;
    return true;
}

LumaretViewControllerRef LumaretViewControllerCreate(int width, int height,
                                                     LumaretEngineRef engine) {
    if (engine == nullptr || Environment(L"LUMARET_TEST_FAIL_VIEW") == L"1") {
        Log("view_controller_create width=%d height=%d failed=1", width, height);
        // Worded as the Qt engine words a missing app library.
        if (engine != nullptr) {
            engine->lastError = "cannot load the app library " + engine->appLibrary +
                                ": the stand-in engine was told to fail";
        }
        return nullptr;
    }
    RegisterViewClass();
    auto controller = std::make_unique<LumaretViewController_>();
    // Made as a child of the holder: the host makes it a child of its own window.
    HWND view = CreateWindowExW(0, kViewClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                                controller->holder.handle(), nullptr, engineModule, nullptr);
    if (view == nullptr) {
        Log("view_controller_create width=%d height=%d failed=window error=%lu", width, height,
            GetLastError());
        return nullptr;
    }
    controller->engine = engine;
    controller->view.window = view;
    engine->controller = controller.get();
    Log("view_controller_create width=%d height=%d", width, height);
    // The first frame comes when the host's message loop runs.
    PostMessageW(view, kProduceFrameMessage, 0, reinterpret_cast<LPARAM>(controller.get()));
    return controller.release();
}

void LumaretViewControllerDestroy(LumaretViewControllerRef controller) {
    if (controller == nullptr) return;
    Log("view_controller_destroy apartment=%s host_class_registered=%d", ApartmentName(),
        HostClassRegistered());
    DestroyWindow(controller->view.window);
    Log("view_destroy");
    LumaretEngine_* engine = controller->engine;
    engine->controller = nullptr;
    delete controller;
    Log("engine_destroy");
    delete engine;
}

LumaretViewRef LumaretViewControllerGetView(LumaretViewControllerRef controller) {
    Log("view_controller_get_view");
    return controller != nullptr ? &controller->view : nullptr;
}

LumaretNativeWindow LumaretViewGetNativeWindow(LumaretViewRef view) {
    return view != nullptr ? view->window : nullptr;
}

bool LumaretViewControllerHandleTopLevelWindowProc(LumaretViewControllerRef controller,
                                                   LumaretNativeWindow /*window*/, uint32_t message,
                                                   uintptr_t /*wparam*/, intptr_t /*lparam*/,
                                                   intptr_t* result) {
    if (controller == nullptr) return false;
    const bool claimed = ClaimedMessage(message);
    if (LoggedMessage(message) || claimed) {
        Log("offer message=0x%04X handled=%d", message, claimed ? 1 : 0);
    }
    if (!claimed) return false;
    if (result != nullptr) *result = 0;
    return true;
}

const char* LumaretEngineGetLastError(LumaretEngineRef engine) {
    return engine != nullptr ? engine->lastError.c_str() : "no engine";
}

void LumaretEngineSetQuitRequestCallback(LumaretEngineRef engine,
                                         LumaretQuitRequestCallback callback, void* user_data) {
    if (engine == nullptr) return;
    Log("set_quit_request_callback set=%d", callback != nullptr ? 1 : 0);
    engine->quitCallback = callback;
    engine->quitUserData = user_data;
}

void LumaretEngineReloadSystemFonts(LumaretEngineRef /*engine*/) {
    Log("reload_system_fonts");
}

void LumaretEngineSetNextFrameCallback(LumaretEngineRef engine, LumaretNextFrameCallback callback,
                                       void* user_data) {
    if (engine == nullptr) return;
    Log("set_next_frame_callback");
    engine->nextFrameCallback = callback;
    engine->nextFrameUserData = user_data;
}

LumaretPluginRegistrarRef LumaretEngineGetPluginRegistrar(LumaretEngineRef engine,
                                                          const char* plugin_name) {
    if (engine == nullptr || plugin_name == nullptr) return nullptr;
    Log("get_plugin_registrar name=%s", plugin_name);
    std::unique_ptr<LumaretPluginRegistrar_>& registrar = engine->registrars[plugin_name];
    if (!registrar) {
        registrar = std::make_unique<LumaretPluginRegistrar_>();
        registrar->engine = engine;
        registrar->pluginName = plugin_name;
    }
    return registrar.get();
}

LumaretViewRef LumaretPluginRegistrarGetView(LumaretPluginRegistrarRef registrar) {
    if (registrar == nullptr || registrar->engine->controller == nullptr) return nullptr;
    return &registrar->engine->controller->view;
}

void LumaretEngineResyncOutputStreams(void) {
    Log("resync_output_streams");
}

uint32_t LumaretGetDpiForMonitor(void* monitor) {
    const std::wstring forced = Environment(L"LUMARET_TEST_DPI");
    const uint32_t dpi = forced.empty()
                             ? lumaret::monitorDpi(static_cast<HMONITOR>(monitor))
                             : static_cast<uint32_t>(wcstoul(forced.c_str(), nullptr, 10));
    Log("get_dpi_for_monitor monitor_null=%d dpi=%u", monitor == nullptr ? 1 : 0, dpi);
    return dpi;
}

int LumaretEngineRunLoop(LumaretEngineRef /*engine*/) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // extern "C"
