// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include "platform/scheduler.h"

namespace tockwell {

// The scheduler on Qt's event loop. Periodic timers are QTimers with
// Qt::PreciseTimer, so the one-second tick keeps its period instead of drifting by
// up to 5 % as coarse timers may; posted tasks are queued calls. Everything runs on
// the thread that owns the scheduler (the UI thread).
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
