// SPDX-License-Identifier: MIT
#include "timer/timer_run.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "state/checked_arithmetic.h"
#include "state/minutes.h"

namespace tockwell {
namespace {

using namespace std::chrono_literals;

constexpr auto kTickPeriod = 1s;

}  // namespace

TimerRun::TimerRun(ApplicationState& state, Scheduler& scheduler, RunServices& services,
                   StateListeners& updates)
    : state_(state), scheduler_(scheduler), services_(services), updates_(updates) {}

void TimerRun::startOrStop() {
    if (state_.mode == ModeRegister::IDLE) {
        services_.toggleWakelock(true);
        services_.toggleAutoPip(true);
        state_.mode = ModeRegister::TALK;
        // While idle the counter already holds the talk length.
        tickTimer_ = scheduler_.startPeriodic(kTickPeriod, [this] { tick(); });
    } else {
        services_.toggleWakelock(false);
        services_.toggleAutoPip(false);
        state_.mode = ModeRegister::IDLE;
        state_.reset();
        if (tickTimer_) tickTimer_->cancel();
    }
}

void TimerRun::cancel() {
    if (tickTimer_) tickTimer_->cancel();
}

void TimerRun::tick() {
    updates_.update([this] {
        ApplicationState& state = state_;
        if (state.seconds == minutesToSeconds(state.profile.reminder) && state.remindMe &&
            state.mode == ModeRegister::TALK) {
            services_.playSound();
        }
        if (state.seconds == 0 && state.mode != ModeRegister::OVERTIME) {
            services_.playSound();
            if (state.mode == ModeRegister::TALK) {
                if (discussionLengthHook_) {
                    const std::int64_t discussion = discussionLengthHook_();
                    // Nothing left for a discussion: straight on, without a second bell.
                    state.mode = discussion > 0 ? ModeRegister::DISCUSSION : ModeRegister::OVERTIME;
                    state.seconds = discussion > 0 ? discussion : 0;
                    return;
                }
                state.mode = ModeRegister::DISCUSSION;
                state.seconds = minutesToSeconds(state.profile.discussion);
                return;
            }
            if (state.mode == ModeRegister::DISCUSSION) {
                state.mode = ModeRegister::OVERTIME;
                return;
            }
        }
        // Overtime has no end; stop at the largest count rather than overflow.
        if (const auto next = checkedAdd(state.seconds, state.mode.step)) state.seconds = *next;
    });
}

// Talk and Discussion: the counter holds what is left and moves by the minutes, never
// below zero. Taking the last minute leaves zero, and the next tick ends the phase
// exactly as if it ran out (the phase bell, then Discussion or Overtime), so there is
// one way a phase ends. Taking time past the reminder rings the reminder at once
// rather than never (the tick rings it only when the counter shows it).
// Overtime: nothing is left, so nothing can be taken; a minute added gives the
// speaker that time back as Discussion, which then ends in Overtime again with its
// bell. Idle: no run, nothing changes.
bool TimerRun::addMinutes(std::int64_t minutes) {
    if (minutes == 0 || state_.mode == ModeRegister::IDLE) return false;
    // Minutes whose seconds do not fit are refused, like any number out of range.
    constexpr std::int64_t kLargestMinutes = std::numeric_limits<std::int64_t>::max() / 60;
    if (minutes > kLargestMinutes || minutes < -kLargestMinutes) return false;
    const std::int64_t delta = minutes * 60;
    if (state_.mode == ModeRegister::OVERTIME) {
        if (minutes < 0) return false;
        updates_.update([this, delta] {
            state_.mode = ModeRegister::DISCUSSION;
            state_.seconds = delta;
        });
        return true;
    }
    const std::int64_t before = state_.seconds;
    // An addition past the largest count stops there.
    const std::int64_t after = std::max<std::int64_t>(
        0, checkedAdd(before, delta).value_or(std::numeric_limits<std::int64_t>::max()));
    if (after == before) return false;
    updates_.update([this, after] { state_.seconds = after; });
    const std::int64_t reminder = minutesToSeconds(state_.profile.reminder);
    if (state_.mode == ModeRegister::TALK && state_.remindMe && before > reminder &&
        after < reminder) {
        services_.playSound();
    }
    return true;
}

}  // namespace tockwell
