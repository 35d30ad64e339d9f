// SPDX-License-Identifier: MIT
#include "state/mode.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

// Checks the registered name, color and step of each of the four phases, then that equality
// between modes rests on the name alone.
TEST(ModeTest, RegisterHoldsTheFourPhases) {
    const struct {
        Mode mode;
        std::string_view name;
        std::uint32_t color;
        std::int64_t step;
    } cases[] = {
        {ModeRegister::IDLE, "Idle", 0xFF4CAF50u, 0},
        {ModeRegister::TALK, "Talk", 0xFF4CAF50u, -1},
        {ModeRegister::DISCUSSION, "Discussion", 0xFFFF9800u, -1},
        {ModeRegister::OVERTIME, "Overtime", 0xFFF44336u, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mode.name, c.name);
        EXPECT_EQ(c.mode.color, c.color);
        EXPECT_EQ(c.mode.step, c.step);
    }
}

TEST(ModeTest, ModesAreComparedByName) {
    // IDLE and TALK share 0xFF4CAF50, so a comparison by color could not tell them apart.
    EXPECT_EQ(ModeRegister::IDLE.color, ModeRegister::TALK.color);
    EXPECT_NE(ModeRegister::IDLE, ModeRegister::TALK);
    // Color and step differ from TALK's here, yet the shared name makes the two equal.
    const Mode sameName{"Talk", 0, 0};
    EXPECT_EQ(sameName, ModeRegister::TALK);
}

}  // namespace
}  // namespace tockwell
