// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace tockwell {

// One phase of a run. Modes are immutable and identified by their name: two modes
// are the same mode when their names are equal.
struct Mode {
    std::string_view name;
    std::uint32_t color;  // ARGB
    std::int64_t step;    // seconds added to the counter on each tick

    friend bool operator==(const Mode& a, const Mode& b) { return a.name == b.name; }
};

// The four phases. They are compile-time constants, so they exist exactly once and
// no other Mode is ever made by the app.
struct ModeRegister {
    static constexpr Mode IDLE{"Idle", 0xFF4CAF50u, 0};
    static constexpr Mode TALK{"Talk", 0xFF4CAF50u, -1};
    static constexpr Mode DISCUSSION{"Discussion", 0xFFFF9800u, -1};
    static constexpr Mode OVERTIME{"Overtime", 0xFFF44336u, +1};
};

}  // namespace tockwell
