// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "state/application_state.h"

namespace tockwell::cues {

// What the overtime-flash switch adds to the screen. Driven by the one-second tick,
// so it costs no redraw beyond the clock's own: the window flashes once in each of
// the first kOvertimeFlashes seconds of Overtime, then the header dims every other
// second (a slow pulse, two seconds a cycle) for as long as Overtime lasts.
inline constexpr std::int64_t kOvertimeFlashes = 3;

enum class OvertimeCue { None, FlashWindow, PulseHeader };

struct OvertimeCueState {
    OvertimeCue cue = OvertimeCue::None;
    // For PulseHeader: the header is dimmed in this second.
    bool headerDimmed = false;
    friend bool operator==(const OvertimeCueState&, const OvertimeCueState&) = default;
};

constexpr OvertimeCueState overtimeCue(bool switchOn, const ApplicationState& state) {
    if (!switchOn || state.mode != ModeRegister::OVERTIME || state.seconds < 0) return {};
    if (state.seconds < kOvertimeFlashes) return {OvertimeCue::FlashWindow, false};
    return {OvertimeCue::PulseHeader, (state.seconds - kOvertimeFlashes) % 2 == 1};
}

}  // namespace tockwell::cues
