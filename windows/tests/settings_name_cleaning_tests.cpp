// SPDX-License-Identifier: MIT
// The folder-name cleaning with Windows' 16-bit characters (the Linux unit tests cover it
// with 32-bit ones): a cut at 255 counts UTF-16 code units.
#include <optional>
#include <string>

#include "platform/settings_name_cleaning.h"
#include "table_runner.h"

TEST_CASE(SettingsNamesAreCleanedForFolders) {
    const struct {
        const char* what;
        std::wstring name;
        std::optional<std::wstring> expected;
    } cases[] = {
        {"plain", L"Tockwell", L"Tockwell"},
        {"forbidden characters", L"a<b>c:d\"e/f\\g|h?i*j", L"a_b_c_d_e_f_g_h_i_j"},
        {"trailing blanks then dots", L"Tockwell Inc. . ", L"Tockwell Inc. "},
        {"cut to 255", std::wstring(300, L'x'), std::wstring(255, L'x')},
        {"nothing left", L" \t", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(c.what);
        const std::optional<std::wstring> cleaned = tockwell::cleanSettingsName(c.name);
        CHECK_EQ(cleaned.has_value(), c.expected.has_value());
        if (cleaned && c.expected) CHECK_EQ(*cleaned, *c.expected);
    }
}
