// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "cues/overtime_cue.h"

namespace tockwell::cues {
namespace {

// Checks the cue as a function of the switch, the mode and the seconds in that mode, one table row
// per case. Seconds count from 0, so the flash covers 0, 1 and 2 and the pulse starts at 3. From
// there odd seconds are bright and even ones dimmed, which is why 3604 expects the dimmed state.
TEST(OvertimeCueTest, FlashesThreeTimesThenPulsesWhileOvertimeLasts) {
    const OvertimeCueState none{};
    const OvertimeCueState flash{OvertimeCue::FlashWindow, false};
    const OvertimeCueState bright{OvertimeCue::PulseHeader, false};
    const OvertimeCueState dimmed{OvertimeCue::PulseHeader, true};
    const struct {
        const char* what;
        bool switchOn;
        Mode mode;
        std::int64_t seconds;
        OvertimeCueState expected;
    } cases[] = {
        {"switch off in overtime", false, ModeRegister::OVERTIME, 0, none},
        {"switch off later in overtime", false, ModeRegister::OVERTIME, 100, none},
        {"talk", true, ModeRegister::TALK, 0, none},
        {"discussion at zero", true, ModeRegister::DISCUSSION, 0, none},
        {"idle", true, ModeRegister::IDLE, 1, none},
        {"first second of overtime", true, ModeRegister::OVERTIME, 0, flash},
        {"third second", true, ModeRegister::OVERTIME, 2, flash},
        {"fourth second: the pulse starts bright", true, ModeRegister::OVERTIME, 3, bright},
        {"then dims", true, ModeRegister::OVERTIME, 4, dimmed},
        {"and goes on", true, ModeRegister::OVERTIME, 5, bright},
        {"an hour later", true, ModeRegister::OVERTIME, 3604, dimmed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new state for each row, so everything except the mode and the seconds keeps its
        // default and nothing carries over from the row before.
        ApplicationState state;
        state.mode = c.mode;
        state.seconds = c.seconds;
        EXPECT_EQ(overtimeCue(c.switchOn, state), c.expected);
    }
}

}  // namespace
}  // namespace tockwell::cues
