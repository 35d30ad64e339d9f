// SPDX-License-Identifier: MIT
#include "remote/command_rate_limit.h"

#include <gtest/gtest.h>

namespace tockwell::remote {
namespace {

using std::chrono::milliseconds;

class CommandRateLimitTest : public ::testing::Test {
protected:
    bool at(int ms) { return limit.allow(CommandRateLimit::Time(milliseconds(1'000'000 + ms))); }
    CommandRateLimit limit{10, milliseconds(1000)};
};

TEST_F(CommandRateLimitTest, TenAtOnceThenNoneUntilTheFirstIsASecondOld) {
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(at(0)) << i;
    EXPECT_FALSE(at(0));
    EXPECT_FALSE(at(999));
    EXPECT_TRUE(at(1000));
}

TEST_F(CommandRateLimitTest, TheWindowSlidesCommandByCommand) {
    // One command every 100 ms is exactly the limit and always allowed.
    for (int ms = 0; ms < 5000; ms += 100) EXPECT_TRUE(at(ms)) << ms;
    // One more in between is the eleventh within a second.
    EXPECT_FALSE(at(4950));
}

TEST_F(CommandRateLimitTest, RefusedCommandsDoNotCount) {
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(at(0));
    for (int ms = 1; ms < 1000; ms += 10) EXPECT_FALSE(at(ms));
    // A flood that was refused does not push the next allowed command further out.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(at(1000)) << i;
}

}  // namespace
}  // namespace tockwell::remote
