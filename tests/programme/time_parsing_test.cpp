// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "programme/time_parsing.h"
#include "programme/time_text.h"

namespace tockwell::programme {
namespace {

// Checks the reading of date-times and clock durations, and the writing of times back as text. The
// parsing tests are tables in which a null or empty expectation means the text must be refused.
// Parsed instants are compared through isoDateTime, so a fault in that formatter can also fail the
// first test; the last test checks the formatter against an instant built without parsing.
TEST(TimeParsing, IsoDateTimeRoundTrips) {
    const struct {
        const char* text;
        const char* utc;  // the instant written in UTC, or nullptr: no date-time
        long long offset;
        bool hasOffset;
    } cases[] = {
        {"2026-12-15T10:30:00+01:00", "2026-12-15T09:30:00Z", 3600, true},
        {"2026-12-15T10:30+0100", "2026-12-15T09:30:00Z", 3600, true},
        {"2026-12-15T10:30:00-05:30", "2026-12-15T16:00:00Z", -19800, true},
        {"2026-12-15T00:30:00+02:00", "2026-12-14T22:30:00Z", 7200, true},
        {"2026-12-15 10:30:15.250Z", "2026-12-15T10:30:15Z", 0, true},
        {"2026-12-15T10:30", "2026-12-15T10:30:00Z", 0, false},
        {"2026-02-30T10:30", nullptr, 0, false},
        {"2026-12-15T24:00", nullptr, 0, false},
        {"2026-12-15", nullptr, 0, false},
        {"2026-12-15T10:30:00+1", nullptr, 0, false},
        {"yesterday", nullptr, 0, false},
        {"", nullptr, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseIsoDateTime(c.text);
        // Has to stop the test on a mismatch, since the lines below use both the parsed value and
        // c.utc.
        ASSERT_EQ(parsed.has_value(), c.utc != nullptr);
        if (!parsed) continue;
        // Writing at offset zero compares the instant alone: 10:30 at +01:00 becomes 09:30Z. A
        // text without an offset is read as UTC and differs only in hasOffset.
        EXPECT_EQ(isoDateTime(parsed->instant, Seconds(0)), c.utc);
        EXPECT_EQ(parsed->utcOffset, Seconds(c.offset));
        EXPECT_EQ(parsed->hasOffset, c.hasOffset);
    }
}

TEST(TimeParsing, ClockDurations) {
    // Two fields are hours and minutes, a third adds seconds: 0:45:30 is 45 * 60 + 30 = 2730.
    // Hours may pass 24, minutes need two digits below 60, and the sign counts even before a zero
    // hour.
    const struct {
        const char* text;
        std::optional<long long> seconds;
    } cases[] = {
        {"0:30", 1800},     {"01:15", 4500},        {"26:00", 93600},       {"0:45:30", 2730},
        {"0:00", 0},        {"-0:10", -600},        {"1:5", std::nullopt},  {"90", std::nullopt},
        {"", std::nullopt}, {"1:60", std::nullopt}, {"a:10", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseClockDuration(c.text);
        ASSERT_EQ(parsed.has_value(), c.seconds.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->count(), *c.seconds);
        }
    }
}

TEST(TimeText, Formats) {
    // 23:30 UTC lies close enough to midnight that one hour of offset moves the date to the 16th
    // as well as the time.
    const Instant instant =
        Instant(std::chrono::sys_days(std::chrono::year(2026) / std::chrono::December / 15)) +
        std::chrono::hours(23) + std::chrono::minutes(30);
    EXPECT_EQ(isoDateTime(instant, Seconds(3600)), "2026-12-16T00:30:00+01:00");
    EXPECT_EQ(isoDateTime(instant, Seconds(-9000)), "2026-12-15T21:00:00-02:30");
    EXPECT_EQ(timeOfDay(instant, Seconds(3600)), "00:30");
    EXPECT_EQ(calendarDate(instant, Seconds(3600)), "2026-12-16");
    // Here two fields are minutes and seconds, unlike in parseClockDuration, so this text does not
    // read back as the same duration.
    EXPECT_EQ(clockDuration(Seconds(150)), "2:30");
    EXPECT_EQ(clockDuration(Seconds(3750)), "1:02:30");
    EXPECT_EQ(clockDuration(Seconds(-5)), "-0:05");
}

}  // namespace
}  // namespace tockwell::programme
