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

}  // namespace tockwell::programme
