// SPDX-License-Identifier: MIT
#include "platform/qt/qt_scheduler.h"

#include <QMetaObject>
#include <QTimer>

namespace tockwell {
namespace {

class QtPeriodicTimer : public PeriodicTimer {
public:
    QtPeriodicTimer(std::chrono::milliseconds period, std::function<void()> callback)
        : state_(std::make_shared<State>()) {
        state_->callback = std::move(callback);
        timer_ = new QTimer();
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->setInterval(period);
        // The slot holds the state, not `this`: the handle may be destroyed inside
        // the callback.
        QObject::connect(timer_, &QTimer::timeout, timer_, [state = state_] {
            // A timeout already due when cancel() ran must not call back.
            if (!state->active) return;
            ++state->callbacksRunning;
            state->callback();
            --state->callbacksRunning;
        });
        state_->active = true;
        timer_->start();
    }

    ~QtPeriodicTimer() override {
        cancel();
        // Deleting a QTimer inside its own timeout signal is not safe; inside the
        // callback it goes once control is back in the event loop.
        if (state_->callbacksRunning > 0) {
            timer_->deleteLater();
        } else {
            delete timer_;
        }
    }

    void cancel() override {
        state_->active = false;
        timer_->stop();
    }

    bool isActive() const override { return state_->active; }

private:
    struct State {
        bool active = false;
        int callbacksRunning = 0;  // more than 1 when a callback runs a nested loop
        std::function<void()> callback;
    };
    std::shared_ptr<State> state_;
    QTimer* timer_;
};

}  // namespace

std::unique_ptr<PeriodicTimer> QtScheduler::startPeriodic(std::chrono::milliseconds period,
                                                          std::function<void()> callback) {
    return std::make_unique<QtPeriodicTimer>(period, std::move(callback));
}

void QtScheduler::post(std::function<void()> task) {
    QMetaObject::invokeMethod(&postContext_, std::move(task), Qt::QueuedConnection);
}

}  // namespace tockwell
