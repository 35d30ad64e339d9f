// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include "programme/clock.h"
#include "programme/door_sign.h"
#include "programme/time_text.h"

namespace tockwell {

// Times, dates and spans as the screens show them: in the app's language (its
// translators) and the default locale's formats, which AppTranslations::use sets
// (24 or 12 hours, the names of days and months, the locale's digits). The decisions
// (what to say when) are the programme's (programme/time_text.h, door_sign.h); the
// English texts it makes stay for files, the network and the messages.
class LocalFormats {
    Q_DECLARE_TR_FUNCTIONS(LocalFormats)

public:
    // "10:30" / "10:30 AM": the time of day in the given UTC offset.
    static QString timeOfDay(programme::Instant instant, programme::Seconds utcOffset);
    static QString timeOfDay(const QDateTime& time);
    // "Sat 6 Feb, 09:30": a day and a time, with the year when `withYear`.
    static QString dayAndTime(programme::Instant instant, programme::Seconds utcOffset,
                              bool withYear);
    // "Tuesday 15 December" for "2026-12-15" (a conference's day: the year goes without
    // saying); other text as it is.
    static QString longDate(const QString& isoDate);
    // "12 min", "1 h 5 min", "3 days".
    static QString span(const programme::Span& span);
    // "2:30": minutes and seconds as a clock counts them, in the locale's digits.
    static QString clockSpan(long long seconds);

    // "starts in 2:30", "starts now", "4 min late", "starts Sat 6 Feb, 09:30", ...
    static QString startCountdown(programme::Instant start, programme::Seconds utcOffset,
                                  programme::Instant now);
    // "on time", "6 min behind", "2 min ahead".
    static QString sessionStanding(programme::Instant projectedEnd,
                                   programme::Instant scheduledEnd);
    // A door sign talk's time: "10:30", or its day and time on another day.
    static QString signTime(const programme::DoorSignTalk& talk);
    // The talk now's status on the door sign: "12 min left", "ending", "starting",
    // "starts 10:30".
    static QString signStatus(const programme::DoorSignTalk& talk);
};

}  // namespace tockwell
