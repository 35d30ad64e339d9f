// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programme/clock.h"
#include "programme/talk.h"

namespace tockwell::programme {

// A conference schedule read from one of the formats, all days and rooms.
struct Schedule {
    std::string format;    // "frab JSON", "frab XML", "iCalendar", "CSV"
    std::string timeZone;  // the conference's zone name, where the schedule gives one
    // The schedule's own version text ("1.3"), where it gives one: a published schedule
    // bumps it with every change.
    std::string version;
    std::vector<Talk> talks;
    // Talks that were skipped, each named with the reason. The rest is usable.
    std::vector<std::string> problems;
};

// A schedule, or why there is none. Each talk's key() is unique within the schedule
// (see finish() in schedule_building.h).
struct ScheduleResult {
    std::optional<Schedule> schedule;
    std::string error;
};

// What the formats cannot say for themselves.
struct ParseOptions {
    // The date for CSV rows that give only a time of day (YYYY-MM-DD).
    std::string today;
    // The UTC offset of local times that carry none (CSV, floating iCalendar times), for
    // when the machine's zone is not known by name.
    Seconds localUtcOffset{0};
    // The machine's zone (IANA name, "Europe/Rome"): local times without a zone of the
    // schedule's own are placed in it, each at its own date (summer time included).
    std::string localTimeZone;
};

// Reads a schedule in whichever format its content shows: JSON ('{'), XML ('<'),
// iCalendar ("BEGIN:VCALENDAR") or CSV (a header line naming "start"). UTF-16 with a
// byte order mark is read as its UTF-8; byte sequences that are not UTF-8 become U+FFFD
// here, once, so a name reads the same wherever it is compared or shown.
ScheduleResult parseSchedule(std::string_view bytes, const ParseOptions& options);

ScheduleResult parseJsonSchedule(std::string_view bytes);
ScheduleResult parseXmlSchedule(std::string_view bytes);
ScheduleResult parseICalendarSchedule(std::string_view bytes, const ParseOptions& options);
ScheduleResult parseCsvSchedule(std::string_view bytes, const ParseOptions& options);

// The days (YYYY-MM-DD, in order) and the rooms of one day (in order of first
// appearance), for asking the user.
std::vector<std::string> scheduleDays(const Schedule& schedule);
std::vector<std::string> scheduleRooms(const Schedule& schedule, std::string_view day);

// The day and room to open: the ones asked for, else today when the schedule has it
// (or its only day), and the day's only room. What cannot be chosen this way is left
// empty for the user to pick from the lists; `error` names a day or room asked for
// that the schedule does not have.
struct RoomChoice {
    std::optional<std::string> day;
    std::optional<std::string> room;
    std::vector<std::string> days;
    std::vector<std::string> rooms;  // of the chosen day
    std::string error;
};
RoomChoice chooseRoomAndDay(const Schedule& schedule, std::string_view today,
                            std::optional<std::string> wantedDay,
                            std::optional<std::string> wantedRoom);

// The talks of one room and day in start order, ready for a Programme; overlapping
// talks are kept in start order and named in `problems`. `error` when there are none.
struct RoomTalks {
    std::vector<Talk> talks;
    std::vector<std::string> problems;
    std::string error;
};
RoomTalks talksOfRoom(const Schedule& schedule, std::string_view day, std::string_view room);

}  // namespace tockwell::programme
