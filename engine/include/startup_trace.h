// SPDX-License-Identifier: MIT
// Start-up marks for finding where the time to the first frame goes: with
// TOCKWELL_STARTUP_TRACE set, each mark prints "startup-trace <ms> <label>" on stderr,
// <ms> being the monotonic clock in milliseconds (CLOCK_MONOTONIC on Linux, the clock
// bench/startup_trace.py reads when it starts the program). Without the variable a
// mark costs one cached check. Header-only, so the runner, the engine and the app
// share it without a library.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace lumaret {

inline bool startupTraceEnabled() {
    static const bool enabled = std::getenv("TOCKWELL_STARTUP_TRACE") != nullptr;
    return enabled;
}

inline void startupMark(const char* label) {
    if (!startupTraceEnabled()) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "startup-trace %.3f %s\n",
                 std::chrono::duration<double, std::milli>(now).count(), label);
}

}  // namespace lumaret
