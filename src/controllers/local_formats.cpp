// SPDX-License-Identifier: MIT
#include "controllers/local_formats.h"

#include <QDate>
#include <QLocale>

namespace tockwell {

namespace {

// Reads an instant at a fixed offset from UTC, so the result is the wall clock of that offset and
// not of this machine's time zone: instant 0 with an offset of 3600 is 01:00 on 1 January 1970.
QDateTime dateTime(programme::Instant instant, programme::Seconds utcOffset) {
    return QDateTime::fromSecsSinceEpoch(instant.time_since_epoch().count(), Qt::OffsetFromUTC,
                                         int(utcOffset.count()));
}

// A time or a date of a right-to-left locale ("٩:٠٩ ص") in an isolate, so that it reads
// in its own order beside words of either direction.
QString kept(const QString& text) {
    if (QLocale().textDirection() != Qt::RightToLeft) return text;
    // U+2068 opens an isolate that takes its direction from its first strong character, and U+2069
    // closes it; without the pair, neighbouring words could reorder the digits and the day half.
    return QChar(0x2068) + text + QChar(0x2069);
}

// Whole numbers in the locale's digits, at least two of them.
QString twoDigits(long long value) {
    const QLocale locale;
    // Pads with the locale's own zero, so the digits are never mixed: 5 becomes "05", or "٠٥" in
    // Arabic digits. Longer numbers are not cut.
    return locale.toString(value).rightJustified(2, locale.zeroDigit().at(0));
}

}  // namespace

QString LocalFormats::timeOfDay(programme::Instant instant, programme::Seconds utcOffset) {
    return timeOfDay(dateTime(instant, utcOffset));
}

// The other overload ends here too. The time is shown as `time` holds it, without conversion, so
// the caller picks the zone first.
QString LocalFormats::timeOfDay(const QDateTime& time) {
    const QLocale locale;
    // The C locale (no locale at all: a bare test run, a minimal system) would add the
    // seconds, which a programme never shows.
    if (locale.language() == QLocale::C) return time.time().toString(QStringLiteral("HH:mm"));
    return kept(locale.toString(time.time(), QLocale::ShortFormat));
}

QString LocalFormats::dayAndTime(programme::Instant instant, programme::Seconds utcOffset,
                                 bool withYear) {
    // Day and time come from this one value, so they agree around midnight: 23:30 UTC with an
    // offset of 3600 gives the next day and 00:30.
    const QDateTime time = dateTime(instant, utcOffset);
    // The translators give the order their readers expect (Qt's date format letters).
    const QString format = withYear
                               ? tr("ddd d MMM yyyy", "a talk's day with its year: Qt date format")
                               : tr("ddd d MMM", "a talk's day: Qt date format");
    // The date and the time are isolated separately, and one arg() call fills both places, so
    // neither text is searched for the other's place mark.
    return tr("%1, %2", "a talk's day, then its time of day")
        .arg(kept(QLocale().toString(time.date(), format)), timeOfDay(time));
}

QString LocalFormats::longDate(const QString& isoDate) {
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    // Text that is no ISO date, an empty one included, comes back unchanged and without an
    // isolate.
    if (!date.isValid()) return isoDate;
    return kept(QLocale().toString(date, tr("dddd d MMMM", "a conference day: Qt date format")));
}

QString LocalFormats::span(const programme::Span& span) {
    switch (span.unit) {
        case programme::Span::Unit::Days:
            // English has no catalogue of its own to give the singular from: one text
            // each, both with plural forms for the other languages.
            return span.days == 1 ? tr("%Ln day", "a span", 1)
                                  : tr("%Ln days", "a span", int(span.days));
        case programme::Span::Unit::HoursAndMinutes:
            // Hours and minutes are translated apart because each number needs its own plural
            // form; the outer text lets a translator change their order.
            return tr("%1 %2", "a span: its hours, then its minutes")
                .arg(tr("%Ln h", "hours of a span", int(span.hours)),
                     tr("%Ln min", "minutes of a span", int(span.minutes)));
        case programme::Span::Unit::Minutes:
            break;
    }
    return tr("%Ln min", "minutes of a span", int(span.minutes));
}

QString LocalFormats::clockSpan(long long seconds) {
    // The minutes are neither padded nor turned into hours: 125 seconds read "2:05" and 3700 read
    // "61:40".
    return tr("%1:%2", "minutes and seconds as a clock shows them")
        .arg(QLocale().toString(seconds / 60), twoDigits(seconds % 60));
}

QString LocalFormats::startCountdown(programme::Instant start, programme::Seconds utcOffset,
                                     programme::Instant now) {
    using Kind = programme::StartCountdown::Kind;
    // The programme picks the kind from start and now; the switch below just words it. The span is
    // worked out up front, though some kinds do not use it.
    const programme::StartCountdown countdown = programme::startCountdown(start, now);
    const programme::Span spanOf = programme::spanOf(countdown.seconds);
    switch (countdown.kind) {
        case Kind::StartsOnDay:
            return tr("starts %1", "a talk's day and time")
                .arg(dayAndTime(start, utcOffset, countdown.withYear));
        case Kind::StartsInHours:
            return tr("starts in %1", "a span").arg(span(spanOf));
        case Kind::StartsInClock:
            // Takes the raw seconds, since span() words nothing smaller than a minute.
            return tr("starts in %1", "a span").arg(clockSpan(countdown.seconds));
        case Kind::StartsNow:
            return tr("starts now");
        case Kind::MinutesLate:
            // Reads just the minutes of the span; hours or days in it would not be shown.
            return tr("%Ln min late", "", int(spanOf.minutes));
        case Kind::HoursLate:
            return tr("%1 late", "a span").arg(span(spanOf));
        case Kind::DaysAgo:
            // The singular has its own English text, as in span().
            return spanOf.days == 1 ? tr("%Ln day ago", "", 1)
                                    : tr("%Ln days ago", "", int(spanOf.days));
    }
    return {};
}

QString LocalFormats::sessionStanding(programme::Instant projectedEnd,
                                      programme::Instant scheduledEnd) {
    using Kind = programme::SessionStanding::Kind;
    const programme::SessionStanding standing =
        programme::sessionStanding(projectedEnd, scheduledEnd);
    switch (standing.kind) {
        case Kind::OnTime:
            return tr("on time");
        case Kind::Behind:
            // The kind carries the direction, so the span gives just the size of the difference.
            return tr("%1 behind", "a span").arg(span(programme::spanOf(standing.seconds)));
        case Kind::Ahead:
            return tr("%1 ahead", "a span").arg(span(programme::spanOf(standing.seconds)));
    }
    return {};
}

QString LocalFormats::signTime(const programme::DoorSignTalk& talk) {
    // The talk itself says whether its day is shown, and its own UTC offset is used either way.
    if (talk.showsDay) return dayAndTime(talk.start, talk.utcOffset, talk.withYear);
    return timeOfDay(talk.start, talk.utcOffset);
}

QString LocalFormats::signStatus(const programme::DoorSignTalk& talk) {
    using Kind = programme::SignStatus::Kind;
    switch (talk.statusKind.kind) {
        case Kind::Left:
            return tr("%1 left", "a span")
                .arg(span(programme::spanOf(talk.statusKind.left.count())));
        case Kind::Ending:
            return tr("ending");
        case Kind::Starting:
            return tr("starting");
        case Kind::Starts:
            // Goes through signTime, so a talk on another day is announced with its day as well.
            return tr("starts %1", "a talk's time").arg(signTime(talk));
        // No status gives an empty text.
        case Kind::None:
            break;
    }
    return {};
}

}  // namespace tockwell
