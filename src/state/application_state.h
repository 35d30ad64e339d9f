// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "state/minutes.h"
#include "state/mode.h"
#include "state/profile.h"
#include "state/profile_collection.h"

namespace tockwell {

// The timer state. While the mode is IDLE, `seconds` equals the talk length in
// seconds: whoever changes the active profile calls reset() right afterwards.
struct ApplicationState {
    // In IDLE the talk length; in TALK and DISCUSSION the seconds left in the phase;
    // in OVERTIME the seconds spent in overtime.
    std::int64_t seconds = 0;
    Mode mode = ModeRegister::IDLE;
    ProfileCollection profiles;
    Profile profile{0, 0};
    bool remindMe = true;
    bool showSecondaryClock = false;
    bool timerIsPrimary = true;
    // The window flashes when Overtime starts, then its header pulses (cues/overtime_cue.h).
    bool overtimeFlash = false;
    // The phases in the colour-blind safe palette (state/phase_colors.h).
    bool colorBlindSafe = false;

    // Puts the counter back to the talk length. Leaves the mode alone.
    void reset() { seconds = minutesToSeconds(profile.talk); }
};

}  // namespace tockwell
