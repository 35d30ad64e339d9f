// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace tockwell {

// Profiles hold whole minutes, the counter holds seconds. A minute value is in range
// when its seconds (minutes x 60) fit a signed 64-bit integer; every way a minute
// value enters the app (stored presets, the minute fields) goes through
// parseMinutes, so the counter can never overflow.
inline constexpr std::int64_t kMaxMinutes = std::numeric_limits<std::int64_t>::max() / 60;
inline constexpr std::int64_t kMinMinutes = std::numeric_limits<std::int64_t>::min() / 60;

constexpr bool minutesInRange(std::int64_t minutes) {
    return minutes >= kMinMinutes && minutes <= kMaxMinutes;
}

// Seconds of a minute value. Values out of range saturate instead of overflowing; the
// app never produces them, this only keeps a programming error from becoming
// undefined behaviour.
constexpr std::int64_t minutesToSeconds(std::int64_t minutes) {
    if (minutes > kMaxMinutes) return std::numeric_limits<std::int64_t>::max();
    if (minutes < kMinMinutes) return std::numeric_limits<std::int64_t>::min();
    return minutes * 60;
}

// Reads a non-empty run of ASCII digits 0-9 (leading zeros allowed) as minutes.
// Anything else -- signs, blanks, other digits, values out of range -- is no number.
std::optional<std::int64_t> parseMinutes(std::string_view text);

}  // namespace tockwell
