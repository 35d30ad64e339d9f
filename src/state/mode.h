// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "base/translatable.h"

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
    // One line each: the remote pages' build reads the colours from these lines.
    // clang-format off
    // The names are also what the settings, the session log and the network carry, so
    // they stay English there; the screens show their translations (context "Phase").
    //: Phase name in the header: no run under way (the clock shows the talk's length)
    static constexpr Mode IDLE{TOCKWELL_TRANSLATE_NOOP("Phase", "Idle"), 0xFF4CAF50u, 0};
    //: Phase name in the header: the speaker is giving the talk
    static constexpr Mode TALK{TOCKWELL_TRANSLATE_NOOP("Phase", "Talk"), 0xFF4CAF50u, -1};
    //: Phase name in the header: questions and answers after the talk
    static constexpr Mode DISCUSSION{TOCKWELL_TRANSLATE_NOOP("Phase", "Discussion"), 0xFFFF9800u, -1};
    //: Phase name in the header: the slot's time is used up and the clock counts up
    static constexpr Mode OVERTIME{TOCKWELL_TRANSLATE_NOOP("Phase", "Overtime"), 0xFFF44336u, +1};
    // clang-format on
};

}  // namespace tockwell
