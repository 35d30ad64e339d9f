// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "platform/completion.h"

namespace tockwell {

// Keeps the display awake while held.
class WakeLock {
public:
    virtual ~WakeLock() = default;
    // Held (`on`) or released; asking for the state it is in already changes nothing.
    virtual void setHeld(bool on, Completion done) = 0;
};

// The wake lock of the system this build is for, defined by that system's folder:
// - Linux: the desktop portal's or the screensaver service's inhibit, over D-Bus;
// - Windows: SetThreadExecutionState;
// - macOS: an IOKit display-sleep power assertion;
// - iOS, Android: unavailable (platform/unavailable_wake_lock.cpp): a request answers
//   "not supported here", which the home state reports while the timer runs on.
std::unique_ptr<WakeLock> makePlatformWakeLock();

}  // namespace tockwell
