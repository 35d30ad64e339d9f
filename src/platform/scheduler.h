// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace tockwell {

// A running periodic timer. Destroying the handle cancels the timer.
class PeriodicTimer {
public:
    virtual ~PeriodicTimer() = default;
    // Stops the timer: no callback runs after this returns, not even one that is
    // already due. Safe to call more than once and from inside the timer's own callback.
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

// Time as the app's logic sees it: periodic timers and tasks posted to the event loop.
// The logic never reads a clock; tests drive it with a virtual-time scheduler.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    // Calls `callback` every `period`, the first time one period from now. A late
    // callback is not made up for: each firing is one call.
    virtual std::unique_ptr<PeriodicTimer> startPeriodic(std::chrono::milliseconds period,
                                                         std::function<void()> callback) = 0;
    // Runs `task` later on the event loop, never inside this call.
    virtual void post(std::function<void()> task) = 0;
};

}  // namespace tockwell
