// SPDX-License-Identifier: MIT
#include "platform/macos/wake_lock_macos.h"
#include "platform/wake_lock.h"

namespace tockwell {

// Gives macOS builds the lock that holds an IOKit power assertion.
std::unique_ptr<WakeLock> makePlatformWakeLock() {
    return std::make_unique<MacWakeLock>();
}

}  // namespace tockwell
