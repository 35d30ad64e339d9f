// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/scheduler.h"
#include "state/application_state.h"
#include "timer/run_services.h"
#include "timer/state_listeners.h"

namespace tockwell {

// One run of the timer: Idle, then Talk, Discussion and Overtime, moved on by a tick a
// second; the bells at the reminder and at each phase's end; minutes added or taken
// during a phase. It changes the phase and the counter of the core's state, each change
// in one state update.
class TimerRun {
public:
    TimerRun(ApplicationState& state, Scheduler& scheduler, RunServices& services,
             StateListeners& updates);
    TimerRun(const TimerRun&) = delete;
    TimerRun& operator=(const TimerRun&) = delete;

    // Idle: the run starts (wake lock, picture-in-picture, the tick). During a run: it
    // stops, and the counter goes back to the talk length. Inside the caller's update.
    void startOrStop();
    // See the source for what each phase does with the minutes.
    bool addMinutes(std::int64_t minutes);
    // A session programme's say in the run: the discussion's seconds each time a talk
    // ends, or zero (or less) to go straight to overtime. Without a hook the profile's
    // discussion is loaded.
    void setDiscussionLengthHook(std::function<std::int64_t()> hook) {
        discussionLengthHook_ = std::move(hook);
    }
    // The tick's timer, null before the first run.
    const PeriodicTimer* tickTimer() const { return tickTimer_.get(); }
    // Stops the tick for good.
    void cancel();

private:
    void tick();

    ApplicationState& state_;
    Scheduler& scheduler_;
    RunServices& services_;
    StateListeners& updates_;
    std::function<std::int64_t()> discussionLengthHook_;
    std::unique_ptr<PeriodicTimer> tickTimer_;
};

}  // namespace tockwell
