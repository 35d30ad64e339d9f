// SPDX-License-Identifier: MIT
// Plain Win32, shared by the Qt engine and the stand-in engine of the Windows tests, so
// that the tests under Wine run the same lookup as the shipped engine.
#include "monitor_dpi.h"

namespace lumaret {
namespace {

// MONITOR_DPI_TYPE's MDT_EFFECTIVE_DPI: the DPI the user's scale setting gives the
// monitor, the one windows are laid out with.
constexpr int kEffectiveDpi = 0;
constexpr std::uint32_t kDefaultDpi = 96;

using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// shcore.dll is absent before Windows 8.1; loaded once and kept for the process.
GetDpiForMonitorFunction getDpiForMonitorFunction() {
    static const GetDpiForMonitorFunction function = [] {
        HMODULE shcore = LoadLibraryW(L"shcore.dll");
        if (shcore == nullptr) return GetDpiForMonitorFunction{nullptr};
        // Through the generic function type, which may be cast to any other without a warning.
        return reinterpret_cast<GetDpiForMonitorFunction>(
            reinterpret_cast<void (*)()>(GetProcAddress(shcore, "GetDpiForMonitor")));
    }();
    return function;
}

std::uint32_t systemDpi() {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return 0;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<std::uint32_t>(dpi) : 0;
}

}  // namespace

std::uint32_t monitorDpi(HMONITOR monitor) {
    if (monitor != nullptr) {
        if (GetDpiForMonitorFunction getDpiForMonitor = getDpiForMonitorFunction()) {
            UINT dpiX = 0;
            UINT dpiY = 0;
            if (SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &dpiX, &dpiY)) && dpiX > 0) {
                return dpiX;
            }
        }
    }
    const std::uint32_t dpi = systemDpi();
    return dpi > 0 ? dpi : kDefaultDpi;
}

}  // namespace lumaret
