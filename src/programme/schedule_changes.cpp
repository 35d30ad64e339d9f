// SPDX-License-Identifier: MIT
#include "programme/schedule_changes.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "base/translatable.h"
#include "programme/outside_text.h"
#include "programme/time_text.h"

namespace tockwell::programme {
namespace {

constexpr std::size_t kKinds = static_cast<std::size_t>(ChangeKind::SpeakersChanged) + 1;

bool inRoom(const Talk& talk, std::string_view day, std::string_view room) {
    return talk.day == day && talk.room == room;
}

// The talks that can run: a talk the schedule marks cancelled is as good as gone.
std::unordered_map<std::string, const Talk*> byKey(const Schedule& schedule) {
    std::unordered_map<std::string, const Talk*> talks;
    talks.reserve(schedule.talks.size());
    for (const Talk& talk : schedule.talks) {
        if (!talk.cancelled) talks.emplace(talk.key(), &talk);
    }
    return talks;
}

// "30 min"; a slot of odd seconds keeps them ("30 min 20 s") so that two lengths that
// differ never read the same.
std::string lengthText(Seconds length) {
    const long long total = length.count();
    std::string text = std::to_string(total / 60) + " min";
    if (total % 60 != 0) text += " " + std::to_string(total % 60) + " s";
    return text;
}

// The start as the room reads it: the time of day, with the day in front when the two
// starts compared are on different dates.
std::string startText(const Talk& talk, const Talk& other) {
    if (calendarDate(talk.start, talk.utcOffset) != calendarDate(other.start, other.utcOffset)) {
        return dayAndTime(talk.start, talk.utcOffset, false);
    }
    return timeOfDay(talk.start, talk.utcOffset);
}

std::string speakersText(const std::vector<std::string>& speakers) {
    std::string text;
    for (const std::string& speaker : speakers) {
        if (!text.empty()) text += ", ";
        text += speaker;
    }
    return text;
}

TalkChange change(ChangeKind kind, const Talk& talk, std::string before, std::string after) {
    TalkChange result;
    result.kind = kind;
    result.key = talk.key();
    result.title = talk.title;
    result.before = std::move(before);
    result.after = std::move(after);
    result.start = talk.start;
    result.utcOffset = talk.utcOffset;
    return result;
}

// The changes of a talk that is in the room in both versions.
void compareTalk(const Talk& was, const Talk& is, std::vector<TalkChange>& changes) {
    if (was.start != is.start) {
        changes.push_back(change(ChangeKind::Moved, is, startText(was, is), startText(is, was)));
    }
    if (was.length != is.length) {
        changes.push_back(change(is.length > was.length ? ChangeKind::Longer : ChangeKind::Shorter,
                                 is, lengthText(was.length), lengthText(is.length)));
    }
    if (was.title != is.title) {
        changes.push_back(change(ChangeKind::Retitled, is, was.title, is.title));
    }
    if (was.speakers != is.speakers) {
        changes.push_back(change(ChangeKind::SpeakersChanged, is, speakersText(was.speakers),
                                 speakersText(is.speakers)));
    }
}

}  // namespace

ScheduleChanges compareSchedules(const Schedule& inUse, const Schedule& newVersion,
                                 std::string_view day, std::string_view room) {
    ScheduleChanges result;
    result.versionBefore = inUse.version;
    result.versionAfter = newVersion.version;
    const auto oldTalks = byKey(inUse);
    const auto newTalks = byKey(newVersion);
    // Every key the new version lists, cancelled or not: a talk marked cancelled did not
    // change its id.
    std::unordered_set<std::string> newKeys;
    for (const Talk& talk : newVersion.talks) newKeys.insert(talk.key());

    // Talks of the room that one version has and the other lacks, by key. A pair with
    // the same title (both in this room and day) is one talk whose id changed.
    std::vector<const Talk*> gone;
    std::vector<const Talk*> arrived;
    std::vector<TalkChange> changes;
    for (const Talk& was : inUse.talks) {
        if (was.cancelled || !inRoom(was, day, room)) continue;
        const auto found = newTalks.find(was.key());
        if (found == newTalks.end()) {
            gone.push_back(&was);
            continue;
        }
        const Talk& is = *found->second;
        if (inRoom(is, day, room)) {
            compareTalk(was, is, changes);
        } else if (is.room != room) {
            TalkChange out = change(ChangeKind::MovedOut, is, was.room, is.room);
            // Placed where the room last had it.
            out.start = was.start;
            out.utcOffset = was.utcOffset;
            changes.push_back(std::move(out));
        } else {
            // Same room, another day: it leaves this day's programme at its new start.
            changes.push_back(
                change(ChangeKind::Moved, is, startText(was, is), startText(is, was)));
            changes.back().start = was.start;
            changes.back().utcOffset = was.utcOffset;
        }
    }
    for (const Talk& is : newVersion.talks) {
        if (is.cancelled || !inRoom(is, day, room)) continue;
        const auto found = oldTalks.find(is.key());
        if (found == oldTalks.end()) {
            arrived.push_back(&is);
            continue;
        }
        const Talk& was = *found->second;
        if (inRoom(was, day, room)) continue;  // compared above
        if (was.room != room) {
            changes.push_back(change(ChangeKind::MovedIn, is, was.room, is.room));
        } else {
            changes.push_back(
                change(ChangeKind::Moved, is, startText(was, is), startText(is, was)));
        }
    }

    // A talk without a guid is known by its start and title, so one that moved has a
    // new key: the same title on both sides makes it the same talk. With guids, the
    // same title under another guid is a talk whose id changed.
    std::unordered_set<const Talk*> renamed;
    std::unordered_set<const Talk*> continued;
    for (const Talk* was : gone) {
        const bool unlisted = !newKeys.count(was->key());
        const auto same = std::find_if(arrived.begin(), arrived.end(), [&](const Talk* is) {
            return unlisted && is->title == was->title && !renamed.count(is) &&
                   !continued.count(is);
        });
        if (same != arrived.end() && was->guid.empty() && (*same)->guid.empty()) {
            continued.insert(*same);
            compareTalk(*was, **same, changes);
            continue;
        }
        TalkChange cancelled =
            change(ChangeKind::Cancelled, *was, timeOfDay(was->start, was->utcOffset), {});
        if (same != arrived.end()) {
            renamed.insert(*same);
            cancelled.note =
                TOCKWELL_TRANSLATE_NOOP("ScheduleChanges", "its id changed: listed again as new");
        }
        changes.push_back(std::move(cancelled));
    }
    for (const Talk* is : arrived) {
        if (continued.count(is)) continue;
        changes.push_back(change(ChangeKind::Added, *is, {}, timeOfDay(is->start, is->utcOffset)));
        if (renamed.count(is)) {
            changes.back().note = TOCKWELL_TRANSLATE_NOOP(
                "ScheduleChanges", "its id changed: listed before under another");
        }
    }

    // In order of the talks' starts; a talk's own changes in the order of their kinds.
    std::stable_sort(changes.begin(), changes.end(), [](const TalkChange& a, const TalkChange& b) {
        if (a.start != b.start) return a.start < b.start;
        return a.kind < b.kind;
    });
    result.changes = std::move(changes);
    return result;
}

std::optional<std::string> newVersionProblem(const Schedule& newVersion, std::string_view day,
                                             std::string_view room, const Schedule* inUse) {
    const bool hasRoom =
        std::any_of(newVersion.talks.begin(), newVersion.talks.end(),
                    [&](const Talk& talk) { return !talk.cancelled && inRoom(talk, day, room); });
    if (!hasRoom) {
        return "the new version has no talks in room \"" + std::string(room) + "\" on " +
               std::string(day) + " any more";
    }
    // Talks are compared by guid: a guid on two talks makes the comparison guess. One
    // the version in use already shared was guessed the same way then (see finish()).
    std::unordered_map<std::string, int> uses;
    for (const Talk& talk : newVersion.talks) {
        if (!talk.guid.empty()) ++uses[talk.guid];
    }
    std::unordered_set<std::string> sharedBefore;
    if (inUse) {
        std::unordered_map<std::string, int> before;
        for (const Talk& talk : inUse->talks) {
            if (!talk.guid.empty() && ++before[talk.guid] == 2) sharedBefore.insert(talk.guid);
        }
    }
    for (const Talk& talk : newVersion.talks) {
        const int count = talk.guid.empty() ? 0 : uses[talk.guid];
        if (count > 1 && !sharedBefore.count(talk.guid)) {
            return "the new version has " + std::to_string(count) + " talks with the id \"" +
                   talk.guid + "\"";
        }
    }
    return std::nullopt;
}

std::vector<Phrase> changeCountPhrases(const ScheduleChanges& changes) {
    std::array<int, kKinds> counts{};
    for (const TalkChange& change : changes.changes)
        ++counts[static_cast<std::size_t>(change.kind)];
    std::vector<Phrase> phrases;
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        const int count = counts[kind];
        if (count == 0) continue;
        const char* pattern = "";
        switch (static_cast<ChangeKind>(kind)) {
            case ChangeKind::Moved:
                //: Counted changes of the schedule: this many talks moved to another time
                pattern = TOCKWELL_TRANSLATE_N_NOOP("ScheduleChanges", "%n moved");
                break;
            case ChangeKind::Longer:
                pattern = TOCKWELL_TRANSLATE_N_NOOP("ScheduleChanges", "%n longer");
                break;
            case ChangeKind::Shorter:
                pattern = TOCKWELL_TRANSLATE_N_NOOP("ScheduleChanges", "%n shorter");
                break;
            case ChangeKind::MovedIn:
                //: Counted changes of the schedule: this many talks moved in from another room
                pattern = TOCKWELL_TRANSLATE_N_NOOP("ScheduleChanges", "%n moved in");
                break;
            case ChangeKind::MovedOut:
                //: Counted changes of the schedule: this many talks moved out to another room
                pattern = TOCKWELL_TRANSLATE_N_NOOP("ScheduleChanges", "%n moved out");
                break;
            case ChangeKind::Cancelled:
                pattern = TOCKWELL_TRANSLATE_N_NOOP("ScheduleChanges", "%n cancelled");
                break;
            case ChangeKind::Added:
                //: Counted changes of the schedule: this many new talks
                pattern = TOCKWELL_TRANSLATE_N_NOOP("ScheduleChanges", "%n new");
                break;
            case ChangeKind::Retitled:
                pattern = TOCKWELL_TRANSLATE_N_NOOP("ScheduleChanges", "%n retitled");
                break;
            case ChangeKind::SpeakersChanged:
                // English has its singular and plural as two texts (no English catalogue
                // picks the form); other languages give each its plural forms.
                pattern = count == 1
                              ? TOCKWELL_TRANSLATE_N_NOOP("ScheduleChanges", "%n speaker change")
                              : TOCKWELL_TRANSLATE_N_NOOP("ScheduleChanges", "%n speaker changes");
                break;
        }
        phrases.push_back({"ScheduleChanges", pattern, count, {}});
    }
    return phrases;
}

std::string changeCountsText(const ScheduleChanges& changes) {
    std::string text;
    for (const Phrase& phrase : changeCountPhrases(changes)) {
        if (!text.empty()) text += ", ";
        text += englishText(phrase);
    }
    return text;
}

Phrase changePhrase(const TalkChange& change) {
    const std::string title = isolated(change.title.empty() ? "untitled" : change.title);
    const std::string at = timeOfDay(change.start, change.utcOffset);
    const auto phrase = [](const char* pattern, std::vector<std::string> args) {
        return Phrase{"ScheduleChanges", pattern, std::nullopt, std::move(args)};
    };
    switch (change.kind) {
        case ChangeKind::Moved:
            //: A talk moved: %1 its title, %2 its old start, %3 its new start
            return phrase(TOCKWELL_TRANSLATE_NOOP("ScheduleChanges", "Moved: %1, %2 → %3"),
                          {title, change.before, change.after});
        case ChangeKind::Longer:
            //: A talk got longer: %1 its title, %2 its old length, %3 its new length
            return phrase(TOCKWELL_TRANSLATE_NOOP("ScheduleChanges", "Longer: %1, %2 → %3"),
                          {title, change.before, change.after});
        case ChangeKind::Shorter:
            //: A talk got shorter: %1 its title, %2 its old length, %3 its new length
            return phrase(TOCKWELL_TRANSLATE_NOOP("ScheduleChanges", "Shorter: %1, %2 → %3"),
                          {title, change.before, change.after});
        case ChangeKind::MovedIn:
            //: A talk moved into this room: %1 its title, %2 its start, %3 the room it left
            return phrase(TOCKWELL_TRANSLATE_NOOP("ScheduleChanges", "Moved in: %1, %2, from %3"),
                          {title, at, isolated(change.before)});
        case ChangeKind::MovedOut:
            //: A talk moved out of this room: %1 its title, %2 its start, %3 its new room
            return phrase(TOCKWELL_TRANSLATE_NOOP("ScheduleChanges", "Moved out: %1, %2, to %3"),
                          {title, at, isolated(change.after)});
        case ChangeKind::Cancelled:
            //: A talk was cancelled: %1 its title, %2 its start
            return phrase(TOCKWELL_TRANSLATE_NOOP("ScheduleChanges", "Cancelled: %1 (%2)"),
                          {title, at});
        case ChangeKind::Added:
            //: A talk was added: %1 its title, %2 its start
            return phrase(TOCKWELL_TRANSLATE_NOOP("ScheduleChanges", "New: %1 (%2)"), {title, at});
        case ChangeKind::Retitled:
            //: A talk got a new title: %1 the old title, %2 the new one
            return phrase(TOCKWELL_TRANSLATE_NOOP("ScheduleChanges", "Retitled: %1 → %2"),
                          {isolated(change.before), title});
        case ChangeKind::SpeakersChanged:
            if (change.before.empty()) {
                //: A talk got speakers: %1 its title, %2 the new speakers
                return phrase(TOCKWELL_TRANSLATE_NOOP("ScheduleChanges", "Speakers: %1, none → %2"),
                              {title, isolated(change.after)});
            }
            if (change.after.empty()) {
                //: A talk lost its speakers: %1 its title, %2 the speakers it had
                return phrase(TOCKWELL_TRANSLATE_NOOP("ScheduleChanges", "Speakers: %1, %2 → none"),
                              {title, isolated(change.before)});
            }
            //: A talk's speakers changed: %1 its title, %2 the old speakers, %3 the new ones
            return phrase(TOCKWELL_TRANSLATE_NOOP("ScheduleChanges", "Speakers: %1, %2 → %3"),
                          {title, isolated(change.before), isolated(change.after)});
    }
    return {};
}

std::string changeText(const TalkChange& change) {
    std::string text = englishText(changePhrase(change));
    if (!change.note.empty()) text += "; " + change.note;
    return text;
}

std::string_view changeKindName(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::Moved:
            return "moved";
        case ChangeKind::Longer:
            return "longer";
        case ChangeKind::Shorter:
            return "shorter";
        case ChangeKind::MovedIn:
            return "moved_in";
        case ChangeKind::MovedOut:
            return "moved_out";
        case ChangeKind::Cancelled:
            return "cancelled";
        case ChangeKind::Added:
            return "added";
        case ChangeKind::Retitled:
            return "retitled";
        case ChangeKind::SpeakersChanged:
            return "speakers_changed";
    }
    return "changed";
}

}  // namespace tockwell::programme
