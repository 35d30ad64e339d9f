// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "programme/schedule/schedule.h"
#include "programme/schedule/time_zones.h"

namespace tockwell::programme {

// The longest slot a talk may have: a longer one is a typing error, not a talk.
inline constexpr Seconds kLongestSlot{24 * 3600};

// The parsers' shared last step for each talk: a talk with no start, no positive length
// or a length over a day is skipped and named in the schedule's problems; the others
// are added.
void addTalk(Schedule& schedule, Talk talk, std::optional<Seconds> length, bool hasStart = true);

// "\"Title\" (guid)": how problems name a talk.
std::string describeTalk(const Talk& talk);

// The zone of local times the schedule does not place itself: the machine's zone by
// name where the options give a known one, else their fixed offset.
std::shared_ptr<const ZoneRules> machineZone(const ParseOptions& options);

// Places a wall-clock start in `zone` into the talk (start and offset), naming a time
// the clocks skip in the schedule's problems.
void placeStart(Schedule& schedule, Talk& talk, const ZoneRules& zone, Instant localAsUtc);

ScheduleResult failure(std::string error);
// The result for a parsed schedule: an error when it holds no talk at all. Gives every
// talk its unique key: the guid (or, without one, start and title) where no other talk
// has it, so logs of schedules without duplicates read as before; else that plus the
// start, then the room, then the place among the talks still alike. Each guid used by
// several talks is named in the problems.
ScheduleResult finish(Schedule schedule);

}  // namespace tockwell::programme
