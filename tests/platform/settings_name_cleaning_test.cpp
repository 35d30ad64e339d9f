// SPDX-License-Identifier: MIT
#include "platform/settings_name_cleaning.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tockwell {
namespace {

// Turns each wide character into one `char`, so the length stays the same but the result is not
// UTF-8: `ü` (U+00FC) becomes the single byte FC.
std::string narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

// The cases fix the order of the steps. Trailing blanks go first, then trailing dots, and neither
// is repeated: "Tockwell . " loses its last blank, then the dot, and keeps the blank before it.
// For the same reason "  ..." ends as two blanks and not as absent.
TEST(SettingsNameCleaning, CleansCompanyAndProductNames) {
    // Longer than the limit of 255, beside the case that meets it exactly.
    const std::wstring longName(300, L'a');
    const struct {
        const char* what;
        std::wstring name;
        std::optional<std::wstring> expected;
    } cases[] = {
        {"plain name", L"Tockwell", L"Tockwell"},
        {"inner blanks and dots stay", L"Tockwell Ltd. Co", L"Tockwell Ltd. Co"},
        {"every forbidden character", L"a<b>c:d\"e/f\\g|h?i*j", L"a_b_c_d_e_f_g_h_i_j"},
        {"trailing blanks", L"Tockwell  \t", L"Tockwell"},
        {"trailing dots", L"Tockwell Inc...", L"Tockwell Inc"},
        {"blanks are stripped before dots, once", L"Tockwell . ", L"Tockwell "},
        {"non-breaking and ideographic space", L"Tockwell\u00A0\u3000", L"Tockwell"},
        {"leading blanks stay", L"  Tockwell", L"  Tockwell"},
        {"forbidden characters at the end become _", L"Tockwell?", L"Tockwell_"},
        {"non-ASCII letters stay", L"Tockwell Zürich", L"Tockwell Zürich"},
        {"exactly 255", std::wstring(255, L'a'), std::wstring(255, L'a')},
        {"cut to 255", longName, std::wstring(255, L'a')},
        {"empty", L"", std::nullopt},
        {"only blanks", L"   ", std::nullopt},
        {"only dots", L"...", std::nullopt},
        {"blanks before the dots stay", L"  ...", L"  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::wstring> cleaned = cleanSettingsName(c.name);
        // Fatal, so that past this point both values are present or both absent, and checking
        // `cleaned` alone allows reading `expected` too.
        ASSERT_EQ(cleaned.has_value(), c.expected.has_value())
            << (cleaned ? narrow(*cleaned) : std::string("(absent)"));
        if (cleaned) {
            EXPECT_EQ(narrow(*cleaned), narrow(*c.expected));
        }
    }
}

}  // namespace
}  // namespace tockwell
