// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "programme/clock.h"
#include "programme/talk.h"
#include "state/profile.h"

namespace tockwell::programme {

// The profile of a slot, by the rule behind the built-in presets (20+5, 16+4, 12+3,
// 8+2): one fifth of the slot is discussion, the rest is talk, both whole minutes, and
// the reminder comes at the discussion length. The slot is first rounded to whole
// minutes (half a minute up); the discussion is a fifth of that rounded to the nearest
// minute (a fifth of whole minutes never falls on a half), so talk + discussion is
// always the slot. Slots of 0 or fewer minutes give the all-zero profile.
Profile profileForSlot(Seconds slot);

// The profile a talk runs with: the one its schedule gives, else the slot's.
Profile profileOfTalk(const Talk& talk);

// The discussion that keeps the slot's end: what is left of the slot when the talk
// phase ends, at most the planned discussion and never less than nothing. A talk that
// ran over or started late so loses discussion, and its discussion ends at the slot's
// scheduled end; a talk inside its plan keeps the whole discussion.
Seconds keptDiscussion(Instant talkEnd, Instant slotEnd, Seconds plannedDiscussion);

}  // namespace tockwell::programme
