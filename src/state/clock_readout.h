// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "state/application_state.h"

namespace tockwell {

// "mm:ss" for a number of seconds: minutes with at least two digits and never cut
// (6000 s is "100:00"), seconds with two. Negative values read as 0.
std::string formatClock(std::int64_t seconds);

// A clock readout over the timer state; made anew at every rebuild.
class TockwellClock {
public:
    explicit TockwellClock(const ApplicationState& state) : state(state) {}
    virtual ~TockwellClock() = default;
    virtual std::string getTimerText() const = 0;

protected:
    const ApplicationState& state;
};

// The counter itself: time left in a timed phase, time spent in overtime.
class TockwellTimer final : public TockwellClock {
public:
    using TockwellClock::TockwellClock;
    std::string getTimerText() const override;
};

// Time elapsed in the current phase; in overtime the same as the timer.
class TockwellStopwatch final : public TockwellClock {
public:
    using TockwellClock::TockwellClock;
    std::string getTimerText() const override;
    // The elapsed seconds the text shows.
    std::int64_t inverseTimer() const;
};

// The texts of the large and the small clock, as `timerIsPrimary` assigns them.
std::string primaryClockText(const ApplicationState& state);
std::string secondaryClockText(const ApplicationState& state);

// What a clock's figures mean, for those who hear them read rather than see them: the
// talk's length (the timer while idle), the time left in the phase, the time gone in it
// (the stopwatch), the time over (both clocks in overtime).
enum class ClockReading { TalkLength, TimeLeft, TimeGone, TimeOver };

// The meaning of the large and the small clock, as `timerIsPrimary` assigns them.
ClockReading primaryClockReading(const ApplicationState& state);
ClockReading secondaryClockReading(const ApplicationState& state);

}  // namespace tockwell
