// SPDX-License-Identifier: MIT
#include "win32_window.h"

#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>

#include "identity/tockwell_identity.h"
#include "lumaret_engine.h"
#include "resources/resource.h"
#include "title_bar_theme.h"

namespace {

constexpr wchar_t kWindowClassName[] = L"LUMARET_RUNNER_WIN32_WINDOW";

// The number of Win32Window objects alive. The window class is unregistered when the last
// one goes, not when a native window is destroyed, so that a second Open can reuse it.
uint32_t liveWindowCount = 0;

// Whether the host's window class is registered; one record for the whole process.
struct WindowClassRegistration {
    bool registered = false;
};

WindowClassRegistration& GetWindowClassRegistration() {
    static WindowClassRegistration registration;
    return registration;
}

void RegisterWindowClass() {
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = Win32Window::WindowProcedure;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = kWindowClassName;
    // A failure shows up as a failing CreateWindowExW, which Open reports.
    RegisterClassW(&windowClass);
}

// Scales the caption and frame with the monitor's DPI on Windows 10 before 1703, where the
// manifest's PerMonitorV2 does not do it. Looked up at run time: older systems lack it.
void EnableFullNonClientDpiScaling(HWND window) {
    HMODULE user32 = LoadLibraryA("User32.dll");
    if (user32 == nullptr) return;
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI*)(HWND);
    // Through the generic function type, which may be cast to any other without a warning.
    auto enableNonClientDpiScaling = reinterpret_cast<EnableNonClientDpiScalingFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enableNonClientDpiScaling != nullptr) enableNonClientDpiScaling(window);
    FreeLibrary(user32);
}

// Puts the diagnosis of a failed window creation where a debugger sees it; the standard
// error stream carries only the lines a user may act on.
void ReportWindowCreationFailure(DWORD error) {
    const std::string_view prefix = tockwell::identity::kMessagePrefix;
    const std::wstring line = std::wstring(prefix.begin(), prefix.end()) +
                              L"CreateWindowExW failed with error " + std::to_wstring(error) +
                              L"\n";
    OutputDebugStringW(line.c_str());
}

// The monitor's work area (without the task bar), physical pixels; without an answer from
// the system, a work area so large that it keeps nothing out.
PixelRect WorkAreaOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (monitor == nullptr || !GetMonitorInfoW(monitor, &info) ||
        info.rcWork.right <= info.rcWork.left || info.rcWork.bottom <= info.rcWork.top) {
        constexpr int32_t kFar = 1 << 20;
        return PixelRect{-kFar, -kFar, kFar, kFar};
    }
    return PixelRect{info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

}  // namespace

Win32Window::Win32Window() {
    ++liveWindowCount;
}

Win32Window::~Win32Window() {
    --liveWindowCount;
    DestroyNativeWindow();
}

bool Win32Window::Open(const std::wstring& title, const Point& origin, const Size& size) {
    DestroyNativeWindow();

    WindowClassRegistration& registration = GetWindowClassRegistration();
    if (!registration.registered) {
        RegisterWindowClass();
        registration.registered = true;
    }

    const POINT unscaledOrigin{origin.x, origin.y};
    HMONITOR monitor = MonitorFromPoint(unscaledOrigin, MONITOR_DEFAULTTONEAREST);
    const double scaleFactor = LumaretGetDpiForMonitor(monitor) / 96.0;
    const PixelRect frame = FitInWorkArea(origin, size, scaleFactor, WorkAreaOf(monitor));

    HWND window = CreateWindowExW(0, kWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW,
                                  frame.left, frame.top, frame.width(), frame.height(), nullptr,
                                  nullptr, GetModuleHandleW(nullptr), this);
    if (window == nullptr) {
        ReportWindowCreationFailure(GetLastError());
        return false;
    }

    ApplySystemTitleBarTheme(window);
    return OnWindowCreated();
}

void Win32Window::Show() {
    ShowWindow(windowHandle_, SW_SHOWNORMAL);
}

void Win32Window::DestroyNativeWindow() {
    OnWindowDestroyed();
    if (windowHandle_ != nullptr) {
        // Delivers WM_DESTROY at once; its handling clears windowHandle_ and comes back here,
        // where it finds nothing left to destroy.
        DestroyWindow(windowHandle_);
        windowHandle_ = nullptr;
    }
    if (liveWindowCount == 0) {
        WindowClassRegistration& registration = GetWindowClassRegistration();
        UnregisterClassW(kWindowClassName, nullptr);
        registration.registered = false;
    }
}

void Win32Window::SetContentWindow(HWND content) {
    contentWindow_ = content;
    SetParent(content, windowHandle_);
    const RECT frame = ClientArea();
    MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
               TRUE);
    SetFocus(contentWindow_);
}

void Win32Window::SetQuitWhenClosed(bool quitWhenClosed) {
    quitWhenClosed_ = quitWhenClosed;
}

RECT Win32Window::ClientArea() {
    RECT frame{};
    GetClientRect(windowHandle_, &frame);
    return frame;
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) noexcept {
    if (message == WM_NCCREATE) {
        auto* creation = reinterpret_cast<CREATESTRUCTW*>(lparam);
        auto* self = static_cast<Win32Window*>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        EnableFullNonClientDpiScaling(window);
        self->windowHandle_ = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    // Messages sent before WM_NCCREATE (WM_GETMINMAXINFO among them) find no object yet.
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr) return self->HandleMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam,
                                   LPARAM lparam) noexcept {
    switch (message) {
        case WM_DESTROY:
            windowHandle_ = nullptr;
            DestroyNativeWindow();
            if (quitWhenClosed_) PostQuitMessage(0);
            return 0;

        case WM_SIZE: {
            const RECT frame = ClientArea();
            if (contentWindow_ != nullptr) {
                MoveWindow(contentWindow_, frame.left, frame.top, frame.right - frame.left,
                           frame.bottom - frame.top, TRUE);
            }
            return 0;
        }

        case WM_ACTIVATE:
            // Also on deactivation: the content keeps the focus for when the window comes back.
            if (contentWindow_ != nullptr) SetFocus(contentWindow_);
            return 0;

        case WM_DPICHANGED: {
            // The rectangle the system suggests for the new DPI, in physical pixels.
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(window, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }

        case WM_DWMCOLORIZATIONCOLORCHANGED:
            ApplySystemTitleBarTheme(window);
            return 0;

        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

bool Win32Window::OnWindowCreated() {
    return true;
}

void Win32Window::OnWindowDestroyed() {}
