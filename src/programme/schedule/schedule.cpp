// SPDX-License-Identifier: MIT
#include "programme/schedule/schedule.h"

#include <algorithm>
#include <cctype>

#include "programme/schedule/schedule_building.h"
#include "programme/time_text.h"

namespace tockwell::programme {
namespace {

std::string_view withoutByteOrderMark(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

ScheduleResult parseSchedule(std::string_view bytes, const ParseOptions& options) {
    const std::string_view content = withoutByteOrderMark(bytes);
    const std::size_t first = content.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return failure("not a schedule: the file is empty");
    const std::string_view start = content.substr(first);
    if (start.front() == '{') return parseJsonSchedule(content);
    if (start.front() == '<') return parseXmlSchedule(content);
    if (lowerCase(start.substr(0, 15)) == "begin:vcalendar") {
        return parseICalendarSchedule(content, options);
    }
    const std::string header = lowerCase(start.substr(0, start.find('\n')));
    if (header.find("start") != std::string::npos &&
        header.find_first_of(",;") != std::string::npos) {
        return parseCsvSchedule(content, options);
    }
    return failure(
        "not a schedule: expected frab/pretalx JSON or XML, iCalendar, or CSV with a header "
        "line naming start");
}

std::vector<std::string> scheduleDays(const Schedule& schedule) {
    std::vector<std::string> days;
    for (const Talk& talk : schedule.talks) {
        if (!contains(days, talk.day)) days.push_back(talk.day);
    }
    std::sort(days.begin(), days.end());
    return days;
}

std::vector<std::string> scheduleRooms(const Schedule& schedule, std::string_view day) {
    std::vector<std::string> rooms;
    for (const Talk& talk : schedule.talks) {
        if (talk.day == day && !contains(rooms, talk.room)) rooms.push_back(talk.room);
    }
    return rooms;
}

RoomChoice chooseRoomAndDay(const Schedule& schedule, std::string_view today,
                            std::optional<std::string> wantedDay,
                            std::optional<std::string> wantedRoom) {
    RoomChoice choice;
    choice.days = scheduleDays(schedule);
    if (wantedDay) {
        if (!contains(choice.days, *wantedDay)) {
            choice.error = "the schedule has no day " + *wantedDay;
            return choice;
        }
        choice.day = wantedDay;
    } else if (contains(choice.days, today)) {
        choice.day = std::string(today);
    } else if (choice.days.size() == 1) {
        choice.day = choice.days.front();
    }
    if (!choice.day) return choice;

    choice.rooms = scheduleRooms(schedule, *choice.day);
    if (wantedRoom) {
        if (!contains(choice.rooms, *wantedRoom)) {
            choice.error = "no talks in room \"" + *wantedRoom + "\" on " + *choice.day;
            return choice;
        }
        choice.room = wantedRoom;
    } else if (choice.rooms.size() == 1) {
        choice.room = choice.rooms.front();
    }
    return choice;
}

RoomTalks talksOfRoom(const Schedule& schedule, std::string_view day, std::string_view room) {
    RoomTalks result;
    for (const Talk& talk : schedule.talks) {
        if (talk.day == day && talk.room == room) result.talks.push_back(talk);
    }
    if (result.talks.empty()) {
        result.error = "no talks in room \"" + std::string(room) + "\" on " + std::string(day);
        return result;
    }
    std::stable_sort(result.talks.begin(), result.talks.end(),
                     [](const Talk& a, const Talk& b) { return a.start < b.start; });
    // Each talk against the latest end so far: a long talk overlapping several later
    // ones names each of them.
    const Talk* latest = &result.talks.front();
    for (std::size_t i = 1; i < result.talks.size(); ++i) {
        const Talk& talk = result.talks[i];
        if (talk.start < latest->end()) {
            result.problems.push_back(
                describeTalk(*latest) + " (" + timeOfDay(latest->start, latest->utcOffset) + "-" +
                timeOfDay(latest->end(), latest->utcOffset) + ") overlaps " + describeTalk(talk) +
                " (" + timeOfDay(talk.start, talk.utcOffset) + ")");
        }
        if (talk.end() > latest->end()) latest = &talk;
    }
    return result;
}

}  // namespace tockwell::programme
