// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tockwell::base {

// One character of UTF-8 text: its code point and how many bytes it takes (1 to 4).
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0;

    friend bool operator==(const Utf8Character&, const Utf8Character&) = default;
};

// The well-formed UTF-8 sequence that starts at `text[at]`, or nothing: not for a
// continuation byte, a lead byte that no character starts with (0x80-0xC1, 0xF5-0xFF),
// a sequence cut short by the end or by a byte that does not continue it, an overlong
// form (one that a shorter sequence could have written), a surrogate (U+D800-U+DFFF) or
// anything past U+10FFFF. `at` must lie inside `text`.
constexpr std::optional<Utf8Character> utf8CharacterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80) return Utf8Character{first, 1};
    std::size_t length = 0;
    char32_t value = 0;
    // The allowed range of the second byte: narrower after the lead bytes that could
    // begin an overlong form, a surrogate or a code point past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2, value = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, value = first & 0x0F;
        if (first == 0xE0) low = 0xA0;   // below U+0800: overlong
        if (first == 0xED) high = 0x9F;  // U+D800 and up: surrogates
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, value = first & 0x07;
        if (first == 0xF0) low = 0x90;   // below U+10000: overlong
        if (first == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return std::nullopt;
    }
    if (text.size() - at < length) return std::nullopt;
    if (byte(at + 1) < low || byte(at + 1) > high) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(at + k);
        if (next < 0x80 || next > 0xBF) return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    return Utf8Character{value, length};
}

}  // namespace tockwell::base
