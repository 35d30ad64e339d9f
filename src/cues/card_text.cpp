// SPDX-License-Identifier: MIT
#include "cues/card_text.h"

#include <cstdint>
#include <string>

#include "base/translatable.h"
#include "base/utf8.h"

namespace tockwell::cues {
namespace {

// Characters that would move, hide or reorder text on the banner rather than be read.
bool isControl(char32_t c) {
    // Everything below 0x20 counts, so a tab or line break is refused too. The direction marks
    // 0x200E and 0x200F are not here: they pass inside a text and only isInvisible lists them.
    // 0xFEFF is in both lists, but checkCardText asks this one first, so it gives ControlCharacter
    // and not Empty.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// Characters that show nothing on their own: the Unicode spaces (no-break ones
// included), zero-width spaces and joiners, direction marks, fillers and selectors. A
// card of only these would put an empty banner on stage.
bool isInvisible(char32_t c) {
    return c == ' ' || c == 0x00A0 || c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F ||
           c == 0x1160 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
           c == 0x202F || (c >= 0x205F && c <= 0x2064) || c == 0x2800 || c == 0x3000 ||
           c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xE0000 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF);
}

}  // namespace

// The match is exact and case-sensitive: "wrap-up" gives "Wrap up", while "Wrap-Up" gives nullopt.
// The view points at a string literal in kFixedCards, so it stays valid for the whole run.
std::optional<std::string_view> fixedCardText(std::string_view name) {
    for (const FixedCard& card : kFixedCards) {
        if (card.name == name) return card.text;
    }
    return std::nullopt;
}

// The result has either a text or an error, not both. Within the loop the first bad character
// decides the error; Empty and TooLong are considered only once the whole input has passed, so 70
// letters followed by '<' give Markup.
CardTextCheck checkCardText(std::string_view raw) {
    // Every byte is looked at before anything is cut, so an error is found wherever it is.
    std::size_t characters = 0;
    bool visible = false;
    for (std::size_t at = 0; at < raw.size();) {
        const std::optional<base::Utf8Character> character = base::utf8CharacterAt(raw, at);
        if (!character) return {.text = std::nullopt, .error = CardTextError::InvalidUtf8};
        // Moves on by whole characters, so a two-byte letter counts once towards the limit.
        at += character->length;
        const char32_t c = character->codePoint;
        if (isControl(c)) return {.text = std::nullopt, .error = CardTextError::ControlCharacter};
        if (c == '<' || c == '>') return {.text = std::nullopt, .error = CardTextError::Markup};
        visible = visible || !isInvisible(c);
        ++characters;
    }
    if (!visible) return {.text = std::nullopt, .error = CardTextError::Empty};
    // Only the ASCII space is trimmed, one byte and one character each, so the count stays right:
    // 60 letters with two spaces at either end count 64, then 60, and pass. A no-break space at an
    // end stays and counts.
    std::string_view text = raw;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1), --characters;
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1), --characters;
    if (characters > kMaxCardCharacters)
        return {.text = std::nullopt, .error = CardTextError::TooLong};
    return {.text = std::string(text), .error = std::nullopt};
}

Phrase describePhrase(CardTextError error) {
    const auto fixed = [](const char* text) { return Phrase{"CardText", text}; };
    switch (error) {
        case CardTextError::Empty:
            return fixed(TOCKWELL_TRANSLATE_NOOP("CardText", "the card has no text"));
        // The limit travels as a number beside the text, so the message follows
        // kMaxCardCharacters.
        case CardTextError::TooLong:
            return {"CardText",
                    TOCKWELL_TRANSLATE_N_NOOP("CardText", "a card holds at most %n characters"),
                    static_cast<long long>(kMaxCardCharacters)};
        case CardTextError::InvalidUtf8:
            return fixed(TOCKWELL_TRANSLATE_NOOP("CardText", "the text is not UTF-8"));
        case CardTextError::ControlCharacter:
            return fixed(TOCKWELL_TRANSLATE_NOOP("CardText", "the text holds control characters"));
        case CardTextError::Markup:
            return fixed(
                TOCKWELL_TRANSLATE_NOOP("CardText", "cards are plain text: no '<' or '>'"));
    }
    // Reached only by a value outside the enum; describe passes -1 to get its fallback text from
    // here.
    return fixed(TOCKWELL_TRANSLATE_NOOP("CardText", "bad card text"));
}

std::string_view describe(CardTextError error) {
    // Made once per error, so the view stays valid.
    static const std::array<std::string, 6> texts{
        englishText(describePhrase(CardTextError::Empty)),
        englishText(describePhrase(CardTextError::TooLong)),
        englishText(describePhrase(CardTextError::InvalidUtf8)),
        englishText(describePhrase(CardTextError::ControlCharacter)),
        englishText(describePhrase(CardTextError::Markup)),
        englishText(describePhrase(static_cast<CardTextError>(-1))),
    };
    // The indexes follow the order of the array above, so a new error needs its entry and its case
    // to agree.
    switch (error) {
        case CardTextError::Empty:
            return texts[0];
        case CardTextError::TooLong:
            return texts[1];
        case CardTextError::InvalidUtf8:
            return texts[2];
        case CardTextError::ControlCharacter:
            return texts[3];
        case CardTextError::Markup:
            return texts[4];
    }
    return texts[5];
}

}  // namespace tockwell::cues
