// SPDX-License-Identifier: MIT
#include "title_bar_theme.h"

#include <dwmapi.h>

namespace {

// Where Windows keeps the app theme the user chose in the colour settings.
constexpr wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kAppsUseLightThemeValue[] = L"AppsUseLightTheme";

// DWMWA_USE_IMMERSIVE_DARK_MODE; older SDK headers do not name it.
constexpr DWORD kUseImmersiveDarkModeAttribute = 20;

}  // namespace

void ApplySystemTitleBarTheme(HWND window) {
    DWORD appsUseLightTheme = 0;
    DWORD size = sizeof(appsUseLightTheme);
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kAppsUseLightThemeValue,
                                        RRF_RT_REG_DWORD, nullptr, &appsUseLightTheme, &size);
    if (status != ERROR_SUCCESS) return;

    const BOOL useDarkMode = appsUseLightTheme == 0 ? TRUE : FALSE;
    // A system without dark title bars refuses the attribute; the title bar then stays as it is.
    DwmSetWindowAttribute(window, kUseImmersiveDarkModeAttribute, &useDarkMode,
                          sizeof(useDarkMode));
}
