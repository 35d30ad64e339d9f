// SPDX-License-Identifier: MIT
#include "tockwell_window_manager_plugin.h"

// windows.h first: the other system headers build on it.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cmath>

#include "plugin_window.h"

namespace {

using tockwell_plugins::TopLevelWindowOf;

// Reads and changes the state of the host's top-level window for the app: full screen, maximized,
// minimized, minimum size, title, visibility and focus. Calls find the window afresh through the
// registrar kept here, so no window handle is stored between them. The minimum size works
// differently from the rest: the setter stores it in a file-wide variable, and a subclass hook on
// the window reads it whenever Windows asks for the size limits.
LumaretPluginRegistrarRef registeredRegistrar = nullptr;

// The minimum outer size of the window in physical pixels; 0 while none was set.
SIZE minimumSize{0, 0};

// Identifies this plugin's hook on the host's window procedure.
constexpr UINT_PTR kSubclassId = 0x544B574D;  // "TKWM"

LRESULT CALLBACK WindowManagerSubclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR subclassId, DWORD_PTR /*referenceData*/) {
    switch (message) {
        case WM_GETMINMAXINFO: {
            // The rest of the chain runs first, so that limits written there cannot overwrite the
            // minimum set below. A side left at 0 keeps the chain's own limit.
            const LRESULT result = DefSubclassProc(window, message, wparam, lparam);
            auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
            if (minimumSize.cx > 0) limits->ptMinTrackSize.x = minimumSize.cx;
            if (minimumSize.cy > 0) limits->ptMinTrackSize.y = minimumSize.cy;
            return result;
        }
        case WM_NCDESTROY:
            // The hook has to come off before the window is gone; the message still travels on to
            // the handlers below it.
            RemoveWindowSubclass(window, WindowManagerSubclass, subclassId);
            return DefSubclassProc(window, message, wparam, lparam);
        default:
            return DefSubclassProc(window, message, wparam, lparam);
    }
}

HWND Window() {
    return TopLevelWindowOf(registeredRegistrar);
}

MONITORINFO MonitorInfoOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info;
}

bool CoversMonitor(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    const RECT monitor = MonitorInfoOf(window).rcMonitor;
    // Compared with <= and >= rather than for equality, so a frame that reaches past the monitor
    // also counts: -8,-8 to 1928,1088 covers a monitor of 0,0 to 1920,1080.
    return frame.left <= monitor.left && frame.top <= monitor.top && frame.right >= monitor.right &&
           frame.bottom >= monitor.bottom;
}

}  // namespace

void TockwellWindowManagerPluginRegisterWithRegistrar(LumaretPluginRegistrarRef registrar) {
    registeredRegistrar = registrar;
}

bool TockwellWindowManagerIsReadyToShow(void) {
    return Window() != nullptr;
}

bool TockwellWindowManagerIsFullScreen(void) {
    HWND window = Window();
    if (window == nullptr) return false;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared: a
    // window with only a thin border still counts as having no caption.
    return (style & WS_CAPTION) != WS_CAPTION && !IsIconic(window) && CoversMonitor(window);
}

bool TockwellWindowManagerLeaveFullScreen(void) {
    HWND window = Window();
    if (window == nullptr) return false;
    // A window that is not full screen keeps its style and placement, and the call still succeeds.
    if (!TockwellWindowManagerIsFullScreen()) return true;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    SetWindowLongPtrW(window, GWL_STYLE, style | WS_OVERLAPPEDWINDOW);
    const RECT work = MonitorInfoOf(window).rcWork;
    // SWP_FRAMECHANGED makes Windows recalculate the frame after the style change; without it the
    // old frame metrics could stay in use.
    return SetWindowPos(window, nullptr, work.left, work.top, work.right - work.left,
                        work.bottom - work.top,
                        SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED) != FALSE;
}

bool TockwellWindowManagerIsMaximized(void) {
    HWND window = Window();
    return window != nullptr && IsZoomed(window) != FALSE;
}

bool TockwellWindowManagerUnmaximize(void) {
    HWND window = Window();
    if (window == nullptr) return false;
    // Restoring also shows a hidden window, as Windows does for every change of placement.
    if (IsZoomed(window)) ShowWindow(window, SW_RESTORE);
    return true;
}

bool TockwellWindowManagerIsMinimized(void) {
    HWND window = Window();
    return window != nullptr && IsIconic(window) != FALSE;
}

bool TockwellWindowManagerRestore(void) {
    HWND window = Window();
    if (window == nullptr) return false;
    // A window that was maximized before it was minimized comes back maximized, so reaching the
    // normal size can take TockwellWindowManagerUnmaximize after this call.
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    return true;
}

bool TockwellWindowManagerSetMinimumSize(double width, double height, double device_pixel_ratio) {
    HWND window = Window();
    // Written as negated comparisons so that NaN, for which every comparison is false, is rejected
    // too.
    if (window == nullptr || !(width >= 0) || !(height >= 0) || !(device_pixel_ratio > 0)) {
        return false;
    }
    // Rounded up, so that the logical size is never cut short by a pixel.
    minimumSize.cx = static_cast<LONG>(std::ceil(width * device_pixel_ratio));
    // For example, a height of 333 at a ratio of 1.5 gives 499.5 and is stored as 500.
    minimumSize.cy = static_cast<LONG>(std::ceil(height * device_pixel_ratio));
    // Installing the hook twice only updates it.
    if (!SetWindowSubclass(window, WindowManagerSubclass, kSubclassId, 0)) return false;

    RECT frame{};
    GetWindowRect(window, &frame);
    const LONG currentWidth = frame.right - frame.left;
    const LONG currentHeight = frame.bottom - frame.top;
    // The hook limits later sizing only, so a window already too small is enlarged here. Each side
    // grows on its own: 900 x 500 with a minimum of 800 x 600 becomes 900 x 600.
    if (currentWidth < minimumSize.cx || currentHeight < minimumSize.cy) {
        SetWindowPos(window, nullptr, 0, 0, std::max(currentWidth, minimumSize.cx),
                     std::max(currentHeight, minimumSize.cy),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return true;
}

bool TockwellWindowManagerSetTitle(const char* title) {
    HWND window = Window();
    if (window == nullptr || title == nullptr) return false;
    return SetWindowTextW(window, tockwell_plugins::ToUtf16(title).c_str()) != FALSE;
}

bool TockwellWindowManagerShow(void) {
    HWND window = Window();
    if (window == nullptr) return false;
    ShowWindow(window, SW_SHOW);
    // Refused when another program has the foreground; the window is shown anyway.
    SetForegroundWindow(window);
    return true;
}

bool TockwellWindowManagerFocus(void) {
    HWND window = Window();
    if (window == nullptr) return false;
    // The focus goes to the engine's child view, not the top-level window, because key messages go
    // to the window that has the focus. SetFocus works only for windows of the calling thread's
    // message queue.
    SetFocus(tockwell_plugins::ViewWindowOf(registeredRegistrar));
    return true;
}
