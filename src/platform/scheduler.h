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
    // Calls `callback` once for every `period` that passes, the first time one period
    // from now. Periods that pass while the thread is held up (a blocking call, a
    // stopped process, a loaded machine) are called back as soon as it runs again,
    // one call each, so the count of calls keeps step with the time passed.
    virtual std::unique_ptr<PeriodicTimer> startPeriodic(std::chrono::milliseconds period,
                                                         std::function<void()> callback) = 0;
    // Runs `task` later on the event loop, never inside this call.
    virtual void post(std::function<void()> task) = 0;
};

}  // namespace tockwell
