// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include "platform/scheduler.h"

namespace tockwell {

// The scheduler on Qt's event loop. A periodic timer counts its periods on the
// monotonic clock and fires through a Qt::PreciseTimer aimed at the next due time, so
// the one-second tick neither drifts (coarse timers may be 5 % off) nor loses the
// periods of a stall; posted tasks are queued calls. Everything runs on the thread
// that owns the scheduler (the UI thread).
class QtScheduler : public Scheduler {
public:
    QtScheduler() = default;
    QtScheduler(const QtScheduler&) = delete;
    QtScheduler& operator=(const QtScheduler&) = delete;

    std::unique_ptr<PeriodicTimer> startPeriodic(std::chrono::milliseconds period,
                                                 std::function<void()> callback) override;
    // Tasks still queued when the scheduler is destroyed are dropped.
    void post(std::function<void()> task) override;

private:
    QObject postContext_;
};

}  // namespace tockwell
