// SPDX-License-Identifier: MIT
#include "remote/command_rate_limit.h"

namespace tockwell::remote {

// Drops the times that have left the window, then records only allowed commands, so refusals never
// prolong the wait.
bool CommandRateLimit::allow(Time now) {
    while (!allowed_.empty() && now - allowed_.front() >= window_) allowed_.pop_front();
    if (allowed_.size() >= limit_) return false;
    allowed_.push_back(now);
    return true;
}

}  // namespace tockwell::remote
