// SPDX-License-Identifier: MIT
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace tockwell::base {
namespace {

using namespace std::string_view_literals;

// Checks utf8CharacterAt against a table of byte sequences, each with the character expected at an
// offset, or nullopt where the bytes are not well-formed UTF-8. Accepted rows sit at the edges of
// each length and around the surrogates; rejected ones lie just beyond, or are broken or cut
// short.
TEST(Utf8Test, WellFormedSequencesOnly) {
    const struct {
        const char* what;
        // The sv suffix keeps the literal's length, so the NUL row holds one byte; converting from
        // a plain char pointer would stop at the NUL and give an empty view.
        std::string_view text;
        std::size_t at;
        // Code point, then bytes used: C3 A4 gives 3 * 64 + 0x24 = 0xE4 in 2 bytes. E0 9F BF would
        // give 0x7FF, which fits in two bytes, so it is overlong.
        std::optional<Utf8Character> expected;
    } cases[] = {
        {"ASCII", "A"sv, 0, Utf8Character{U'A', 1}},
        {"NUL is a character", "\0"sv, 0, Utf8Character{0, 1}},
        {"two bytes, smallest", "\xC2\x80"sv, 0, Utf8Character{0x80, 2}},
        {"two bytes, largest", "\xDF\xBF"sv, 0, Utf8Character{0x7FF, 2}},
        {"three bytes, smallest", "\xE0\xA0\x80"sv, 0, Utf8Character{0x800, 3}},
        {"just below the surrogates", "\xED\x9F\xBF"sv, 0, Utf8Character{0xD7FF, 3}},
        {"just above the surrogates", "\xEE\x80\x80"sv, 0, Utf8Character{0xE000, 3}},
        {"three bytes, largest", "\xEF\xBF\xBF"sv, 0, Utf8Character{0xFFFF, 3}},
        {"four bytes, smallest", "\xF0\x90\x80\x80"sv, 0, Utf8Character{0x10000, 4}},
        {"the last code point", "\xF4\x8F\xBF\xBF"sv, 0, Utf8Character{0x10FFFF, 4}},
        {"in the middle of text", "a\xC3\xA4z"sv, 1, Utf8Character{0xE4, 2}},
        {"overlong two bytes (C0)", "\xC0\x80"sv, 0, std::nullopt},
        {"overlong two bytes (C1)", "\xC1\xBF"sv, 0, std::nullopt},
        {"overlong three bytes", "\xE0\x9F\xBF"sv, 0, std::nullopt},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF"sv, 0, std::nullopt},
        {"first surrogate", "\xED\xA0\x80"sv, 0, std::nullopt},
        {"last surrogate", "\xED\xBF\xBF"sv, 0, std::nullopt},
        {"past U+10FFFF", "\xF4\x90\x80\x80"sv, 0, std::nullopt},
        {"lead byte F5", "\xF5\x80\x80\x80"sv, 0, std::nullopt},
        {"lead byte FF", "\xFF"sv, 0, std::nullopt},
        {"a continuation byte alone", "\x80"sv, 0, std::nullopt},
        {"cut short by the end", "\xE2\x82"sv, 0, std::nullopt},
        {"cut short by ASCII", "\xE2\x41\x82"sv, 0, std::nullopt},
        {"last byte not a continuation", "\xF0\x90\x80\x41"sv, 0, std::nullopt},
        {"a lead byte where a continuation belongs", "\xC3\xC3"sv, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message; EXPECT_EQ does not stop the loop, so later rows
        // still run.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8CharacterAt(c.text, c.at), c.expected);
    }
}

}  // namespace
}  // namespace tockwell::base
