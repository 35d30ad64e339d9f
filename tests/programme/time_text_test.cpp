// SPDX-License-Identifier: MIT
// The texts of far and near times on the programme line: a chair reads them at a
// glance, so a countdown never grows into thousands of minutes or hours.
#include <gtest/gtest.h>

#include "programme/time_text.h"
#include "talk_builder.h"

namespace tockwell::programme::testing {
namespace {

TEST(TimeText, CountdownToAStartNearAndFar) {
    // The chair's clock: 10:00 in UTC+1; the talks are listed in their own offsets.
    const Instant now = at("2026-12-16T10:00:00+01:00");
    const struct {
        const char* start;
        Seconds utcOffset;
        const char* text;
    } cases[] = {
        // Below an hour, as a clock counts.
        {"2026-12-16T10:49:55+01:00", Seconds(3600), "starts in 49:55"},
        {"2026-12-16T10:59:59+01:00", Seconds(3600), "starts in 59:59"},
        {"2026-12-16T10:00:01+01:00", Seconds(3600), "starts in 0:01"},
        // From an hour: hours and minutes, rounded down.
        {"2026-12-16T11:00:00+01:00", Seconds(3600), "starts in 1 h 00 min"},
        {"2026-12-16T12:05:59+01:00", Seconds(3600), "starts in 2 h 05 min"},
        {"2026-12-17T09:59:59+01:00", Seconds(3600), "starts in 23 h 59 min"},
        // From a day: the day and the time in the talk's own offset.
        {"2026-12-17T10:00:00+01:00", Seconds(3600), "starts Thu 17 Dec, 10:00"},
        {"2027-02-06T15:00:23+01:00", Seconds(3600), "starts Sat 6 Feb, 15:00"},
        {"2026-12-20T09:30:00-05:00", Seconds(-5 * 3600), "starts Sun 20 Dec, 09:30"},
        // Within half a year without the year, from then on with it.
        {"2027-06-16T10:00:00+01:00", Seconds(3600), "starts Wed 16 Jun, 10:00"},
        {"2027-06-17T10:00:00+01:00", Seconds(3600), "starts Thu 17 Jun 2027, 10:00"},
        {"2028-01-01T09:00:00+01:00", Seconds(3600), "starts Sat 1 Jan 2028, 09:00"},
        // Due: its first minute, then whole minutes late.
        {"2026-12-16T10:00:00+01:00", Seconds(3600), "starts now"},
        {"2026-12-16T09:59:01+01:00", Seconds(3600), "starts now"},
        {"2026-12-16T09:59:00+01:00", Seconds(3600), "1 min late"},
        {"2026-12-16T09:00:01+01:00", Seconds(3600), "59 min late"},
        {"2026-12-16T09:00:00+01:00", Seconds(3600), "1 h 00 min late"},
        {"2026-12-16T08:49:30+01:00", Seconds(3600), "1 h 10 min late"},
        {"2026-12-15T10:00:01+01:00", Seconds(3600), "23 h 59 min late"},
        // From a day late: how long ago.
        {"2026-12-15T10:00:00+01:00", Seconds(3600), "1 day ago"},
        {"2026-01-31T16:35:00+01:00", Seconds(3600), "318 days ago"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(startCountdownText(at(c.start), c.utcOffset, now), c.text);
    }
}

TEST(TimeText, StandingNearAndFar) {
    using namespace std::chrono_literals;
    const Instant end = at("2026-12-15T12:00:00Z");
    const struct {
        Seconds projectedLater;  // the projected end after the scheduled one
        const char* text;
    } cases[] = {
        {0s, "on time"},
        {59s, "on time"},
        {-59s, "on time"},
        {6min, "6 min behind"},
        {-2min, "2 min ahead"},
        {59min + 59s, "59 min behind"},
        {70min, "1 h 10 min behind"},
        {-(2h + 5min), "2 h 05 min ahead"},
        {24h, "1 day behind"},
        {74h, "3 days behind"},
        {-Seconds(458965 * 60), "318 days ahead"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sessionStandingText(end + c.projectedLater, end), c.text);
    }
}

}  // namespace
}  // namespace tockwell::programme::testing
