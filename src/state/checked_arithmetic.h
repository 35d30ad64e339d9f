// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace tockwell {

// Sums and differences of signed 64-bit counts that never overflow: the bounds are
// tested before the operation (the same way minutes.h keeps minutes x 60 in range),
// so the code needs no compiler builtin and builds with every compiler.

// a + b, or nothing when the result does not fit in 64 bits.
constexpr std::optional<std::int64_t> checkedAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    if (b > 0 && a > max - b) return std::nullopt;
    if (b < 0 && a < min - b) return std::nullopt;
    return a + b;
}

// a - b, or nothing when the result does not fit in 64 bits.
constexpr std::optional<std::int64_t> checkedSubtract(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    if (b < 0 && a > max + b) return std::nullopt;
    if (b > 0 && a < min + b) return std::nullopt;
    return a - b;
}

}  // namespace tockwell
