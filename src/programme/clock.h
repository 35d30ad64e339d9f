// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

namespace tockwell::programme {

// A point in time, in whole seconds since the Unix epoch (UTC). The run counts whole
// seconds, so nothing in the programme needs a finer grain.
using Instant = std::chrono::sys_seconds;
using Seconds = std::chrono::seconds;

// Where the programme's owner gets the time from. The model itself never reads a
// clock: every method that depends on the time takes an Instant, and the owner asks
// its Clock; tests pass a clock that they move by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant now() const = 0;
};

}  // namespace tockwell::programme
