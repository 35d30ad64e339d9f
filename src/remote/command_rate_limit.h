// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>

namespace tockwell::remote {

// At most `limit` commands in any window of `window` length: a command is allowed
// when fewer than `limit` were allowed in the `window` before it. Times come from
// the caller (a monotonic clock), so tests step them by hand.
class CommandRateLimit {
public:
    using Time = std::chrono::steady_clock::time_point;

    CommandRateLimit(int limit, std::chrono::milliseconds window)
        : limit_(static_cast<std::size_t>(limit)), window_(window) {}

    // Whether a command arriving at `now` may run; an allowed one is counted.
    bool allow(Time now);

private:
    std::size_t limit_;
    std::chrono::milliseconds window_;
    std::deque<Time> allowed_;  // the times of the last allowed commands, oldest first
};

}  // namespace tockwell::remote
