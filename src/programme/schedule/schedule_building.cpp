// SPDX-License-Identifier: MIT
#include "programme/schedule/schedule_building.h"

#include "programme/time_text.h"

namespace tockwell::programme {

std::string describeTalk(const Talk& talk) {
    std::string text = "\"" + (talk.title.empty() ? std::string("untitled") : talk.title) + "\"";
    if (!talk.guid.empty()) text += " (" + talk.guid + ")";
    return text;
}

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
    talk.length = *length;
    if (talk.day.empty()) talk.day = calendarDate(talk.start, talk.utcOffset);
    schedule.talks.push_back(std::move(talk));
}

ScheduleResult failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

ScheduleResult finish(Schedule schedule) {
    if (schedule.talks.empty()) {
        std::string error = "the " + schedule.format + " schedule has no talks";
        if (!schedule.problems.empty()) error += " (" + schedule.problems.front() + ")";
        return failure(std::move(error));
    }
    return {std::move(schedule), {}};
}

}  // namespace tockwell::programme
