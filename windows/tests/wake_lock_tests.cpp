// SPDX-License-Identifier: MIT
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows/wake_lock_windows.h"
#include "table_runner.h"

// Each row swaps the system call for a lambda that records the flags and answers with
// `previousState`. The failure rows can thus be tested without making the real call fail.
TEST_CASE(WakeLockAsksForTheDisplayAndReleasesIt) {
    const struct {
        const char* what;
        bool on;
        std::uint32_t previousState;  // what the system call answers; 0 is a failure
        std::uint32_t expectedFlags;
        std::optional<std::string> expectedError;
    } cases[] = {
        {"on", true, 0x80000000u, 0x80000002u, std::nullopt},
        {"off", false, 0x80000002u, 0x80000000u, std::nullopt},
        {"on fails", true, 0, 0x80000002u, "SetThreadExecutionState(0x80000002) failed"},
        {"off fails", false, 0, 0x80000000u, "SetThreadExecutionState(0x80000000) failed"},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(c.what);
        std::vector<std::uint32_t> calls;
        tockwell::WindowsWakeLock wakeLock([&](std::uint32_t flags) {
            calls.push_back(flags);
            return c.previousState;
        });
        int answers = 0;
        // Starts as a text that no row expects, so a listener that is never called cannot pass for
        // success, which is `std::nullopt`.
        std::optional<std::string> error = "not called";
        wakeLock.setHeld(c.on, [&](const std::optional<std::string>& e) {
            ++answers;
            error = e;
        });
        // Comparing the whole vector checks the number of calls as well as the flags: a repeated
        // or additional call fails the case.
        CHECK_EQ(calls, std::vector<std::uint32_t>{c.expectedFlags});
        CHECK_EQ(answers, 1);
        CHECK(error == c.expectedError);
    }
}

TEST_CASE(WakeLockSystemCallSucceeds) {
    // The real call on this thread: on, then off, each answered once without an error.
    tockwell::WindowsWakeLock wakeLock;
    // The order matters: "off" comes last, so the request made by "on" does not stay in force on
    // this thread for later tests.
    for (const bool on : {true, false}) {
        SCOPED_CASE(on ? "on" : "off");
        int answers = 0;
        wakeLock.setHeld(on, [&](const std::optional<std::string>& error) {
            ++answers;
            CHECK(!error.has_value());
        });
        CHECK_EQ(answers, 1);
    }
    wakeLock.setHeld(false, nullptr);  // no listener: nothing to answer, nothing breaks
}
