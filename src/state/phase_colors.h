// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "state/colors.h"
#include "state/mode.h"

namespace tockwell {

// The colour a phase is shown in: its own (mode.h), or with the colour-blind safe
// switch on, the matching colour of the safe palette. Idle shares the talk's colour,
// as it does in the default palette.
constexpr std::uint32_t phaseColor(const Mode& mode, bool colourBlindSafe) {
    if (!colourBlindSafe) return mode.color;
    if (mode == ModeRegister::DISCUSSION) return colors::kSafeDiscussion;
    if (mode == ModeRegister::OVERTIME) return colors::kSafeOvertime;
    return colors::kSafeTalk;
}

}  // namespace tockwell
