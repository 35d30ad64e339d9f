// SPDX-License-Identifier: MIT
// The engine window in this process with the stand-in engine: the window shows on the first
// frame, the plugins reach the window, and the engine client layer's failure paths.
#include <io.h>

#include <cstdio>
#include <string>

#include "engine_view_controller.h"
#include "lumaret_window.h"
#include "table_runner.h"
#include "test_support.h"
#include "tockwell_audio_player_plugin.h"
#include "tockwell_screen_information_plugin.h"
#include "tockwell_window_manager_plugin.h"

using namespace test_support;

namespace {

HWND ViewOf(HWND topLevel) {
    return FindWindowExW(topLevel, nullptr, L"LUMARET_TEST_ENGINE_VIEW", nullptr);
}

LONG_PTR StyleOf(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

// Everything written to the standard error stream while `action` runs.
std::string CaptureStandardError(const std::function<void()>& action) {
    const std::wstring path = TemporaryFile(L"err");
    fflush(stderr);
    const int saved = _dup(2);
    FILE* capture = _wfopen(path.c_str(), L"wb");
    _dup2(_fileno(capture), 2);
    action();
    fflush(stderr);
    _dup2(saved, 2);
    _close(saved);
    fclose(capture);
    std::string text = ReadFile(path);
    DeleteFileW(path.c_str());
    return text;
}

RECT WindowRect(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return frame;
}

}  // namespace

TEST_CASE(WindowShowsOnTheFirstFrameWithTheViewAsContent) {
    LumaretWindow window{EngineProject(L"data")};
    CHECK(window.Open(L"Tockwell", Point(10, 10), Size(1280, 720)));
    HWND topLevel = window.GetHandle();
    HWND view = ViewOf(topLevel);
    CHECK(view != nullptr);
    CHECK(!IsWindowVisible(topLevel));  // nothing shows it before the engine's first frame
    // A child without a frame of its own, set visible: it shows as soon as the window does.
    CHECK((StyleOf(view) & (WS_CHILD | WS_VISIBLE)) == (WS_CHILD | WS_VISIBLE));
    CHECK((StyleOf(view) & (WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_BORDER)) == 0);
    CHECK(GetAncestor(view, GA_PARENT) == topLevel);
    CHECK(SameRect(RectInParent(view), window.ClientArea()));
    CHECK(GetFocus() == view);
    CHECK(PumpUntil([&] { return IsWindowVisible(topLevel) != FALSE; }));
    CHECK(!IsZoomed(topLevel) && !IsIconic(topLevel));  // shown in its normal state
    CHECK(IsWindowVisible(view));
}

TEST_CASE(WindowManagerPluginPreparesTheHostWindow) {
    LumaretWindow window{EngineProject(L"data")};
    CHECK(window.Open(L"Tockwell", Point(10, 10), Size(1280, 720)));
    HWND topLevel = window.GetHandle();
    CHECK(PumpUntil([&] { return IsWindowVisible(topLevel) != FALSE; }));
    CHECK(TockwellWindowManagerIsReadyToShow());

    // Title, UTF-8.
    CHECK(TockwellWindowManagerSetTitle("Tockwell \xE2\x80\x93 talk"));
    wchar_t title[64] = {};
    GetWindowTextW(topLevel, title, 64);
    CHECK_EQ(std::wstring(title), std::wstring(L"Tockwell \u2013 talk"));

    // Minimum size: 450 x 600 logical pixels at a device pixel ratio of 1.5.
    SetWindowPos(topLevel, nullptr, 0, 0, 400, 400, SWP_NOMOVE | SWP_NOZORDER);
    CHECK(TockwellWindowManagerSetMinimumSize(450, 600, 1.5));
    RECT frame = WindowRect(topLevel);
    CHECK_EQ(frame.right - frame.left, LONG{675});  // grown at once
    CHECK_EQ(frame.bottom - frame.top, LONG{900});
    SetWindowPos(topLevel, nullptr, 0, 0, 300, 300, SWP_NOMOVE | SWP_NOZORDER);
    frame = WindowRect(topLevel);
    CHECK_EQ(frame.right - frame.left, LONG{675});  // cannot be made smaller
    CHECK_EQ(frame.bottom - frame.top, LONG{900});

    // Maximised and minimised windows come back to their normal state.
    ShowWindow(topLevel, SW_MAXIMIZE);
    CHECK(TockwellWindowManagerIsMaximized());
    CHECK(TockwellWindowManagerUnmaximize());
    CHECK(!TockwellWindowManagerIsMaximized());
    ShowWindow(topLevel, SW_MINIMIZE);
    CHECK(TockwellWindowManagerIsMinimized());
    CHECK(TockwellWindowManagerRestore());
    CHECK(!TockwellWindowManagerIsMinimized());

    // Full screen: no caption, covering the monitor.
    CHECK(!TockwellWindowManagerIsFullScreen());
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(topLevel, MONITOR_DEFAULTTONEAREST), &monitor);
    SetWindowLongPtrW(topLevel, GWL_STYLE,
                      GetWindowLongPtrW(topLevel, GWL_STYLE) & ~WS_OVERLAPPEDWINDOW);
    SetWindowPos(topLevel, nullptr, monitor.rcMonitor.left, monitor.rcMonitor.top,
                 monitor.rcMonitor.right - monitor.rcMonitor.left,
                 monitor.rcMonitor.bottom - monitor.rcMonitor.top, SWP_NOZORDER | SWP_FRAMECHANGED);
    CHECK(TockwellWindowManagerIsFullScreen());
    CHECK(TockwellWindowManagerLeaveFullScreen());
    CHECK(!TockwellWindowManagerIsFullScreen());
    CHECK((GetWindowLongPtrW(topLevel, GWL_STYLE) & WS_CAPTION) == WS_CAPTION);

    // Show and focus: visible, and the keyboard focus in the engine's view.
    SetFocus(nullptr);
    CHECK(TockwellWindowManagerShow());
    CHECK(TockwellWindowManagerFocus());
    CHECK(IsWindowVisible(topLevel));
    CHECK(GetFocus() == ViewOf(topLevel));
}

TEST_CASE(ScreenInformationAndAudioPluginsAnswer) {
    SetEnvironment(L"LUMARET_TEST_DPI", L"144");
    LumaretWindow window{EngineProject(L"data")};
    CHECK(window.Open(L"Tockwell", Point(10, 10), Size(800, 600)));
    TockwellScreenInformation information{};
    CHECK(TockwellScreenInformationGetCurrent(&information));
    CHECK_EQ(information.dpi, 144u);
    CHECK(information.monitor_right > information.monitor_left);
    CHECK(information.work_left >= information.monitor_left);
    CHECK(information.work_bottom <= information.monitor_bottom);
    SetEnvironment(L"LUMARET_TEST_DPI", L"");

    CHECK(!TockwellAudioPlayerPlayFile("C:\\no\\such\\ding.wav"));
    CHECK(!TockwellAudioPlayerPlayFile(nullptr));
}

TEST_CASE(PluginsWithoutAWindowRefuse) {
    TockwellWindowManagerPluginRegisterWithRegistrar(nullptr);
    TockwellScreenInformationPluginRegisterWithRegistrar(nullptr);
    TockwellScreenInformation information{};
    CHECK(!TockwellWindowManagerIsReadyToShow());
    CHECK(!TockwellWindowManagerSetTitle("Tockwell"));
    CHECK(!TockwellWindowManagerShow());
    CHECK(!TockwellScreenInformationGetCurrent(&information));
}

TEST_CASE(ViewControllerFailuresAreReported) {
    // View creation fails: the diagnostic line, an engine object but no view.
    SetEnvironment(L"LUMARET_TEST_FAIL_VIEW", L"1");
    std::unique_ptr<EngineViewController> controller;
    const std::string viewError = CaptureStandardError([&] {
        controller = std::make_unique<EngineViewController>(800, 600, EngineProject(L"data"));
    });
    SetEnvironment(L"LUMARET_TEST_FAIL_VIEW", L"");
    // The engine's reason follows, naming the file.
    CHECK_EQ(viewError, std::string("Failed to create view controller: cannot load the app "
                                    "library data\\app.so: the stand-in engine was told to "
                                    "fail\n"));
    CHECK(controller->engine() != nullptr);
    CHECK(controller->view() == nullptr);
    CHECK(!controller->HandleTopLevelWindowProc(nullptr, WM_FONTCHANGE, 0, 0).has_value());

    // No engine at all: a registrar request is refused with its own line.
    SetEnvironment(L"LUMARET_TEST_FAIL_ENGINE", L"1");
    EngineObject engine{EngineProject(L"data")};
    SetEnvironment(L"LUMARET_TEST_FAIL_ENGINE", L"");
    LumaretPluginRegistrarRef registrar = reinterpret_cast<LumaretPluginRegistrarRef>(1);
    const std::string registrarError = CaptureStandardError(
        [&] { registrar = engine.GetRegistrarForPlugin("tockwell_audio_player"); });
    CHECK(registrar == nullptr);
    CHECK_EQ(registrarError,
             std::string("Cannot get plugin registrar on an engine that isn't running; call Run "
                         "first.\n"));
}

TEST_CASE(FailedViewLeavesTheWindowHiddenAndOpenFails) {
    SetEnvironment(L"LUMARET_TEST_FAIL_VIEW", L"1");
    LumaretWindow window{EngineProject(L"data")};
    bool opened = true;
    CaptureStandardError([&] { opened = window.Open(L"Tockwell", Point(10, 10), Size(800, 600)); });
    SetEnvironment(L"LUMARET_TEST_FAIL_VIEW", L"");
    CHECK(!opened);
    PumpPending();
    CHECK(window.GetHandle() == nullptr || !IsWindowVisible(window.GetHandle()));
}

TEST_CASE(TheAppsQuitRequestClosesTheWindow) {
    SetEnvironment(L"LUMARET_TEST_QUIT_AFTER_FRAME", L"1");
    LumaretWindow window{EngineProject(L"data")};
    CHECK(window.Open(L"Tockwell", Point(10, 10), Size(800, 600)));
    HWND topLevel = window.GetHandle();
    // The stand-in asks as the app does once the first frame is shown; closing releases the
    // engine, which must not happen inside its own call, so the close comes a turn later.
    CHECK(PumpUntil([&] { return !IsWindow(topLevel); }));
    SetEnvironment(L"LUMARET_TEST_QUIT_AFTER_FRAME", L"");
    CHECK(window.GetHandle() == nullptr);
}
