// SPDX-License-Identifier: MIT
#include "tockwell_screen_information_plugin.h"

#include <windows.h>

#include "plugin_window.h"

namespace {

// Reports the bounds, work area and DPI of the monitor under the host's window. Registration
// stores the registrar in this file-wide variable, and each query goes from there to the top-level
// window and on to its monitor, so a window moved to another monitor gets fresh values.
LumaretPluginRegistrarRef registeredRegistrar = nullptr;

}  // namespace

void TockwellScreenInformationPluginRegisterWithRegistrar(LumaretPluginRegistrarRef registrar) {
    registeredRegistrar = registrar;
}

bool TockwellScreenInformationGetCurrent(TockwellScreenInformation* information) {
    HWND window = tockwell_plugins::TopLevelWindowOf(registeredRegistrar);
    if (window == nullptr || information == nullptr) return false;
    HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    MONITORINFO monitorInfo{};
    monitorInfo.cbSize = sizeof(monitorInfo);
    // All checks that can fail come before the first write, which keeps *information untouched on
    // false. GetMonitorInfoW needs cbSize set beforehand.
    if (!GetMonitorInfoW(monitor, &monitorInfo)) return false;

    // The engine's answer, so that the app and the host agree on the scale.
    information->dpi = LumaretGetDpiForMonitor(monitor);
    information->monitor_left = monitorInfo.rcMonitor.left;
    information->monitor_top = monitorInfo.rcMonitor.top;
    information->monitor_right = monitorInfo.rcMonitor.right;
    information->monitor_bottom = monitorInfo.rcMonitor.bottom;
    information->work_left = monitorInfo.rcWork.left;
    information->work_top = monitorInfo.rcWork.top;
    information->work_right = monitorInfo.rcWork.right;
    information->work_bottom = monitorInfo.rcWork.bottom;
    return true;
}
