// SPDX-License-Identifier: MIT
#include "platform/windows/wake_lock_windows.h"

#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace tockwell {

// Turns setHeld into one call that sets the thread's execution state, then reports the outcome
// through the callback. These assertions tie the flag values written out in the header to those of
// windows.h, which the header does not include.
static_assert(WindowsWakeLock::kDisplayRequired == (ES_CONTINUOUS | ES_DISPLAY_REQUIRED));
static_assert(WindowsWakeLock::kContinuousOnly == ES_CONTINUOUS);

WindowsWakeLock::WindowsWakeLock()
    : WindowsWakeLock(
          [](std::uint32_t flags) -> std::uint32_t { return SetThreadExecutionState(flags); }) {}

WindowsWakeLock::WindowsWakeLock(SetExecutionState setExecutionState)
    : setExecutionState_(std::move(setExecutionState)) {}

void WindowsWakeLock::setHeld(bool on, Completion done) {
    const std::uint32_t flags = on ? kDisplayRequired : kContinuousOnly;
    const std::uint32_t previousState = setExecutionState_(flags);
    // The state is already set here; without a callback only the report is dropped.
    if (!done) return;
    if (previousState != 0) {
        done(std::nullopt);
        return;
    }
    char error[80];
    std::snprintf(error, sizeof(error), "SetThreadExecutionState(0x%08lX) failed",
                  static_cast<unsigned long>(flags));
    done(std::string(error));
}

}  // namespace tockwell
