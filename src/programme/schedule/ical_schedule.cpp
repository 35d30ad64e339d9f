// SPDX-License-Identifier: MIT
// iCalendar (.ics) through libical: each VEVENT with DTSTART and DTEND or DURATION is a
// talk; SUMMARY is its title, LOCATION its room, UID its guid, ORGANIZER/ATTENDEE
// common names its speakers. Times with a TZID take the calendar's VTIMEZONE of that
// name, else libical's built-in zone of that name.
#include <libical/ical.h>

#include <memory>

#include "programme/schedule/schedule.h"
#include "programme/schedule/schedule_building.h"

namespace tockwell::programme {
namespace {

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

std::string propertyText(icalcomponent* event, icalproperty_kind kind) {
    icalproperty* property = icalcomponent_get_first_property(event, kind);
    if (!property) return {};
    const char* value = icalproperty_get_value_as_string(property);
    if (!value) return {};
    // Text values come escaped ("\,"): take the unescaped form where there is one.
    if (kind == ICAL_SUMMARY_PROPERTY) value = icalproperty_get_summary(property);
    if (kind == ICAL_LOCATION_PROPERTY) value = icalproperty_get_location(property);
    if (kind == ICAL_UID_PROPERTY) value = icalproperty_get_uid(property);
    return value ? value : "";
}

std::vector<std::string> speakersOf(icalcomponent* event) {
    std::vector<std::string> speakers;
    for (const icalproperty_kind kind : {ICAL_ORGANIZER_PROPERTY, ICAL_ATTENDEE_PROPERTY}) {
        for (icalproperty* property = icalcomponent_get_first_property(event, kind); property;
             property = icalcomponent_get_next_property(event, kind)) {
            icalparameter* name = icalproperty_get_first_parameter(property, ICAL_CN_PARAMETER);
            const char* text = name ? icalparameter_get_cn(name) : nullptr;
            if (text && *text) speakers.emplace_back(text);
        }
    }
    return speakers;
}

// The zone of a DTSTART/DTEND: the one libical resolved from the calendar, else the
// built-in zone named by TZID.
const icaltimezone* zoneOf(icalcomponent* event, icalproperty_kind kind, icaltimetype time) {
    if (time.zone) return time.zone;
    icalproperty* property = icalcomponent_get_first_property(event, kind);
    icalparameter* tzid =
        property ? icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER) : nullptr;
    const char* name = tzid ? icalparameter_get_tzid(tzid) : nullptr;
    return name ? icaltimezone_get_builtin_timezone(name) : nullptr;
}

struct Placed {
    Instant instant;
    Seconds utcOffset;
    std::string zoneName;
};

std::optional<Placed> place(icalcomponent* event, icalproperty_kind kind, icaltimetype time,
                            Seconds localOffset) {
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time)) return std::nullopt;
    const icaltimezone* zone =
        icaltime_is_utc(time) ? icaltimezone_get_utc_timezone() : zoneOf(event, kind, time);
    if (!zone) {
        // A floating time: the local time of wherever the talk is held.
        return Placed{Instant(Seconds(icaltime_as_timet(time))) - localOffset, localOffset, {}};
    }
    int isDaylight = 0;
    const int offset =
        icaltimezone_get_utc_offset(const_cast<icaltimezone*>(zone), &time, &isDaylight);
    const time_t utc = icaltime_as_timet_with_zone(time, zone);
    const char* name = icaltimezone_get_tzid(const_cast<icaltimezone*>(zone));
    return Placed{Instant(Seconds(utc)), Seconds(offset), name ? name : ""};
}

}  // namespace

ScheduleResult parseICalendarSchedule(std::string_view bytes, const ParseOptions& options) {
    icalerror_set_errors_are_fatal(0);
    const std::string text(bytes);
    std::unique_ptr<icalcomponent, ComponentDeleter> calendar(
        icalparser_parse_string(text.c_str()));
    if (!calendar) return failure("not a schedule: the iCalendar data cannot be read");
    icalcomponent* root = calendar.get();
    // The parser returns the VCALENDAR itself, or an XROOT around several of them.
    if (icalcomponent_isa(root) != ICAL_VCALENDAR_COMPONENT) {
        root = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT);
    }
    if (!root) return failure("not a schedule: the iCalendar data has no VCALENDAR");

    Schedule schedule;
    schedule.format = "iCalendar";
    for (icalcomponent* event = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
        Talk talk;
        talk.guid = propertyText(event, ICAL_UID_PROPERTY);
        talk.title = propertyText(event, ICAL_SUMMARY_PROPERTY);
        talk.room = propertyText(event, ICAL_LOCATION_PROPERTY);
        talk.speakers = speakersOf(event);
        const auto start = place(event, ICAL_DTSTART_PROPERTY, icalcomponent_get_dtstart(event),
                                 options.localUtcOffset);
        std::optional<Seconds> length;
        if (start) {
            talk.start = start->instant;
            talk.utcOffset = start->utcOffset;
            talk.timeZone = start->zoneName;
            if (icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
                if (const auto end =
                        place(event, ICAL_DTEND_PROPERTY, icalcomponent_get_dtend(event),
                              options.localUtcOffset)) {
                    length = end->instant - start->instant;
                }
            } else if (icalproperty* duration =
                           icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
                length = Seconds(icaldurationtype_as_int(icalproperty_get_duration(duration)));
            }
        }
        addTalk(schedule, std::move(talk), length, start.has_value());
    }
    return finish(std::move(schedule));
}

}  // namespace tockwell::programme
