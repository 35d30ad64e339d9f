// SPDX-License-Identifier: MIT
// The title bar follows the user's app theme. Needs the fake dwmapi.dll of these tests, which
// writes each DwmSetWindowAttribute call to the file named by TOCKWELL_TEST_DWM_LOG.
#include <optional>
#include <string>

#include "table_runner.h"
#include "test_support.h"
#include "win32_window.h"

using namespace test_support;

namespace {

constexpr wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Sets AppsUseLightTheme to a 32-bit number, to a text (the wrong type), or removes it.
struct ThemeSetting {
    std::optional<DWORD> number;
    const wchar_t* text = nullptr;
};

void Store(const ThemeSetting& setting) {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme");
    if (setting.number) {
        const DWORD value = *setting.number;
        RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", REG_DWORD, &value,
                        sizeof(value));
    } else if (setting.text != nullptr) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", REG_SZ,
                        setting.text, static_cast<DWORD>((wcslen(setting.text) + 1) * 2));
    }
}

std::string Line(HWND window, int darkValue) {
    char line[128];
    std::snprintf(line, sizeof(line),
                  "DwmSetWindowAttribute window=%p attribute=20 value=%d size=4\n",
                  static_cast<void*>(window), darkValue);
    return line;
}

class PlainWindow : public Win32Window {};

}  // namespace

TEST_CASE(TitleBarFollowsTheAppTheme) {
    HMODULE dwmapi = GetModuleHandleW(L"dwmapi.dll");
    if (dwmapi == nullptr || GetProcAddress(dwmapi, "TockwellFakeDwmapiActive") == nullptr) {
        table_runner::Fail(__FILE__, __LINE__,
                           "the fake dwmapi.dll is not loaded (WINEDLLOVERRIDES=dwmapi=n,b)");
        return;
    }
    const std::wstring log = TemporaryFile(L"dwm");
    SetEnvironment(L"TOCKWELL_TEST_DWM_LOG", log);

    const struct {
        const char* what;
        ThemeSetting setting;
        int expectedDark;  // -1: no call
    } cases[] = {
        {"dark theme", {0u}, 1},
        {"light theme", {1u}, 0},
        {"any other number is light", {2u}, 0},
        {"missing value", {}, -1},
        {"value of the wrong type", {std::nullopt, L"0"}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(c.what);
        Store(c.setting);
        DeleteFileW(log.c_str());
        PlainWindow window;
        CHECK(window.Open(L"Tockwell", Point(10, 10), Size(640, 480)));
        const std::string expected =
            c.expectedDark < 0 ? "" : Line(window.GetHandle(), c.expectedDark);
        CHECK_EQ(ReadFile(log), expected);
    }

    // A change of the setting is applied again when the system announces it.
    Store({0u});
    PlainWindow window;
    CHECK(window.Open(L"Tockwell", Point(10, 10), Size(640, 480)));
    Store({1u});
    DeleteFileW(log.c_str());
    SendMessageW(window.GetHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    CHECK_EQ(ReadFile(log), Line(window.GetHandle(), 0));

    Store({});
    SetEnvironment(L"TOCKWELL_TEST_DWM_LOG", L"");
    DeleteFileW(log.c_str());
}
