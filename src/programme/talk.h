// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "programme/clock.h"
#include "state/profile.h"

namespace tockwell::programme {

// One talk of a schedule: its slot (an absolute start and a length) and what the
// screens show about it.
struct Talk {
    // The schedule's own id of the talk (frab/pretalx guid, iCalendar UID, or a CSV
    // "guid" column); empty when the schedule has none.
    std::string guid;
    std::string title;
    std::vector<std::string> speakers;
    std::string room;
    // The conference day the talk belongs to, YYYY-MM-DD. A talk after midnight of a
    // day that runs late keeps the day it was published under.
    std::string day;
    Instant start{};
    Seconds length{0};
    // For showing times as the schedule's readers see them: the UTC offset in force at
    // the start, and the zone's name where the schedule gives one.
    Seconds utcOffset{0};
    std::string timeZone;
    // The minutes the schedule gives (a CSV's talk and discussion columns); otherwise
    // the profile follows from the slot length (see profileForSlot).
    std::optional<Profile> givenProfile;
    // The schedule lists the talk but marks it cancelled (where its format can say so).
    bool cancelled = false;

    // What tells the talk apart from the others of its schedule, given when the schedule
    // is read (see finish() in schedule/schedule_building.h); empty for a talk made
    // otherwise.
    std::string uniqueKey;

    Instant end() const { return start + length; }
    // What identifies the talk across reloads and in the session log: its unique key
    // where the schedule gave one, else the guid, or, without one, its start and title.
    std::string key() const;
    // The key before the schedule made it unique: the guid, or its start and title.
    std::string plainKey() const;
};

}  // namespace tockwell::programme
