// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

#include "platform/wake_lock.h"

namespace tockwell {

// Keeps the display awake through SetThreadExecutionState. The request applies to the calling
// thread, so on and off must both come from the thread that runs the app's logic.
class WindowsWakeLock final : public WakeLock {
public:
    // SetThreadExecutionState's shape: takes the EXECUTION_STATE flags, returns the previous
    // state or 0 when the call failed.
    using SetExecutionState = std::function<std::uint32_t(std::uint32_t flags)>;

    // ES_CONTINUOUS | ES_DISPLAY_REQUIRED: the display stays on until the next call.
    static constexpr std::uint32_t kDisplayRequired = 0x80000002;
    // ES_CONTINUOUS alone: the system's idle timers work normally again.
    static constexpr std::uint32_t kContinuousOnly = 0x80000000;

    // Uses the system call.
    WindowsWakeLock();
    // Uses `setExecutionState` instead, for tests.
    explicit WindowsWakeLock(SetExecutionState setExecutionState);

    void setHeld(bool on, Completion done) override;

private:
    SetExecutionState setExecutionState_;
};

}  // namespace tockwell
