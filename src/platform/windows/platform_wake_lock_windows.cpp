// SPDX-License-Identifier: MIT
#include "platform/wake_lock.h"
#include "platform/windows/wake_lock_windows.h"

namespace tockwell {

// Supplies the wake lock for Windows; the caller owns the returned object.
std::unique_ptr<WakeLock> makePlatformWakeLock() {
    return std::make_unique<WindowsWakeLock>();
}

}  // namespace tockwell
