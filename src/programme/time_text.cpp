// SPDX-License-Identifier: MIT
#include "programme/time_text.h"

#include <cstdio>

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

}  // namespace tockwell::programme
