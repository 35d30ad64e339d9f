// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "platform/wake_lock.h"

namespace tockwell {

// The wake lock of the system this build runs on:
// - Windows: SetThreadExecutionState (the Windows platform code);
// - macOS: an IOKit display-sleep power assertion (the macOS platform code);
// - Linux: the desktop portal's or the screensaver service's inhibit, over D-Bus;
// - iOS, Android: not built yet; a request answers "not supported here", which the home
//   state reports to the error log while the timer runs on.
std::unique_ptr<WakeLock> makePlatformWakeLock();

}  // namespace tockwell
