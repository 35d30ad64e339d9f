// SPDX-License-Identifier: MIT
// Times, dates and spans as the screens write them, in the default locale's formats:
// 12 hours in American English, 24 in British English, German and Japanese, the
// Arabic-Indic digits of Qt's Arabic locale. No catalogue is installed, so the words
// are the English sources; the formats around them are the locale's.
#include <gtest/gtest.h>

#include <QLocale>
#include <string>

#include "controllers/local_formats.h"
#include "programme/time_parsing.h"

namespace tockwell {
namespace {

using programme::Instant;
using programme::Seconds;

Instant at(const char* iso) {
    return programme::parseIsoDateTime(iso)->instant;
}

class DefaultLocale {
public:
    explicit DefaultLocale(const char* name) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~DefaultLocale() { QLocale::setDefault(QLocale::c()); }
};

std::string text(const QString& value) {
    return value.toStdString();
}

TEST(LocalFormats, TimesDatesAndSpansFollowTheLocale) {
    const Instant now = at("2026-12-15T14:05:00Z");
    const struct {
        const char* locale;
        const char* timeOfDay;   // 14:05 UTC, in UTC+1
        const char* dayAndTime;  // a talk on Saturday 6 February, 09:30
        const char* longDate;    // 2026-12-15
        const char* inHours;     // 2 h 5 min ahead
        const char* inClock;     // 150 s ahead
        const char* behind;      // 3 days behind
        const char* signLeft;    // 65 min left
    } cases[] = {
        {"en_US", "3:05 PM", "Sat 6 Feb, 9:30 AM", "Tuesday 15 December", "starts in 2 h 5 min",
         "starts in 2:30", "3 days behind", "1 h 5 min left"},
        {"en_GB", "15:05", "Sat 6 Feb, 09:30", "Tuesday 15 December", "starts in 2 h 5 min",
         "starts in 2:30", "3 days behind", "1 h 5 min left"},
        {"de_DE", "15:05", "Sa. 6 Feb., 09:30", "Dienstag 15 Dezember", "starts in 2 h 5 min",
         "starts in 2:30", "3 days behind", "1 h 5 min left"},
        {"ja_JP", "15:05", "土 6 2月, 9:30", "火曜日 15 12月", "starts in 2 h 5 min",
         "starts in 2:30", "3 days behind", "1 h 5 min left"},
        // Right to left: each time and date in an isolate, to read in its own order
        // beside words of either direction.
        {"ar", "\u2068٣:٠٥ م\u2069", "\u2068السبت ٦ فبراير\u2069, \u2068٩:٣٠ ص\u2069",
         "\u2068الثلاثاء ١٥ ديسمبر\u2069", "starts in ٢ h ٥ min", "starts in ٢:٣٠", "٣ days behind",
         "١ h ٥ min left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const DefaultLocale locale(c.locale);
        EXPECT_EQ(text(LocalFormats::timeOfDay(now, Seconds(3600))), c.timeOfDay);
        EXPECT_EQ(
            text(LocalFormats::dayAndTime(at("2027-02-06T09:30:00+01:00"), Seconds(3600), false)),
            c.dayAndTime);
        EXPECT_EQ(text(LocalFormats::longDate(QStringLiteral("2026-12-15"))), c.longDate);
        EXPECT_EQ(text(LocalFormats::startCountdown(now + Seconds(2 * 3600 + 5 * 60 + 30),
                                                    Seconds(0), now)),
                  c.inHours);
        EXPECT_EQ(text(LocalFormats::startCountdown(now + Seconds(150), Seconds(0), now)),
                  c.inClock);
        EXPECT_EQ(text(LocalFormats::sessionStanding(now + Seconds(3 * 86400 + 10), now)),
                  c.behind);
        programme::DoorSignTalk talk;
        talk.statusKind = {programme::SignStatus::Kind::Left, Seconds(65 * 60 + 59)};
        EXPECT_EQ(text(LocalFormats::signStatus(talk)), c.signLeft);
    }
}

// Which words are said is the programme's decision: each kind of countdown, standing
// and sign status gets its own text (English sources here, British formats).
TEST(LocalFormats, EachKindHasItsText) {
    const DefaultLocale locale("en_GB");
    const Instant now = at("2026-12-16T10:00:00+01:00");
    const Seconds offset(3600);
    const struct {
        const char* what;
        QString shown;
        const char* expected;
    } cases[] = {
        {"a day ahead", LocalFormats::startCountdown(now + Seconds(86400), offset, now),
         "starts Thu 17 Dec, 10:00"},
        {"far ahead: with the year",
         LocalFormats::startCountdown(at("2027-06-17T10:00:00+01:00"), offset, now),
         "starts Thu 17 Jun 2027, 10:00"},
        {"within its first minute", LocalFormats::startCountdown(now - Seconds(59), offset, now),
         "starts now"},
        {"minutes late", LocalFormats::startCountdown(now - Seconds(61), offset, now),
         "1 min late"},
        {"hours late", LocalFormats::startCountdown(now - Seconds(3600 + 600), offset, now),
         "1 h 10 min late"},
        {"a day ago", LocalFormats::startCountdown(now - Seconds(86400), offset, now), "1 day ago"},
        {"days ago", LocalFormats::startCountdown(now - Seconds(318 * 86400), offset, now),
         "318 days ago"},
        {"on time", LocalFormats::sessionStanding(now + Seconds(59), now), "on time"},
        {"ahead", LocalFormats::sessionStanding(now, now + Seconds(120)), "2 min ahead"},
        {"a day behind", LocalFormats::sessionStanding(now + Seconds(86400), now), "1 day behind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text(c.shown), c.expected);
    }
}

TEST(LocalFormats, TheSignsTimesAndStatus) {
    const DefaultLocale locale("en_US");
    programme::DoorSignTalk today;
    today.start = at("2026-12-15T16:30:00+01:00");
    today.utcOffset = Seconds(3600);
    programme::DoorSignTalk otherDay = today;
    otherDay.showsDay = true;
    const struct {
        const char* what;
        programme::DoorSignTalk talk;
        programme::SignStatus status;
        const char* time;
        const char* statusText;
    } cases[] = {
        {"today, starts later",
         today,
         {programme::SignStatus::Kind::Starts},
         "4:30 PM",
         "starts 4:30 PM"},
        {"another day",
         otherDay,
         {programme::SignStatus::Kind::Starts},
         "Tue 15 Dec, 4:30 PM",
         "starts Tue 15 Dec, 4:30 PM"},
        {"minutes left",
         today,
         {programme::SignStatus::Kind::Left, Seconds(12 * 60 + 59)},
         "4:30 PM",
         "12 min left"},
        {"ending", today, {programme::SignStatus::Kind::Ending}, "4:30 PM", "ending"},
        {"starting", today, {programme::SignStatus::Kind::Starting}, "4:30 PM", "starting"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        c.talk.statusKind = c.status;
        EXPECT_EQ(text(LocalFormats::signTime(c.talk)), c.time);
        EXPECT_EQ(text(LocalFormats::signStatus(c.talk)), c.statusText);
    }
}

// Without a locale (the C locale) the times keep the programme's own 24-hour form.
TEST(LocalFormats, TheCLocaleShowsNoSeconds) {
    const DefaultLocale locale("C");
    EXPECT_EQ(text(LocalFormats::timeOfDay(at("2026-12-15T14:05:00Z"), Seconds(0))), "14:05");
}

}  // namespace
}  // namespace tockwell
