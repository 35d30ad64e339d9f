// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "programme/clock.h"

namespace tockwell::programme {

// A date and time read from text: the instant, and the UTC offset it was written in.
struct ParsedDateTime {
    Instant instant{};
    Seconds utcOffset{0};
    // False for a local time without offset: `instant` then reads it as UTC, and the
    // caller places it in the zone it knows.
    bool hasOffset = false;
};

// ISO 8601 date and time: "2026-12-15T10:30", "...T10:30:15", with "Z" or "+01:00" /
// "+0100" / "+01"; a space may stand for the "T"; fractions of a second are dropped.
std::optional<ParsedDateTime> parseIsoDateTime(std::string_view text);
// "2026-12-15": days since the epoch.
std::optional<std::chrono::sys_days> parseIsoDate(std::string_view text);
// "10:30" or "10:30:15": the time of day (below 24 h).
std::optional<Seconds> parseTimeOfDay(std::string_view text);
// A schedule's duration: "H:MM", "HH:MM" (hours may exceed 24) or "H:MM:SS", with an
// optional leading "-" (a negative duration is read, so that it can be named).
std::optional<Seconds> parseClockDuration(std::string_view text);

}  // namespace tockwell::programme
