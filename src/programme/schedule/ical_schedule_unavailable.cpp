// SPDX-License-Identifier: MIT
// Builds without libical: iCalendar files are recognised and turned down by name.
#include "programme/schedule/schedule.h"
#include "programme/schedule/schedule_building.h"

namespace tockwell::programme {

ScheduleResult parseICalendarSchedule(std::string_view, const ParseOptions&) {
    return failure("iCalendar schedules cannot be read by this build (it has no libical)");
}

}  // namespace tockwell::programme
