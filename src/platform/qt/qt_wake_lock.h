// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "platform/wake_lock.h"

namespace tockwell {

// The wake lock of the system this build runs on:
// - Windows: SetThreadExecutionState (the Windows platform code);
// - macOS: an IOKit display-sleep power assertion (the macOS platform code);
// - Linux: none; the home state never asks there, and a request succeeds doing nothing;
// - iOS, Android: not built yet; a request answers "not supported here", which the home
//   state reports to the error log while the timer runs on.
std::unique_ptr<WakeLock> makePlatformWakeLock();

}  // namespace tockwell
