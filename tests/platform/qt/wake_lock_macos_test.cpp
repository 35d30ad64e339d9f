// SPDX-License-Identifier: MIT
// The macOS wake lock's bookkeeping over recorded power-assertion calls (the IOKit calls
// themselves are built on macOS only).
#include "platform/macos/wake_lock_macos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tockwell {
namespace {

using ::testing::ElementsAre;

// Records the calls; hands out ids 7, 8, ... and fails `create` while `createResult` is set.
struct RecordedAssertions {
    std::vector<std::string> calls;
    std::uint32_t nextId = 7;
    std::int32_t createResult = 0;

    MacWakeLock::PowerAssertions calls_through() {
        return {
            .create =
                [this](std::uint32_t* id) {
                    calls.push_back("create");
                    if (createResult != 0) return createResult;
                    *id = nextId++;
                    return std::int32_t{0};
                },
            .release =
                [this](std::uint32_t id) {
                    calls.push_back("release " + std::to_string(id));
                    return std::int32_t{0};
                },
        };
    }
};

std::optional<std::string> toggle(MacWakeLock& lock, bool on) {
    std::optional<std::string> answer = "no answer";
    lock.setHeld(on, [&](const std::optional<std::string>& error) { answer = error; });
    return answer;
}

TEST(MacWakeLockTest, HoldsOneAssertionFromOnToOff) {
    RecordedAssertions assertions;
    MacWakeLock lock(assertions.calls_through());
    EXPECT_EQ(toggle(lock, false), std::nullopt);  // off while off: nothing to release
    EXPECT_EQ(toggle(lock, true), std::nullopt);
    EXPECT_EQ(toggle(lock, true), std::nullopt);  // on while on: still one assertion
    EXPECT_EQ(toggle(lock, false), std::nullopt);
    EXPECT_EQ(toggle(lock, false), std::nullopt);
    EXPECT_EQ(toggle(lock, true), std::nullopt);
    EXPECT_EQ(toggle(lock, false), std::nullopt);
    EXPECT_THAT(assertions.calls, ElementsAre("create", "release 7", "create", "release 8"));
}

TEST(MacWakeLockTest, AFailedCreateIsReportedAndTheNextOnTriesAgain) {
    RecordedAssertions assertions;
    MacWakeLock lock(assertions.calls_through());
    assertions.createResult = static_cast<std::int32_t>(0xE00002C2);  // kIOReturnBadArgument
    EXPECT_EQ(toggle(lock, true), "IOPMAssertionCreateWithName failed with IOReturn 0xE00002C2");
    EXPECT_EQ(toggle(lock, false), std::nullopt);  // nothing held, nothing released
    assertions.createResult = 0;
    EXPECT_EQ(toggle(lock, true), std::nullopt);
    EXPECT_THAT(assertions.calls, ElementsAre("create", "create"));
}

TEST(MacWakeLockTest, TheEndOfTheLockReleasesAHeldAssertion) {
    RecordedAssertions assertions;
    {
        MacWakeLock lock(assertions.calls_through());
        lock.setHeld(true, nullptr);
    }
    EXPECT_THAT(assertions.calls, ElementsAre("create", "release 7"));
}

}  // namespace
}  // namespace tockwell
