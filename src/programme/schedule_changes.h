// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/phrase.h"
#include "programme/clock.h"
#include "programme/schedule/schedule.h"

namespace tockwell::programme {

// What a new version of a published schedule did to the talks of the room in use.
// Talks are matched by key (the schedule's guid); a talk whose guid changed is a
// cancelled talk and a new one, and the change says so in its `note`. Talks without a
// guid (whose key is their start and title) are matched by title where their key
// changed, so a moved one is a moved talk.

enum class ChangeKind {
    Moved,            // a new start, same room
    Longer,           // a longer slot
    Shorter,          // a shorter slot
    MovedIn,          // from another room into this one
    MovedOut,         // from this room to another
    Cancelled,        // missing from the new version, or marked cancelled in it
    Added,            // new in this room
    Retitled,         // a new title
    SpeakersChanged,  // other speakers
};

// One change of one talk. A talk that moved and grew has two changes.
struct TalkChange {
    ChangeKind kind = ChangeKind::Moved;
    std::string key;    // Talk::key() of the talk
    std::string title;  // as the new version has it (the old one when it is gone)
    // The old and new value in words, as the schedule's readers see them: "10:30",
    // "30 min", "Room B", a title, "Ada, Grace". Empty where the kind has none (Added
    // has no `before`, Cancelled no `after`).
    std::string before;
    std::string after;
    // The talk's start in the new version (the old one for Cancelled and MovedOut),
    // with its UTC offset: the sign and the panel place the change by it.
    Instant start{};
    Seconds utcOffset{0};
    // Said beside the change where it needs more words ("its id changed").
    std::string note;
    friend bool operator==(const TalkChange&, const TalkChange&) = default;
};

// The difference between the version in use and a new one, for one room and day.
struct ScheduleChanges {
    std::string versionBefore;  // the schedules' own version texts ("1.3"), may be empty
    std::string versionAfter;
    std::vector<TalkChange> changes;  // in order of the talks' starts
    bool empty() const { return changes.empty(); }
};

// Compares the talks of `room` on `day` in the version in use with the new version.
// Both are whole schedules, so a talk that moved rooms is named with the other room.
ScheduleChanges compareSchedules(const Schedule& inUse, const Schedule& newVersion,
                                 std::string_view day, std::string_view room);

// Why a new version cannot replace the one in use, or nothing when it can: it has no
// talks in `room` on `day` any more (cancelled ones do not count), or two talks share a
// guid. A guid the version in use (`inUse`, where given) already shared is no new
// problem: some calendars repeat one id on every event of a series, and their talks
// are told apart as before (see finish() in schedule/schedule_building.h).
std::optional<std::string> newVersionProblem(const Schedule& newVersion, std::string_view day,
                                             std::string_view room,
                                             const Schedule* inUse = nullptr);

// "1 moved, 1 cancelled": the changes counted by kind, in the order of ChangeKind, for
// the notice on the programme line ("2 new", "1 moved in", "2 speaker changes"); empty
// when nothing changed.
std::string changeCountsText(const ScheduleChanges& changes);
// The same counts as phrases the screens translate (context "ScheduleChanges").
std::vector<Phrase> changeCountPhrases(const ScheduleChanges& changes);
// One change in words with its old and new value, for the panel and the remote page:
// "Moved: Title, 10:30 → 10:45", "Longer: Title, 30 min → 45 min", "Moved in: Title,
// 10:30, from Room B", "Moved out: Title, 10:30, to Room B", "Cancelled: Title (10:30)",
// "New: Title (10:30)", "Retitled: Old → New", "Speakers: Title, Ada → Ada, Grace"; a
// note follows after "; ". Times in the talk's UTC offset. Titles, rooms and speakers
// come from outside and each stands in a Unicode isolate (outside_text.h).
std::string changeText(const TalkChange& change);
// The change without its note as a phrase the screens translate; the note is one of the
// texts marked in schedule_changes.cpp (context "ScheduleChanges").
Phrase changePhrase(const TalkChange& change);
// "moved", "longer", "shorter", "moved_in", "moved_out", "cancelled", "added",
// "retitled", "speakers_changed": the kind as a word for the log's files.
std::string_view changeKindName(ChangeKind kind);

}  // namespace tockwell::programme
