// SPDX-License-Identifier: MIT
// The schedule JSON that frab and pretalx publish:
// schedule.conference.days[].rooms{ROOM: [event]}.
#include <nlohmann/json.hpp>

#include "programme/schedule/schedule.h"
#include "programme/schedule/schedule_building.h"
#include "programme/time_parsing.h"

namespace tockwell::programme {
namespace {

using nlohmann::json;

// Only strings and whole numbers count as text, so an id given as 42 reads as "42". A missing
// member, null, a fraction, a boolean or a nested value comes back empty, and callers treat that
// the same as absent.
std::string textOf(const json& object, const char* name) {
    if (!object.is_object()) return {};
    const auto found = object.find(name);
    if (found == object.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number_integer()) return std::to_string(found->get<long long>());
    return {};
}

// The public name wins over the plain one. A person with neither, or an entry that is not an
// object, is left out without a problem being noted.
std::vector<std::string> speakersOf(const json& event) {
    std::vector<std::string> speakers;
    const auto persons = event.find("persons");
    if (persons == event.end() || !persons->is_array()) return speakers;
    for (const json& person : *persons) {
        std::string name = textOf(person, "public_name");
        if (name.empty()) name = textOf(person, "name");
        if (!name.empty()) speakers.push_back(std::move(name));
    }
    return speakers;
}

}  // namespace

ScheduleResult parseJsonSchedule(std::string_view bytes) {
    // The last argument turns exceptions off: malformed input comes back as a discarded value,
    // tested next.
    const json document = json::parse(bytes, nullptr, false);
    if (document.is_discarded()) return failure("not a schedule: the JSON cannot be read");
    const json* conference = nullptr;
    // operator[] on a const json must not be given a missing key, so each level is checked with
    // contains() before it is indexed.
    if (document.is_object() && document.contains("schedule") && document["schedule"].is_object() &&
        document["schedule"].contains("conference")) {
        conference = &document["schedule"]["conference"];
    }
    if (!conference || !conference->is_object() || !conference->contains("days") ||
        !(*conference)["days"].is_array()) {
        return failure("not a schedule: the JSON has no schedule.conference.days list");
    }
    Schedule schedule;
    schedule.format = "frab JSON";
    schedule.version = textOf(document["schedule"], "version");
    schedule.timeZone = textOf(*conference, "time_zone_name");
    for (const json& day : (*conference)["days"]) {
        // A malformed day, room or event is passed over silently; only events that reach addTalk()
        // can be named in the problems.
        if (!day.is_object() || !day.contains("rooms") || !day["rooms"].is_object()) continue;
        const std::string dayDate = textOf(day, "date");
        // nlohmann's json keeps object keys sorted, so rooms arrive in name order rather than file
        // order, and scheduleRooms() lists them that way.
        for (const auto& [roomName, events] : day["rooms"].items()) {
            if (!events.is_array()) continue;
            for (const json& event : events) {
                if (!event.is_object()) continue;
                Talk talk;
                talk.guid = textOf(event, "guid");
                talk.title = textOf(event, "title");
                talk.speakers = speakersOf(event);
                talk.room = roomName;
                // The day it is listed under wins over the date of its start, so a talk at 00:30
                // stays with the evening before. If empty, addTalk() derives it from the start.
                talk.day = dayDate;
                talk.timeZone = schedule.timeZone;
                // The absolute start is in `date` (with its offset); `start` is only
                // the local time of day.
                const auto start = parseIsoDateTime(textOf(event, "date"));
                // A date without an offset names no definite instant, so it counts as no start and
                // addTalk() skips the talk.
                const bool hasStart = start && start->hasOffset;
                if (hasStart) {
                    talk.start = start->instant;
                    talk.utcOffset = start->utcOffset;
                }
                addTalk(schedule, std::move(talk), parseClockDuration(textOf(event, "duration")),
                        hasStart);
            }
        }
    }
    return finish(std::move(schedule));
}

}  // namespace tockwell::programme
