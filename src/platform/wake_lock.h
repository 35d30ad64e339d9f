// SPDX-License-Identifier: MIT
#pragma once

#include "platform/completion.h"

namespace tockwell {

// Keeps the display awake while switched on.
class WakeLock {
public:
    virtual ~WakeLock() = default;
    virtual void toggle(bool on, Completion done) = 0;
};

}  // namespace tockwell
