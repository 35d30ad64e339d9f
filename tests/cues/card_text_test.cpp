// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "cues/card_text.h"

namespace tockwell::cues {
namespace {

// Runs checkCardText over raw texts and compares both halves of its result: a row expects either
// the text to show or one error, never both. Blanks at the ends go before the length is counted,
// so 60 characters with two blanks on each side pass. The whole text is examined even past the
// limit: 120 letters and a newline give ControlCharacter, not TooLong. The second test looks up
// fixedCardText by name and ties the two together, since a fixed card must pass the same check
// unchanged.
TEST(CardTextTest, AcceptsPlainTextAndRefusesTheRest) {
    // Round brackets matter: with braces the string would hold two characters, the one with code
    // 60 and an x.
    const std::string sixty(60, 'x');
    const std::string umlauts60 = [] {
        std::string s;
        // Makes 120 bytes that count as 60 characters, so one more is the 61st and gives TooLong.
        for (int i = 0; i < 60; ++i) s += "\xC3\xA4";  // "ä", two bytes, one character
        return s;
    }();
    const struct {
        const char* what;
        // A std::string with its own length, because the NUL row holds a zero byte; a plain C
        // string would end there, after four characters.
        std::string raw;
        // {} in a row is an empty optional, not an empty string: after an error no text is given
        // at all.
        std::optional<std::string> text;
        std::optional<CardTextError> error;
    } cases[] = {
        {"plain", "Wrap up", "Wrap up", {}},
        {"blanks at the ends dropped", "  Slide 12 please ", "Slide 12 please", {}},
        {"ampersand is text", "Q&A next", "Q&A next", {}},
        {"60 characters", sixty, sixty, {}},
        {"61 characters", sixty + "x", {}, CardTextError::TooLong},
        {"blanks at the ends do not count", "  " + sixty + "  ", sixty, {}},
        {"counted in characters, not bytes", umlauts60, umlauts60, {}},
        {"61 two-byte characters", umlauts60 + "\xC3\xA4", {}, CardTextError::TooLong},
        {"emoji is one character", "Mic \xF0\x9F\x8E\xA4", "Mic \xF0\x9F\x8E\xA4", {}},
        {"empty", "", {}, CardTextError::Empty},
        {"only blanks", "   ", {}, CardTextError::Empty},
        {"only a zero-width space", "\u200B", {}, CardTextError::Empty},
        {"zero-width joiners and a word joiner", "\u200C\u200D \u2060", {}, CardTextError::Empty},
        {"no-break spaces", "\u00A0\u202F\u2007", {}, CardTextError::Empty},
        {"other Unicode spaces", "\u2003\u3000\u205F\u1680", {}, CardTextError::Empty},
        {"direction marks and a soft hyphen", "\u200E\u200F\u00AD", {}, CardTextError::Empty},
        {"a Hangul filler and a braille blank", "\u3164\u2800", {}, CardTextError::Empty},
        {"a variation selector alone", "\uFE0F", {}, CardTextError::Empty},
        {"a visible character among invisible ones", "\u200B!\u00A0", "\u200B!\u00A0", {}},
        {"no-break space inside words kept", "Wrap\u00A0up", "Wrap\u00A0up", {}},
        {"newline", "Wrap\nup", {}, CardTextError::ControlCharacter},
        {"tab", "Wrap\tup", {}, CardTextError::ControlCharacter},
        {"NUL", std::string("Wrap\0up", 7), {}, CardTextError::ControlCharacter},
        {"DEL", "Wrap\x7Fup", {}, CardTextError::ControlCharacter},
        {"C1 control", "Wrap\xC2\x85up", {}, CardTextError::ControlCharacter},
        {"right-to-left override", "Wrap\xE2\x80\xAEup", {}, CardTextError::ControlCharacter},
        {"line separator", "Wrap\xE2\x80\xA8up", {}, CardTextError::ControlCharacter},
        {"tag", "<b>Wrap</b>", {}, CardTextError::Markup},
        {"rich text entity kept as text", "&lt;b&gt;", "&lt;b&gt;", {}},
        {"lone continuation byte", "Wrap\x80", {}, CardTextError::InvalidUtf8},
        {"overlong slash", "\xC0\xAF", {}, CardTextError::InvalidUtf8},
        {"surrogate", "\xED\xA0\x80", {}, CardTextError::InvalidUtf8},
        {"cut multi-byte character", "Wrap \xE2\x82", {}, CardTextError::InvalidUtf8},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {}, CardTextError::InvalidUtf8},
        {"an error past the limit is still found",
         sixty + sixty + "\n",
         {},
         CardTextError::ControlCharacter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CardTextCheck check = checkCardText(c.raw);
        EXPECT_EQ(check.text, c.text);
        EXPECT_EQ(check.error, c.error);
    }
}

TEST(CardTextTest, FixedCardsByName) {
    EXPECT_EQ(fixedCardText("two-minutes"), "2 minutes");
    EXPECT_EQ(fixedCardText("wrap-up"), "Wrap up");
    EXPECT_EQ(fixedCardText("last-question"), "Last question");
    EXPECT_EQ(fixedCardText("microphone"), "Microphone");
    // The lookup takes the card's name, wrap-up, and not the text it shows.
    EXPECT_EQ(fixedCardText("Wrap up"), std::nullopt);
    EXPECT_EQ(fixedCardText(""), std::nullopt);
    // Every fixed text passes the check unchanged.
    for (const FixedCard& card : kFixedCards) EXPECT_EQ(checkCardText(card.text).text, card.text);
}

}  // namespace
}  // namespace tockwell::cues
