// SPDX-License-Identifier: MIT
#include "programme/door_sign.h"

#include "base/translatable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "programme/outside_text.h"
#include "programme/time_text.h"

namespace tockwell::programme {
namespace {

// Builds the sign beside a room's door from the programme, the state of the run and the day's
// changes. makeDoorSign picks the talk now, gathers the later talks and those that left the room
// into one list, sorts it by start and keeps the first few. signStatus decides the status as a
// kind and a time, and signStatusText puts that same decision in words, so the two agree. The time
// comes in as an argument throughout.
constexpr long long kMinute = 60;
constexpr long long kHour = 60 * kMinute;
constexpr long long kDay = 24 * kHour;
// From this long before its start (seconds) an idle talk is "starting": people at the
// door should go in, and the sign stops naming a time that is all but here.
constexpr long long kStartingFrom = 2 * kMinute;
// A talk this far ahead (seconds) is given with its year, as the programme line does.
constexpr long long kYearShownFrom = 183 * kDay;

// Empty names are skipped before a separator is added, so "", "Ada", "", "Grace" gives "Ada,
// Grace".
std::string joined(const std::vector<std::string>& speakers) {
    std::string text;
    for (const std::string& speaker : speakers) {
        if (speaker.empty()) continue;
        if (!text.empty()) text += ", ";
        text += speaker;
    }
    return text;
}

// Both dates are taken in the talk's own offset: at one hour ahead, 23:30 UTC already belongs to
// the next day.
bool onAnotherDay(Instant start, Seconds utcOffset, Instant now) {
    return calendarDate(start, utcOffset) != calendarDate(now, utcOffset);
}

bool yearShown(Instant start, Instant now) {
    return (start - now).count() >= kYearShownFrom;
}

// "10:30" on the day of `now`, "Sat 6 Feb, 09:30" on another day (in the talk's offset).
std::string startText(Instant start, Seconds utcOffset, Instant now) {
    if (!onAnotherDay(start, utcOffset, now)) return timeOfDay(start, utcOffset);
    return dayAndTime(start, utcOffset, yearShown(start, now));
}

// The start's fields of a shown talk, beside its text.
void setStart(DoorSignTalk& shown, Instant start, Seconds utcOffset, Instant now) {
    shown.time = startText(start, utcOffset, now);
    shown.start = start;
    shown.utcOffset = utcOffset;
    shown.showsDay = onAnotherDay(start, utcOffset, now);
    // The year goes only with a day, so the flags agree with what startText writes.
    shown.withYear = shown.showsDay && yearShown(start, now);
}

// A slot that has run over leaves a negative time, which also counts as Ending.
SignStatus leftStatus(Seconds left) {
    if (left.count() < kMinute) return {SignStatus::Kind::Ending};
    return {SignStatus::Kind::Left, left};
}

// "12 min left", "1 h 05 min left", "ending" below a minute.
std::string leftText(Seconds left) {
    const long long seconds = left.count();
    if (seconds < kMinute) return TOCKWELL_TRANSLATE_NOOP("DoorSign", "ending");
    // Integer division drops the started minute: 779 seconds give 12 min left.
    if (seconds < kHour) return std::to_string(seconds / kMinute) + " min left";
    char text[48];
    // 3900 seconds give 1 h 05 min left: one whole hour, then 300 seconds as 5 minutes, padded to
    // two digits.
    std::snprintf(text, sizeof text, "%lld h %02lld min left", seconds / kHour,
                  seconds % kHour / kMinute);
    return text;
}

// MovedOut does not count here: makeDoorSign marks such a talk from the change itself.
bool movesTheTalk(ChangeKind kind) {
    return kind == ChangeKind::Moved || kind == ChangeKind::MovedIn;
}

// The mark of a talk that is still in the programme.
void markTalk(DoorSignTalk& shown, const Talk& talk, std::span<const TalkChange> changes) {
    // Cancelled wins over moved, so a talk carries one mark.
    if (talk.cancelled) {
        shown.mark = SignMark::Cancelled;
        shown.markText = TOCKWELL_TRANSLATE_NOOP("DoorSign", "cancelled");
        return;
    }
    const std::string key = talk.key();
    const bool moved = std::any_of(changes.begin(), changes.end(), [&](const TalkChange& c) {
        return c.key == key && movesTheTalk(c.kind);
    });
    if (moved) {
        shown.mark = SignMark::Moved;
        shown.markText = TOCKWELL_TRANSLATE_NOOP("DoorSign", "moved");
    }
}

DoorSignTalk shownTalk(const Talk& talk, std::span<const TalkChange> changes, Instant now) {
    DoorSignTalk shown;
    setStart(shown, talk.start, talk.utcOffset, now);
    shown.title = talk.title;
    shown.speakers = joined(talk.speakers);
    markTalk(shown, talk, changes);
    return shown;
}

// A talk of the programme or one that left it, placed by its start.
struct Entry {
    Instant start;
    DoorSignTalk talk;
};

// The UTC offset the conference's time is told in: the talks'.
Seconds conferenceOffset(const Programme& programme, std::span<const TalkChange> changes) {
    if (const Talk* current = programme.current()) return current->utcOffset;
    // With all talks done there is no current one, so the last talk's offset stands in. An empty
    // programme takes the first change's offset, and UTC when there are no changes either.
    if (!programme.empty()) return programme.talks().back().utcOffset;
    if (!changes.empty()) return changes.front().utcOffset;
    return Seconds(0);
}

}  // namespace

SignStatus signStatus(const Talk& talk, const SignRun& run, Instant now) {
    // By the clock, a talk whose start has come takes its time from its slot, whatever the run's
    // phase and time left say.
    if (run.byTheClock && talk.start <= now) return leftStatus(talk.end() - now);
    switch (run.phase) {
        case SignPhase::Talk:
        case SignPhase::Discussion:
            return leftStatus(run.left);
        case SignPhase::Overtime:
            return {SignStatus::Kind::Ending};
        case SignPhase::Idle:
            break;
    }
    // Negative for a late talk, which therefore stays Starting. At 120 seconds before the start
    // the answer is Starting, at 121 it is Starts.
    const long long until = (talk.start - now).count();
    if (until <= kStartingFrom) return {SignStatus::Kind::Starting};
    return {SignStatus::Kind::Starts};
}

std::string signStatusText(const Talk& talk, const SignRun& run, Instant now) {
    const SignStatus status = signStatus(talk, run, now);
    switch (status.kind) {
        case SignStatus::Kind::Left:
            return leftText(status.left);
        case SignStatus::Kind::Ending:
            return "ending";
        case SignStatus::Kind::Starting:
            return "starting";
        case SignStatus::Kind::Starts:
            return "starts " + startText(talk.start, talk.utcOffset, now);
        // None is the default of talks without a status; signStatus does not return it.
        case SignStatus::Kind::None:
            break;
    }
    return {};
}

DoorSign makeDoorSign(std::string_view room, const Programme& programme, const SignRun& run,
                      std::span<const TalkChange> changes, Instant now) {
    DoorSign sign;
    sign.room = std::string(room);
    sign.localUtcOffset = conferenceOffset(programme, changes);
    sign.localTime = timeOfDay(now, sign.localUtcOffset);
    // 10:42:59 becomes 10:42:00, so this field stays equal throughout the minute.
    sign.localMinute = std::chrono::floor<std::chrono::minutes>(now);

    std::vector<Entry> ahead;
    // Equals the size once all talks are done; the check below then leaves the talk now empty.
    std::size_t current = programme.currentIndex();
    if (run.byTheClock) {
        // Counts past the finished slots instead of using the run's index. A slot that ends
        // exactly at now is over.
        current = 0;
        while (current < programme.size() && programme.talk(current).end() <= now) ++current;
    }
    if (current < programme.size()) {
        const Talk* talk = &programme.talk(current);
        DoorSignTalk shown = shownTalk(*talk, changes, now);
        shown.time.clear();
        shown.status = signStatusText(*talk, run, now);
        shown.statusKind = signStatus(*talk, run, now);
        sign.now = std::move(shown);
        for (std::size_t i = current + 1; i < programme.size(); ++i) {
            const Talk& later = programme.talk(i);
            ahead.push_back({later.start, shownTalk(later, changes, now)});
        }
    }

    // Talks that left the room: listed while their old start is ahead, once each.
    std::vector<std::string> listed;
    // The programme's own keys go in first, so a talk that left and has come back is shown from
    // the programme alone. Several changes of one absent talk give one entry, from the first that
    // passes the checks below.
    for (const Talk& talk : programme.talks()) listed.push_back(talk.key());
    for (const TalkChange& change : changes) {
        const bool cancelled = change.kind == ChangeKind::Cancelled;
        const bool movedOut = change.kind == ChangeKind::MovedOut;
        if (!cancelled && !movedOut) continue;
        if (change.start <= now) continue;
        if (std::find(listed.begin(), listed.end(), change.key) != listed.end()) continue;
        listed.push_back(change.key);
        DoorSignTalk gone;
        setStart(gone, change.start, change.utcOffset, now);
        gone.title = change.title;
        if (cancelled) {
            gone.mark = SignMark::Cancelled;
            gone.markText = TOCKWELL_TRANSLATE_NOOP("DoorSign", "cancelled");
        } else {
            gone.mark = SignMark::Moved;
            gone.markText = change.after.empty() ? TOCKWELL_TRANSLATE_NOOP("DoorSign", "moved")
                                                 : "moved to " + isolated(change.after);
        }
        ahead.push_back({change.start, std::move(gone)});
    }
    // Stable, so at the same start the programme's talks stay before those that left, which were
    // added after them.
    std::stable_sort(ahead.begin(), ahead.end(),
                     [](const Entry& a, const Entry& b) { return a.start < b.start; });
    for (Entry& entry : ahead) {
        // The cut follows the sort, so a cancelled talk can take a place: with talks at 11:00 and
        // 12:00 and a cancelled one at 11:30, the 12:00 talk is left out.
        if (sign.next.size() == kDoorSignNextTalks) break;
        sign.next.push_back(std::move(entry.talk));
    }

    if (!sign.now) sign.notice = TOCKWELL_TRANSLATE_NOOP("DoorSign", "No more talks today");
    // The space after "starts" keeps "starting" from matching. The headings hang on this wording,
    // so a change to the text in signStatusText must be made here too.
    const bool later = sign.now && sign.now->status.starts_with("starts ");
    sign.nowHeading = sign.now ? (later ? TOCKWELL_TRANSLATE_NOOP("DoorSign", "Up next")
                                        : TOCKWELL_TRANSLATE_NOOP("DoorSign", "Now"))
                               : "";
    sign.nextHeading = later ? TOCKWELL_TRANSLATE_NOOP("DoorSign", "Later")
                             : TOCKWELL_TRANSLATE_NOOP("DoorSign", "Next");
    return sign;
}

}  // namespace tockwell::programme
