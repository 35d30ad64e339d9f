// SPDX-License-Identifier: MIT
#include "programme/time_text.h"

#include <cstdio>
#include <string>

namespace tockwell::programme {
namespace {

// Turns instants and spans of seconds into texts, and into the kinds and units that callers can
// word themselves. Instants pass through civil, which shifts them by the UTC offset before
// splitting them into date and time; spans are cut with integer division at kHour and kDay.
// startCountdown and sessionStanding choose a kind and a number of seconds, and the two text
// functions at the end only put words around that choice. Nothing is kept between calls.
struct Civil {
    std::chrono::year_month_day date;
    std::chrono::hh_mm_ss<Seconds> time;
};

Civil civil(Instant instant, Seconds utcOffset) {
    // The offset goes in before the split, so the date can differ from the UTC one: 23:30 UTC at
    // +01:00 becomes 00:30 of the next day.
    const auto local = std::chrono::local_seconds(instant.time_since_epoch() + utcOffset);
    // floor goes to the earlier midnight even before 1970, so `local - day` stays within 0 to
    // 23:59:59; a truncating cast would give a negative time of day there.
    const auto day = std::chrono::floor<std::chrono::days>(local);
    return {std::chrono::year_month_day(day), std::chrono::hh_mm_ss<Seconds>(local - day)};
}

std::string dateText(const std::chrono::year_month_day& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

constexpr long long kHour = 3600;
constexpr long long kDay = 24 * kHour;

// "2 h 05 min" for a positive span of at least an hour and below a day, in seconds.
std::string hoursAndMinutes(long long seconds) {
    char text[48];
    // 7500 s gives 7500 / 3600 = 2 and 7500 % 3600 / 60 = 5, so "2 h 05 min".
    std::snprintf(text, sizeof text, "%lld h %02lld min", seconds / kHour, seconds % kHour / 60);
    return text;
}

// "1 day", "318 days".
std::string days(long long seconds) {
    const long long count = seconds / kDay;
    return std::to_string(count) + (count == 1 ? " day" : " days");
}

// A positive span as the standing says it: "6 min", "1 h 10 min", "3 days".
std::string span(long long seconds) {
    // The largest unit is tested first, so 86399 s still reads "23 h 59 min" and 86400 s reads "1
    // day".
    if (seconds >= kDay) return days(seconds);
    if (seconds >= kHour) return hoursAndMinutes(seconds);
    return std::to_string(seconds / 60) + " min";
}

// A talk starting further ahead than this (seconds) is given with its year: within
// half a year the weekday and the date alone cannot be misread.
constexpr long long kYearShownFrom = 183 * kDay;

}  // namespace

std::string isoDateTime(Instant instant, Seconds utcOffset) {
    const Civil c = civil(instant, utcOffset);
    char time[16];
    std::snprintf(time, sizeof time, "T%02d:%02d:%02d", static_cast<int>(c.time.hours().count()),
                  static_cast<int>(c.time.minutes().count()),
                  static_cast<int>(c.time.seconds().count()));
    std::string text = dateText(c.date) + time;
    if (utcOffset == Seconds(0)) return text + "Z";
    const long long minutes = std::chrono::duration_cast<std::chrono::minutes>(utcOffset).count();
    // The sign is written on its own, so the division and remainder must see a positive number:
    // -210 minutes gives 210 / 60 = 3 and 210 % 60 = 30, so "-03:30".
    const long long magnitude = minutes < 0 ? -minutes : minutes;
    char offset[48];
    std::snprintf(offset, sizeof offset, "%c%02lld:%02lld", minutes < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return text + offset;
}

std::string timeOfDay(Instant instant, Seconds utcOffset) {
    const Civil c = civil(instant, utcOffset);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(c.time.hours().count()),
                  static_cast<int>(c.time.minutes().count()));
    return text;
}

std::string calendarDate(Instant instant, Seconds utcOffset) {
    return dateText(civil(instant, utcOffset).date);
}

std::string clockDuration(Seconds duration) {
    const bool negative = duration < Seconds(0);
    const long long total = negative ? -duration.count() : duration.count();
    char text[40];
    if (total >= 3600) {
        // 3750 s gives 1, then 62 % 60 = 2, then 30: "1:02:30".
        std::snprintf(text, sizeof text, "%s%lld:%02lld:%02lld", negative ? "-" : "", total / 3600,
                      total / 60 % 60, total % 60);
    } else {
        std::snprintf(text, sizeof text, "%s%lld:%02lld", negative ? "-" : "", total / 60,
                      total % 60);
    }
    return text;
}

std::string dayAndTime(Instant instant, Seconds utcOffset, bool withYear) {
    // c_encoding counts from Sunday as 0, so this table has to start with Sunday.
    static constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const Civil c = civil(instant, utcOffset);
    // The date is already shifted by the offset; sys_days serves only to find its weekday and
    // shifts nothing again.
    const std::chrono::weekday weekday{std::chrono::sys_days(c.date)};
    char text[64];
    char year[16] = "";
    if (withYear) std::snprintf(year, sizeof year, " %d", static_cast<int>(c.date.year()));
    std::snprintf(
        text, sizeof text, "%s %u %s%s, %02d:%02d", kWeekdays[weekday.c_encoding()],
        static_cast<unsigned>(c.date.day()), kMonths[static_cast<unsigned>(c.date.month()) - 1],
        year, static_cast<int>(c.time.hours().count()), static_cast<int>(c.time.minutes().count()));
    return text;
}

// Uses the same cutoffs as span, so the two must change together. Fields the chosen unit does not
// need stay 0: 4210 s gives 1 hour and 610 / 60 = 10 minutes, with days at 0.
Span spanOf(long long seconds) {
    if (seconds >= kDay) return {Span::Unit::Days, seconds / kDay};
    if (seconds >= kHour)
        return {Span::Unit::HoursAndMinutes, 0, seconds / kHour, seconds % kHour / 60};
    return {Span::Unit::Minutes, 0, 0, seconds / 60};
}

StartCountdown startCountdown(Instant start, Instant now) {
    using Kind = StartCountdown::Kind;
    const long long until = (start - now).count();
    if (until >= kDay) return {Kind::StartsOnDay, until, until >= kYearShownFrom};
    if (until >= kHour) return {Kind::StartsInHours, until};
    if (until > 0) return {Kind::StartsInClock, until};
    // From here `until` is 0 or negative, so `late` counts up from 0 at the start itself.
    const long long late = -until;
    if (late >= kDay) return {Kind::DaysAgo, late};
    if (late >= kHour) return {Kind::HoursLate, late};
    // Covers the start and the 59 seconds after it, so MinutesLate begins at 60 s and its text
    // never says "0 min late".
    if (late < 60) return {Kind::StartsNow, late};
    return {Kind::MinutesLate, late};
}

SessionStanding sessionStanding(Instant projectedEnd, Instant scheduledEnd) {
    using Kind = SessionStanding::Kind;
    const long long difference = (projectedEnd - scheduledEnd).count();
    // Both bounds are strict: 59 s either way is on time, 60 s is already "1 min". The small
    // difference is dropped and 0 reported.
    if (difference > -60 && difference < 60) return {Kind::OnTime, 0};
    if (difference > 0) return {Kind::Behind, difference};
    return {Kind::Ahead, -difference};
}

std::string startCountdownText(Instant start, Seconds utcOffset, Instant now) {
    using Kind = StartCountdown::Kind;
    const StartCountdown countdown = startCountdown(start, now);
    switch (countdown.kind) {
        case Kind::StartsOnDay:
            return "starts " + dayAndTime(start, utcOffset, countdown.withYear);
        case Kind::StartsInHours:
            return "starts in " + hoursAndMinutes(countdown.seconds);
        case Kind::StartsInClock:
            return "starts in " + clockDuration(Seconds(countdown.seconds));
        case Kind::StartsNow:
            return "starts now";
        case Kind::MinutesLate:
            return std::to_string(countdown.seconds / 60) + " min late";
        case Kind::HoursLate:
            return hoursAndMinutes(countdown.seconds) + " late";
        case Kind::DaysAgo:
            return days(countdown.seconds) + " ago";
    }
    // Reached only if `kind` holds none of the enumerators; each case above returns.
    return {};
}

std::string sessionStandingText(Instant projectedEnd, Instant scheduledEnd) {
    const SessionStanding standing = sessionStanding(projectedEnd, scheduledEnd);
    switch (standing.kind) {
        case SessionStanding::Kind::OnTime:
            return "on time";
        case SessionStanding::Kind::Behind:
            // OnTime has taken everything under a minute, so span gets at least 60 s here and
            // cannot say "0 min".
            return span(standing.seconds) + " behind";
        case SessionStanding::Kind::Ahead:
            return span(standing.seconds) + " ahead";
    }
    return {};
}

}  // namespace tockwell::programme
