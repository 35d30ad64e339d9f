// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "programme/programme.h"
#include "programme/schedule/schedule.h"

namespace tockwell::programme {

// What every schedule fuzzer does with a parsed schedule: the steps the app takes after
// reading one (days, rooms, the first room's talks, its programme and projection), so
// that whatever a parser lets through is also run through the model.
inline void exerciseSchedule(const ScheduleResult& result) {
    if (!result.schedule) return;
    const Schedule& schedule = *result.schedule;
    for (const std::string& day : scheduleDays(schedule)) {
        for (const std::string& room : scheduleRooms(schedule, day)) {
            RoomTalks talks = talksOfRoom(schedule, day, room);
            Programme programme(std::move(talks.talks));
            if (const Talk* first = programme.current()) {
                programme.runStarted(first->start);
                programme.talkEnded(first->start + first->length);
                programme.runStopped(first->end());
            }
            (void)programme.projectedEnd(schedule.talks.front().start);
            return;
        }
    }
}

}  // namespace tockwell::programme
