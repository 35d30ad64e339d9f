// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/wake_lock.h"

namespace tockwell {

// Keeps the display awake on macOS with an IOKit power assertion of the type
// "PreventUserIdleDisplaySleep", held from the first toggle on until a toggle off (or the
// lock's end). The system drops the assertion by itself when the process ends.
class MacWakeLock final : public WakeLock {
public:
    // The two IOKit calls, in their documented shape: `create` is IOPMAssertionCreateWithName
    // for the display-sleep type at kIOPMAssertionLevelOn, storing the new assertion's id;
    // both return an IOReturn, 0 (kIOReturnSuccess) when the call worked.
    struct PowerAssertions {
        std::function<std::int32_t(std::uint32_t* id)> create;
        std::function<std::int32_t(std::uint32_t id)> release;
    };

    // Uses IOKit (iokit_power_assertions.cpp, built on macOS only).
    MacWakeLock();
    // Uses `assertions` instead, for tests.
    explicit MacWakeLock(PowerAssertions assertions);
    ~MacWakeLock() override;
    MacWakeLock(const MacWakeLock&) = delete;
    MacWakeLock& operator=(const MacWakeLock&) = delete;

    // On while on, or off while off, changes nothing and succeeds: one assertion at most.
    void setHeld(bool on, Completion done) override;

private:
    PowerAssertions assertions_;
    std::optional<std::uint32_t> held_;  // the id of the assertion while it is held
};

// IOKit's calls (iokit_power_assertions.cpp).
MacWakeLock::PowerAssertions iokitPowerAssertions();

}  // namespace tockwell
