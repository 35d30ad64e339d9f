// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "programme/clock.h"
#include "programme/programme.h"
#include "programme/schedule_changes.h"

namespace tockwell::programme {

// The sign beside a room's door: what a passer-by reads from a few metres away. It
// says what the room says (the same Programme, the same run) and what the day's
// schedule changes did to the talks still ahead.

// The room's run as the sign tells it.
enum class SignPhase { Idle, Talk, Discussion, Overtime };
struct SignRun {
    SignPhase phase = SignPhase::Idle;
    // In Talk and Discussion: how long until the talk's slot is over as the clock
    // counts it (the rest of the talk phase and the discussion after it, or the rest
    // of the discussion). Unused otherwise.
    Seconds left{0};
    // No run happens where the sign is shown (a kiosk by the door follows the published
    // schedule alone): the talk now is the one whose slot `now` is in, or the next to
    // start, and its time left is its slot's.
    bool byTheClock = false;
};

// The talk now's status (see signStatusText) before it is put in words.
struct SignStatus {
    enum class Kind { None, Left, Ending, Starting, Starts } kind = Kind::None;
    Seconds left{0};  // Left: the time left, a minute or more
    friend bool operator==(const SignStatus&, const SignStatus&) = default;
};

// What a change did to a talk the sign lists.
enum class SignMark { None, Moved, Cancelled };

struct DoorSignTalk {
    // "10:30", or "Sat 6 Feb, 09:30" for a talk on another day than today. Empty for
    // the talk now, whose `status` says when.
    std::string time;
    // The start that `time` (or a "starts" status) gives, for the screens to write in
    // the user's formats: the instant, its UTC offset, whether the day is given (another
    // day than today) and the year (far ahead).
    Instant start{};
    Seconds utcOffset{0};
    bool showsDay = false;
    bool withYear = false;
    std::string title;
    std::string speakers;  // "Ada, Grace"
    // The talk now: "12 min left", "ending", "starting", "starts 10:30". Empty for the
    // next talks.
    std::string status;
    SignStatus statusKind;
    SignMark mark = SignMark::None;
    // The mark in words: "moved", "cancelled", "moved to ⁨Room B⁩" (the room in an
    // isolate); empty without a mark.
    std::string markText;
    friend bool operator==(const DoorSignTalk&, const DoorSignTalk&) = default;
};

// The sign's next talks are at most this many.
inline constexpr std::size_t kDoorSignNextTalks = 2;

struct DoorSign {
    std::string room;
    // The talk under way, or the one the room's next start begins.
    std::optional<DoorSignTalk> now;
    // The talks after it, in start order, with the cancelled ones still ahead.
    std::vector<DoorSignTalk> next;
    // The conference's time of day, in the talks' UTC offset: "10:42".
    std::string localTime;
    // The same time of day for the screens' own formats: the minute and its UTC offset.
    Instant localMinute{};
    Seconds localUtcOffset{0};
    // Said in place of the talk now when there is none: "No more talks today".
    std::string notice;
    // The headings over the talk now and over the list: "Now" and "Next" once the talk
    // now is under way or starting, "Up next" and "Later" while it is further off.
    std::string nowHeading;
    std::string nextHeading;
    friend bool operator==(const DoorSign&, const DoorSign&) = default;
};

// The sign of `room` at `now`: the talk now is the programme's current one (see
// SignRun::byTheClock for a sign away from the run). `changes` are the schedule's
// changes applied today (in any order); a cancelled talk or one moved out of the room
// is no longer in the programme, so it is listed from its change while its old start
// is ahead of `now`.
DoorSign makeDoorSign(std::string_view room, const Programme& programme, const SignRun& run,
                      std::span<const TalkChange> changes, Instant now);

// "12 min left", "1 h 05 min left", "ending" (below a minute and in overtime),
// "starting" (from two minutes before the start, and late), "starts 10:30", "starts
// Sat 6 Feb, 09:30" from a day ahead; by the clock, the slot's time left once it has
// begun. Rounded down, so the sign never promises more time than there is.
std::string signStatusText(const Talk& talk, const SignRun& run, Instant now);
SignStatus signStatus(const Talk& talk, const SignRun& run, Instant now);

}  // namespace tockwell::programme
