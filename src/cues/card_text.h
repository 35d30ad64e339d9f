// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/phrase.h"

namespace tockwell::cues {

// The cards a chair sends most, each with the name its HTTP endpoint uses
// (".../api/card/NAME") and the text the speaker sees.
struct FixedCard {
    std::string_view name;
    std::string_view text;
};
inline constexpr std::array<FixedCard, 4> kFixedCards{{
    {"two-minutes", "2 minutes"},
    {"wrap-up", "Wrap up"},
    {"last-question", "Last question"},
    {"microphone", "Microphone"},
}};

// The fixed card of that endpoint name, if any.
std::optional<std::string_view> fixedCardText(std::string_view name);

// A custom card's text holds at most this many characters (Unicode code points), so
// the banner shows it in a size the room can read.
inline constexpr std::size_t kMaxCardCharacters = 60;

enum class CardTextError {
    Empty,             // nothing but blanks and other characters that show nothing
    TooLong,           // over kMaxCardCharacters
    InvalidUtf8,       // not UTF-8, or an overlong or surrogate form
    ControlCharacter,  // C0/C1 controls, DEL, line and paragraph separators, bidi overrides
    Markup,            // '<' or '>': the text is never markup, and we say so rather than guess
};

// A card's text as the banner shows it (blanks at either end dropped), or why it is
// refused. The text is always shown as plain text; the markup refusal is there so a
// sender who meant markup learns it is not supported instead of seeing tags on stage.
struct CardTextCheck {
    std::optional<std::string> text;
    std::optional<CardTextError> error;
};
CardTextCheck checkCardText(std::string_view raw);

// A short English reason for an error, for the HTTP answer.
std::string_view describe(CardTextError error);
// The same as a phrase the screens translate (context "CardText").
Phrase describePhrase(CardTextError error);

}  // namespace tockwell::cues
