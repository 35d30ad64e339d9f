// SPDX-License-Identifier: MIT
#include "state/clock_readout.h"

#include "state/checked_arithmetic.h"

namespace tockwell {
namespace {

// Turns the timer state into the texts and meanings of the large and the small clock. The timer
// formats the counter as it stands, the stopwatch what inverseTimer() derives from it. Texts and
// readings test timerIsPrimary separately, so both pairs of functions must keep the same
// assignment, or a reading would describe the other clock.
ClockReading timerReading(const ApplicationState& state) {
    if (state.mode == ModeRegister::OVERTIME) return ClockReading::TimeOver;
    if (state.mode == ModeRegister::IDLE) return ClockReading::TalkLength;
    return ClockReading::TimeLeft;
}

ClockReading stopwatchReading(const ApplicationState& state) {
    return state.mode == ModeRegister::OVERTIME ? ClockReading::TimeOver : ClockReading::TimeGone;
}

// Expects 0 or more, which formatClock() ensures by clamping; -5 would give "0-5".
std::string twoDigits(std::int64_t value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

std::string formatClock(std::int64_t seconds) {
    const std::int64_t v = seconds < 0 ? 0 : seconds;
    const std::int64_t minutes = v / 60;
    // 754 s is 12 whole minutes, and 754 - 720 leaves 34: "12:34".
    return twoDigits(minutes) + ":" + twoDigits(v - 60 * minutes);
}

std::string TockwellTimer::getTimerText() const {
    return formatClock(state.seconds);
}

std::int64_t TockwellStopwatch::inverseTimer() const {
    const Mode& mode = state.mode;
    // In overtime the counter already counts up, so it is the elapsed time itself.
    if (mode == ModeRegister::OVERTIME) return state.seconds;
    // IDLE takes the talk length too, which its counter equals, so the stopwatch shows 0. In a
    // 20-minute talk with 1199 s left, 1200 - 1199 gives 1, shown as "00:01".
    const std::int64_t phaseMinutes =
        mode == ModeRegister::DISCUSSION ? state.profile.discussion : state.profile.talk;
    // Both sides are within 64 bits and the counter never exceeds its phase length,
    // but the subtraction is checked so no state can make it overflow.
    return checkedSubtract(minutesToSeconds(phaseMinutes), state.seconds).value_or(0);
}

std::string TockwellStopwatch::getTimerText() const {
    return formatClock(inverseTimer());
}

std::string primaryClockText(const ApplicationState& state) {
    if (state.timerIsPrimary) return TockwellTimer(state).getTimerText();
    return TockwellStopwatch(state).getTimerText();
}

std::string secondaryClockText(const ApplicationState& state) {
    if (state.timerIsPrimary) return TockwellStopwatch(state).getTimerText();
    return TockwellTimer(state).getTimerText();
}

ClockReading primaryClockReading(const ApplicationState& state) {
    return state.timerIsPrimary ? timerReading(state) : stopwatchReading(state);
}

ClockReading secondaryClockReading(const ApplicationState& state) {
    return state.timerIsPrimary ? stopwatchReading(state) : timerReading(state);
}

}  // namespace tockwell
