// SPDX-License-Identifier: MIT
#include "programme/schedule/schedule_building.h"

#include <unordered_map>

#include "programme/time_text.h"

namespace tockwell::programme {
namespace {

// "999999:59:59": a length as hours, minutes and seconds, hours unbounded.
std::string hoursMinutesSeconds(Seconds length) {
    // 90061 seconds gives "25:01:01": 90061 / 3600 = 25, 1501 % 60 = 1 and 90061 % 60 = 1.
    const long long total = length.count();
    const auto two = [](long long value) {
        return (value < 10 ? "0" : "") + std::to_string(value);
    };
    return std::to_string(total / 3600) + ":" + two(total / 60 % 60) + ":" + two(total % 60);
}

// Makes the keys in `keys` unique by appending `more(i)` to each one still shared.
template <typename More>
void separate(std::vector<std::string>& keys, More more) {
    // Counted before any key changes, so every member of a shared group gets a suffix, the first
    // included. `more(i)` runs before the append and may therefore still read `keys[i]` as it was.
    std::unordered_map<std::string, std::size_t> count;
    for (const std::string& key : keys) ++count[key];
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (count[keys[i]] > 1) keys[i] += more(i);
    }
}

// Each pass touches only keys still shared after the one before. If three talks have the key "x"
// and two of them also share start and room, all three get their start, then those two get the
// room, then " #1" and " #2".
void giveUniqueKeys(Schedule& schedule) {
    std::vector<std::string> keys;
    keys.reserve(schedule.talks.size());
    std::unordered_map<std::string, std::size_t> guidCount;
    std::vector<std::string> sharedGuids;  // in order of first appearance
    for (const Talk& talk : schedule.talks) {
        keys.push_back(talk.plainKey());
        // Testing for exactly 2 lists a shared guid once, however many talks use it.
        if (!talk.guid.empty() && ++guidCount[talk.guid] == 2) sharedGuids.push_back(talk.guid);
    }
    for (const std::string& guid : sharedGuids) {
        schedule.problems.push_back(std::to_string(guidCount[guid]) + " talks share the id \"" +
                                    guid + "\": each is kept as a talk of its own");
    }
    const auto& talks = schedule.talks;
    // Written with offset zero, so the same instant gives the same suffix whatever the talks' own
    // offsets.
    separate(keys, [&](std::size_t i) { return " " + isoDateTime(talks[i].start, Seconds(0)); });
    separate(keys, [&](std::size_t i) { return " " + talks[i].room; });
    std::unordered_map<std::string, std::size_t> seen;
    // Numbers follow the order of the talks in the schedule, so reordering identical talks swaps
    // their keys.
    separate(keys, [&](std::size_t i) { return " #" + std::to_string(++seen[keys[i]]); });
    for (std::size_t i = 0; i < keys.size(); ++i) schedule.talks[i].uniqueKey = std::move(keys[i]);
}

}  // namespace

std::string describeTalk(const Talk& talk) {
    std::string text = "\"" + (talk.title.empty() ? std::string("untitled") : talk.title) + "\"";
    if (!talk.guid.empty()) text += " (" + talk.guid + ")";
    return text;
}

// The start's presence comes as a flag because `talk.start` holds a value either way.
void addTalk(Schedule& schedule, Talk talk, std::optional<Seconds> length, bool hasStart) {
    if (!hasStart) {
        schedule.problems.push_back("skipped " + describeTalk(talk) + ": no start time");
        return;
    }
    if (!length || *length == Seconds(0)) {
        schedule.problems.push_back("skipped " + describeTalk(talk) + ": no duration");
        return;
    }
    if (*length < Seconds(0)) {
        schedule.problems.push_back("skipped " + describeTalk(talk) + ": negative duration");
        return;
    }
    // Exactly 24:00:00 is still accepted; 86401 seconds is refused as "24:00:01".
    if (*length > kLongestSlot) {
        schedule.problems.push_back("skipped " + describeTalk(talk) + ": duration " +
                                    hoursMinutesSeconds(*length) + " is longer than a day");
        return;
    }
    talk.length = *length;
    // The local date, so `utcOffset` must be set by now: 22:30 UTC at +02:00 belongs to the next
    // day.
    if (talk.day.empty()) talk.day = calendarDate(talk.start, talk.utcOffset);
    schedule.talks.push_back(std::move(talk));
}

// Never null, since the fixed offset stands in for an empty or unknown name.
std::shared_ptr<const ZoneRules> machineZone(const ParseOptions& options) {
    if (auto zone = namedZone(options.localTimeZone)) return zone;
    return fixedOffsetZone(options.localUtcOffset);
}

// `localAsUtc` holds the wall-clock digits as if they were UTC, which is why the message prints
// them with offset zero. When clocks jump from 02:00 to 03:00, a 02:30 start is placed at 03:30
// and noted.
void placeStart(Schedule& schedule, Talk& talk, const ZoneRules& zone, Instant localAsUtc) {
    const LocalPlacement placed = placeLocalTime(zone, localAsUtc);
    talk.start = placed.instant;
    talk.utcOffset = placed.utcOffset;
    if (placed.skipped) {
        schedule.problems.push_back(describeTalk(talk) + ": " + timeOfDay(localAsUtc, Seconds(0)) +
                                    " on " + calendarDate(localAsUtc, Seconds(0)) +
                                    " is skipped by the clocks in " + zone.name() +
                                    "; it starts at " + timeOfDay(talk.start, talk.utcOffset));
    }
}

ScheduleResult failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

ScheduleResult finish(Schedule schedule) {
    if (schedule.talks.empty()) {
        std::string error = "the " + schedule.format + " schedule has no talks";
        // The schedule and its problems are dropped on failure, so the first problem is carried in
        // the error as a likely reason.
        if (!schedule.problems.empty()) error += " (" + schedule.problems.front() + ")";
        return failure(std::move(error));
    }
    // Keys are compared across the whole schedule, so this has to follow the last addTalk().
    giveUniqueKeys(schedule);
    return {std::move(schedule), {}};
}

}  // namespace tockwell::programme
