// SPDX-License-Identifier: MIT
#include "platform/qt/qt_scheduler.h"

#include <algorithm>
#include <cstdint>

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>

namespace tockwell {
namespace {

// A periodic timer that keeps step with the monotonic clock. Period k (k = 1, 2, ...)
// falls due k periods after the start; each firing of the underlying single-shot
// QTimer delivers every period that has fallen due since the last one, one callback
// each, then aims the QTimer at the next due time. So a stall of the thread (a blocked
// call, a stopped process, a loaded machine) delays callbacks but loses none, and the
// due times never drift with the lateness of the firings.
class QtPeriodicTimer : public PeriodicTimer {
public:
    QtPeriodicTimer(std::chrono::milliseconds period, std::function<void()> callback)
        : state_(std::make_shared<State>()) {
        state_->period = std::chrono::nanoseconds(period);
        if (state_->period <= std::chrono::nanoseconds::zero()) {
            state_->period = std::chrono::milliseconds(1);
        }
        state_->callback = std::move(callback);
        timer_ = new QTimer();
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->setSingleShot(true);
        state_->timer = timer_;
        // The slot holds the state, not `this`: the handle may be destroyed inside
        // the callback.
        QObject::connect(timer_, &QTimer::timeout, timer_, [state = state_] { deliver(*state); });
        state_->active = true;
        state_->clock.start();
        aimAtNextDueTime(*state_);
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
        // Whether a callback runs. The QTimer is aimed again only after the callbacks,
        // so a callback that runs a nested event loop is not called inside itself.
        int callbacksRunning = 0;
        std::chrono::nanoseconds period{};
        std::int64_t delivered = 0;  // periods called back so far
        QElapsedTimer clock;         // monotonic, since the start
        QTimer* timer = nullptr;     // valid while `active`
        std::function<void()> callback;
    };

    static std::chrono::nanoseconds elapsed(const State& state) {
        return std::chrono::nanoseconds(state.clock.nsecsElapsed());
    }

    static std::int64_t periodsDue(const State& state) { return elapsed(state) / state.period; }

    static void deliver(State& state) {
        // A due period is delivered even when the loop below runs for a while; those
        // that fall due meanwhile come with the same firing. `active` is read before
        // each call: a callback may cancel the timer or destroy its handle.
        while (state.active && state.delivered < periodsDue(state)) {
            ++state.delivered;
            ++state.callbacksRunning;
            state.callback();
            --state.callbacksRunning;
        }
        if (state.active) aimAtNextDueTime(state);
    }

    static void aimAtNextDueTime(State& state) {
        using namespace std::chrono;
        const nanoseconds untilDue = state.period * (state.delivered + 1) - elapsed(state);
        // Rounded up to whole milliseconds, the QTimer's unit, so it never fires
        // before the due time; a firing that still comes early delivers nothing and
        // aims again.
        const auto wait = ceil<milliseconds>(std::max(untilDue, nanoseconds::zero()));
        state.timer->start(wait);
    }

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
