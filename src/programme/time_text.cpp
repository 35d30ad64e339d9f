// SPDX-License-Identifier: MIT
#include "programme/time_text.h"

#include <cstdio>
#include <string>

#include "base/translatable.h"

namespace tockwell::programme {
namespace {

struct Civil {
    std::chrono::year_month_day date;
    std::chrono::hh_mm_ss<Seconds> time;
};

Civil civil(Instant instant, Seconds utcOffset) {
    const auto local = std::chrono::local_seconds(instant.time_since_epoch() + utcOffset);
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

// A pattern of the programme line with the hours and the (two-digit) minutes of a span
// of at least an hour as its %1 and %2.
Phrase hoursAndMinutesPhrase(const char* pattern, long long seconds) {
    char minutes[8];
    std::snprintf(minutes, sizeof minutes, "%02lld", seconds % kHour / 60);
    return {"ProgrammeTime", pattern, std::nullopt, {std::to_string(seconds / kHour), minutes}};
}

Phrase countPhrase(const char* pattern, long long count) {
    return {"ProgrammeTime", pattern, count, {}};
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
        std::snprintf(text, sizeof text, "%s%lld:%02lld:%02lld", negative ? "-" : "", total / 3600,
                      total / 60 % 60, total % 60);
    } else {
        std::snprintf(text, sizeof text, "%s%lld:%02lld", negative ? "-" : "", total / 60,
                      total % 60);
    }
    return text;
}

std::string dayAndTime(Instant instant, Seconds utcOffset, bool withYear) {
    static constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const Civil c = civil(instant, utcOffset);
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

Phrase startCountdownPhrase(Instant start, Seconds utcOffset, Instant now) {
    const long long until = (start - now).count();
    if (until >= kDay) {
        //: The current talk starts on another day: %1 is its day and time
        return {"ProgrammeTime",
                TOCKWELL_TRANSLATE_NOOP("ProgrammeTime", "starts %1"),
                std::nullopt,
                {dayAndTime(start, utcOffset, until >= kYearShownFrom)}};
    }
    if (until >= kHour) {
        //: The current talk starts in %1 hours and %2 minutes (two digits)
        return hoursAndMinutesPhrase(
            TOCKWELL_TRANSLATE_NOOP("ProgrammeTime", "starts in %1 h %2 min"), until);
    }
    if (until > 0) {
        //: The current talk starts in %1, a countdown like 2:30 (minutes:seconds)
        return {"ProgrammeTime",
                TOCKWELL_TRANSLATE_NOOP("ProgrammeTime", "starts in %1"),
                std::nullopt,
                {clockDuration(Seconds(until))}};
    }
    const long long late = -until;
    if (late >= kDay) {
        // English has its singular and plural as two texts, since no English catalogue
        // picks the form; other languages give each its plural forms.
        return countPhrase(late / kDay == 1
                               ? TOCKWELL_TRANSLATE_N_NOOP("ProgrammeTime", "%n day ago")
                               : TOCKWELL_TRANSLATE_N_NOOP("ProgrammeTime", "%n days ago"),
                           late / kDay);
    }
    if (late >= kHour) {
        //: The current talk should have started %1 hours and %2 minutes (two digits) ago
        return hoursAndMinutesPhrase(TOCKWELL_TRANSLATE_NOOP("ProgrammeTime", "%1 h %2 min late"),
                                     late);
    }
    if (late < 60) return {"ProgrammeTime", TOCKWELL_TRANSLATE_NOOP("ProgrammeTime", "starts now")};
    //: The current talk should have started this many minutes ago
    return countPhrase(TOCKWELL_TRANSLATE_N_NOOP("ProgrammeTime", "%n min late"), late / 60);
}

std::string startCountdownText(Instant start, Seconds utcOffset, Instant now) {
    return englishText(startCountdownPhrase(start, utcOffset, now));
}

Phrase sessionStandingPhrase(Instant projectedEnd, Instant scheduledEnd) {
    const long long difference = (projectedEnd - scheduledEnd).count();
    if (difference > -60 && difference < 60) {
        //: The session's standing: it will end as scheduled (within a minute)
        return {"ProgrammeTime", TOCKWELL_TRANSLATE_NOOP("ProgrammeTime", "on time")};
    }
    const long long magnitude = difference > 0 ? difference : -difference;
    if (magnitude >= kDay) {
        const long long count = magnitude / kDay;
        if (difference > 0) {
            return countPhrase(count == 1
                                   ? TOCKWELL_TRANSLATE_N_NOOP("ProgrammeTime", "%n day behind")
                                   : TOCKWELL_TRANSLATE_N_NOOP("ProgrammeTime", "%n days behind"),
                               count);
        }
        return countPhrase(count == 1 ? TOCKWELL_TRANSLATE_N_NOOP("ProgrammeTime", "%n day ahead")
                                      : TOCKWELL_TRANSLATE_N_NOOP("ProgrammeTime", "%n days ahead"),
                           count);
    }
    if (magnitude >= kHour) {
        return hoursAndMinutesPhrase(
            difference > 0
                //: The session will end %1 hours and %2 minutes (two digits) after its schedule
                ? TOCKWELL_TRANSLATE_NOOP("ProgrammeTime", "%1 h %2 min behind")
                //: The session will end %1 hours and %2 minutes (two digits) before its schedule
                : TOCKWELL_TRANSLATE_NOOP("ProgrammeTime", "%1 h %2 min ahead"),
            magnitude);
    }
    return countPhrase(difference > 0
                           //: The session will end this many minutes after its schedule
                           ? TOCKWELL_TRANSLATE_N_NOOP("ProgrammeTime", "%n min behind")
                           //: The session will end this many minutes before its schedule
                           : TOCKWELL_TRANSLATE_N_NOOP("ProgrammeTime", "%n min ahead"),
                       magnitude / 60);
}

std::string sessionStandingText(Instant projectedEnd, Instant scheduledEnd) {
    return englishText(sessionStandingPhrase(projectedEnd, scheduledEnd));
}

}  // namespace tockwell::programme
