// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "programme/clock.h"

namespace tockwell::programme {

// Texts of times, written in one place so the log, the panel and the messages agree.

// "2026-12-15T10:30:00+01:00": ISO 8601 in the given UTC offset ("Z" for 0).
std::string isoDateTime(Instant instant, Seconds utcOffset);
// "10:30": the time of day in the given UTC offset.
std::string timeOfDay(Instant instant, Seconds utcOffset);
// "2026-12-15": the calendar date in the given UTC offset.
std::string calendarDate(Instant instant, Seconds utcOffset);
// "2:30" below an hour, "1:02:30" from an hour on; negative durations get a "-".
std::string clockDuration(Seconds duration);
// "Sat 6 Feb, 09:30": a day and time a chair can place, in the given UTC offset; the
// year follows the date ("Sat 6 Feb 2027, 09:30") when `withYear`.
std::string dayAndTime(Instant instant, Seconds utcOffset, bool withYear);

// What the programme line and the panel say of a time, decided here once; the texts
// below say it in English (for files, the network and the messages), the screens in
// the user's language and formats (controllers/local_formats.h).

// A positive span as the texts give it, rounded down: whole days from a day on, hours
// and minutes from an hour on, else minutes (with the seconds where a clock is meant).
struct Span {
    enum class Unit { Minutes, HoursAndMinutes, Days } unit;
    long long days = 0;
    long long hours = 0;
    long long minutes = 0;
};
Span spanOf(long long seconds);

// The current talk's start seen from `now` (see startCountdownText).
struct StartCountdown {
    enum class Kind {
        StartsOnDay,  // a day or more ahead: its day and time; `withYear` when far ahead
        StartsInHours,
        StartsInClock,  // below an hour: `seconds` as a clock counts them
        StartsNow,
        MinutesLate,
        HoursLate,
        DaysAgo,
    } kind;
    long long seconds = 0;  // the span before or after the start, positive
    bool withYear = false;
};
StartCountdown startCountdown(Instant start, Instant now);

// How the session stands (see sessionStandingText).
struct SessionStanding {
    enum class Kind { OnTime, Behind, Ahead } kind;
    long long seconds = 0;  // positive
};
SessionStanding sessionStanding(Instant projectedEnd, Instant scheduledEnd);

// Texts of the programme line and the panel. Below an hour they count minutes and
// seconds as a clock does; from an hour on, hours and minutes; from a day on, the day.
// All round towards zero, so a text never claims more time than there is.

// The current talk's start seen from `now`: "starts in 2:30" before it, "starts now" in
// its first minute, "4 min late" after (whole minutes); "starts in 2 h 05 min" and
// "1 h 10 min late" from an hour; "starts Sat 6 Feb, 09:30" (in the talk's UTC offset)
// and "318 days ago" from a day.
std::string startCountdownText(Instant start, Seconds utcOffset, Instant now);
// "6 min behind", "2 min ahead", or "on time" within a minute either way; "1 h 10 min
// behind" from an hour, "3 days behind" from a day.
std::string sessionStandingText(Instant projectedEnd, Instant scheduledEnd);

}  // namespace tockwell::programme
