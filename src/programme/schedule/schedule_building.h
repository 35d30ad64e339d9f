// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "programme/schedule/schedule.h"

namespace tockwell::programme {

// The parsers' shared last step for each talk: a talk with no start or no positive
// length is skipped and named in the schedule's problems; the others are added.
void addTalk(Schedule& schedule, Talk talk, std::optional<Seconds> length, bool hasStart = true);

// "\"Title\" (guid)": how problems name a talk.
std::string describeTalk(const Talk& talk);

ScheduleResult failure(std::string error);
// The result for a parsed schedule: an error when it holds no talk at all.
ScheduleResult finish(Schedule schedule);

}  // namespace tockwell::programme
