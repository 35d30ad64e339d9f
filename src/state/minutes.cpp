// SPDX-License-Identifier: MIT
#include "state/minutes.h"

#include <charconv>

namespace tockwell {

// Turns text into minutes in three steps: digits only, conversion, range check.
std::optional<std::int64_t> parseMinutes(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // std::from_chars accepts a leading minus, so "-5" has to be turned away here.
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (!minutesInRange(value)) return std::nullopt;
    return value;
}

}  // namespace tockwell
