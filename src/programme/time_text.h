// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "base/phrase.h"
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

// Texts of the programme line and the panel. Below an hour they count minutes and
// seconds as a clock does; from an hour on, hours and minutes; from a day on, the day.
// All round towards zero, so a text never claims more time than there is.

// The current talk's start seen from `now`: "starts in 2:30" before it, "starts now" in
// its first minute, "4 min late" after (whole minutes); "starts in 2 h 05 min" and
// "1 h 10 min late" from an hour; "starts Sat 6 Feb, 09:30" (in the talk's UTC offset)
// and "318 days ago" from a day.
// The phrase (context "ProgrammeTime") the screens translate; the text is its English.
Phrase startCountdownPhrase(Instant start, Seconds utcOffset, Instant now);
std::string startCountdownText(Instant start, Seconds utcOffset, Instant now);
// "6 min behind", "2 min ahead", or "on time" within a minute either way; "1 h 10 min
// behind" from an hour, "3 days behind" from a day.
Phrase sessionStandingPhrase(Instant projectedEnd, Instant scheduledEnd);
std::string sessionStandingText(Instant projectedEnd, Instant scheduledEnd);

}  // namespace tockwell::programme
