// SPDX-License-Identifier: MIT
#include "state/checked_arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace tockwell {
namespace {

// Checks that checkedAdd and checkedSubtract return the exact 64-bit result when it fits and an
// empty optional when it does not. Tables probe both sides of each limit at run time, and static
// assertions repeat a case of each function at compile time.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(CheckedArithmeticTest, AddFitsOrGivesNothing) {
    const struct {
        std::int64_t a;
        std::int64_t b;
        std::optional<std::int64_t> sum;
    } cases[] = {
        {0, 0, 0},
        {1199, -1, 1198},
        {-5, 3, -2},
        {kMax - 1, 1, kMax},
        {kMax, 0, kMax},
        {kMax, 1, std::nullopt},
        {kMax, kMax, std::nullopt},
        {1, kMax, std::nullopt},
        {kMax, -1, kMax - 1},
        {kMin + 1, -1, kMin},
        {kMin, 0, kMin},
        {kMin, -1, std::nullopt},
        {-1, kMin, std::nullopt},
        {kMin, kMin, std::nullopt},
        {kMin, 1, kMin + 1},
        {kMax, kMin, -1},
        {kMin, kMax, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
        // Compares optionals, so a sum of 0 and no sum at all are different results.
        EXPECT_EQ(checkedAdd(c.a, c.b), c.sum);
    }
}

// The range is lopsided, as kMin is -kMax - 1. Thus 0 - kMin is one too large, while -1 - kMin is
// exactly kMax; and 0 - kMax fits, while -2 - kMax falls one below kMin.
TEST(CheckedArithmeticTest, SubtractFitsOrGivesNothing) {
    const struct {
        std::int64_t a;
        std::int64_t b;
        std::optional<std::int64_t> difference;
    } cases[] = {
        {0, 0, 0},
        {1200, 1199, 1},
        {300, 301, -1},
        {kMax, 0, kMax},
        {kMax, -1, std::nullopt},
        {kMax - 1, -1, kMax},
        {0, kMin, std::nullopt},
        {-1, kMin, kMax},
        {kMin, 0, kMin},
        {kMin, 1, std::nullopt},
        {kMin + 1, 1, kMin},
        {0, kMax, -kMax},
        {-2, kMax, std::nullopt},
        {kMin, kMin, 0},
        {kMax, kMax, 0},
        {kMax, kMin, std::nullopt},
        {kMin, kMax, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " - " << c.b);
        EXPECT_EQ(checkedSubtract(c.a, c.b), c.difference);
    }
}

// Usable where the compiler evaluates constants: overflow there would not compile.
static_assert(checkedAdd(kMax, -kMax) == 0);
// An empty optional converts to false, so this demands that kMin - 1 gives no value.
static_assert(!checkedSubtract(kMin, 1));

}  // namespace
}  // namespace tockwell
