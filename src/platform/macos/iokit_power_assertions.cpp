// SPDX-License-Identifier: MIT
// The display-sleep power assertion through IOKit. Built on macOS only.
#include <CoreFoundation/CoreFoundation.h>
#include <IOKit/pwr_mgt/IOPMLib.h>

#include "platform/macos/wake_lock_macos.h"

namespace tockwell {

MacWakeLock::PowerAssertions iokitPowerAssertions() {
    return {
        .create =
            [](std::uint32_t* id) {
                IOPMAssertionID assertion = kIOPMNullAssertionID;
                // The name shows in `pmset -g assertions` as the reason the display stays on.
                const IOReturn result = IOPMAssertionCreateWithName(
                    kIOPMAssertionTypePreventUserIdleDisplaySleep, kIOPMAssertionLevelOn,
                    CFSTR("Tockwell: a talk is being timed"), &assertion);
                *id = assertion;
                return static_cast<std::int32_t>(result);
            },
        .release =
            [](std::uint32_t id) { return static_cast<std::int32_t>(IOPMAssertionRelease(id)); },
    };
}

MacWakeLock::MacWakeLock() : MacWakeLock(iokitPowerAssertions()) {}

}  // namespace tockwell
