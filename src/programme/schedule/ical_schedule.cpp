// SPDX-License-Identifier: MIT
// iCalendar (.ics) through libical: each VEVENT with DTSTART and DTEND or DURATION is a
// talk; SUMMARY is its title, LOCATION its room, UID its guid, ORGANIZER/ATTENDEE
// common names its speakers (an ORGANIZER without one: its address's name part). Times
// with a TZID take the calendar's VTIMEZONE of that name, else libical's built-in zone of
// that name; floating times take X-WR-TIMEZONE, else the machine's zone; UTC times are
// shown in X-WR-TIMEZONE, else the calendar's VTIMEZONE, else the machine's zone. An
// event with STATUS:CANCELLED is a cancelled talk.
#include <libical/ical.h>

#include <cctype>
#include <memory>
#include <string_view>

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

// The name part of an ORGANIZER/ATTENDEE without a common name: "jane.doe" of
// "mailto:jane.doe@example.org", or the value itself where it is no address (some
// exports write the name there).
std::string nameOfAddress(std::string_view value) {
    const std::size_t colon = value.find(':');
    std::string scheme(value.substr(0, colon == std::string_view::npos ? 0 : colon));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme == "mailto") {
        value.remove_prefix(colon + 1);
        value = value.substr(0, value.find('@'));
    }
    const std::size_t first = value.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(value.substr(first, value.find_last_not_of(' ') - first + 1));
}

std::vector<std::string> speakersOf(icalcomponent* event) {
    std::vector<std::string> speakers;
    for (const icalproperty_kind kind : {ICAL_ORGANIZER_PROPERTY, ICAL_ATTENDEE_PROPERTY}) {
        for (icalproperty* property = icalcomponent_get_first_property(event, kind); property;
             property = icalcomponent_get_next_property(event, kind)) {
            icalparameter* name = icalproperty_get_first_parameter(property, ICAL_CN_PARAMETER);
            const char* text = name ? icalparameter_get_cn(name) : nullptr;
            if (text && *text) {
                speakers.emplace_back(text);
            } else if (kind == ICAL_ORGANIZER_PROPERTY) {
                // Attendees without a name are the audience more often than speakers.
                const char* value = icalproperty_get_value_as_string(property);
                if (std::string speaker = nameOfAddress(value ? value : ""); !speaker.empty()) {
                    speakers.push_back(std::move(speaker));
                }
            }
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

// A calendar's VTIMEZONE (or libical's built-in zone) as zone rules.
class IcalZone final : public ZoneRules {
public:
    explicit IcalZone(const icaltimezone* zone) : zone_(const_cast<icaltimezone*>(zone)) {}
    Seconds offsetAt(Instant instant) const override {
        icaltimetype utc =
            icaltime_from_timet_with_zone(static_cast<time_t>(instant.time_since_epoch().count()),
                                          0, icaltimezone_get_utc_timezone());
        int isDaylight = 0;
        return Seconds(icaltimezone_get_utc_offset_of_utc_time(zone_, &utc, &isDaylight));
    }
    std::string name() const override {
        const char* name = icaltimezone_get_tzid(zone_);
        return name ? name : "";
    }

private:
    icaltimezone* zone_;
};

// The calendar's X-WR-TIMEZONE, the zone its publisher means for the whole calendar.
std::string calendarZoneName(icalcomponent* calendar) {
    for (icalproperty* property = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY);
         property; property = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
        const char* name = icalproperty_get_x_name(property);
        const char* value = icalproperty_get_value_as_string(property);
        if (name && value && std::string_view(name) == "X-WR-TIMEZONE") return value;
    }
    return {};
}

// The zones a calendar's times are shown in.
struct CalendarZones {
    // For floating times: X-WR-TIMEZONE, else the machine's.
    std::shared_ptr<const ZoneRules> floating;
    // For UTC times: X-WR-TIMEZONE, else the calendar's VTIMEZONE, else the machine's.
    std::shared_ptr<const ZoneRules> shown;
};

CalendarZones zonesOf(icalcomponent* calendar, const ParseOptions& options) {
    CalendarZones zones;
    zones.floating = namedZone(calendarZoneName(calendar));
    if (!zones.floating) zones.floating = machineZone(options);
    zones.shown = namedZone(calendarZoneName(calendar));
    if (!zones.shown) {
        if (icalcomponent* vtimezone =
                icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
            icalproperty* tzid = icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY);
            const char* name = tzid ? icalproperty_get_tzid(tzid) : nullptr;
            if (const icaltimezone* zone =
                    name ? icalcomponent_get_timezone(calendar, name) : nullptr) {
                zones.shown = std::make_shared<IcalZone>(zone);
            }
        }
    }
    if (!zones.shown) zones.shown = machineZone(options);
    return zones;
}

// Where a DTSTART/DTEND is: its zone's rules (nothing for a time that cannot be read),
// and the wall-clock time read as if it were UTC (the instant itself for a UTC time).
struct TimeInZone {
    std::shared_ptr<const ZoneRules> zone;  // null for a UTC time
    Instant local;
};

std::optional<TimeInZone> timeOf(icalcomponent* event, icalproperty_kind kind, icaltimetype time,
                                 const CalendarZones& zones) {
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time)) return std::nullopt;
    // icaltime_as_timet reads the fields as they are, with no zone: the wall clock.
    const Instant local{Seconds(icaltime_as_timet(time))};
    if (icaltime_is_utc(time)) return TimeInZone{nullptr, local};
    if (const icaltimezone* zone = zoneOf(event, kind, time)) {
        return TimeInZone{std::make_shared<IcalZone>(zone), local};
    }
    return TimeInZone{zones.floating, local};
}

Instant instantOf(const TimeInZone& time) {
    return time.zone ? placeLocalTime(*time.zone, time.local).instant : time.local;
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
    const CalendarZones zones = zonesOf(root, options);
    schedule.timeZone = zones.shown->name();
    for (icalcomponent* event = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
        Talk talk;
        talk.guid = propertyText(event, ICAL_UID_PROPERTY);
        talk.title = propertyText(event, ICAL_SUMMARY_PROPERTY);
        talk.room = propertyText(event, ICAL_LOCATION_PROPERTY);
        talk.speakers = speakersOf(event);
        // A published calendar keeps a cancelled event with this status.
        talk.cancelled = icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
        const auto start =
            timeOf(event, ICAL_DTSTART_PROPERTY, icalcomponent_get_dtstart(event), zones);
        std::optional<Seconds> length;
        if (start) {
            // Placed once, here: the listed time is the instant the run and the overlap
            // warnings use, shown in the zone the time was written in (UTC: the
            // conference's).
            if (start->zone) {
                placeStart(schedule, talk, *start->zone, start->local);
                talk.timeZone = start->zone->name();
            } else {
                talk.start = start->local;
                talk.utcOffset = zones.shown->offsetAt(talk.start);
                talk.timeZone = zones.shown->name();
            }
            if (icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
                if (const auto end =
                        timeOf(event, ICAL_DTEND_PROPERTY, icalcomponent_get_dtend(event), zones)) {
                    length = instantOf(*end) - talk.start;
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
