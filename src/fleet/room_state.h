// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tockwell::fleet {

// The one document that says what a room's timer shows: the remote view's pages read
// it over their WebSocket, and a room in a conference fleet publishes it (retained) for
// the organisers' board. Plain data; the JSON form has a schema number so a reader can
// refuse a newer one instead of misreading it.
inline constexpr int kRoomStateSchema = 1;

struct RoomTalk {
    std::string guid{};
    std::string title{};
    std::string speakers{};  // "Ada Lovelace, Grace Hopper"
    std::int64_t start = 0;  // scheduled start, Unix seconds (0: not known)
    std::int64_t end = 0;    // scheduled end of its slot
    friend bool operator==(const RoomTalk&, const RoomTalk&) = default;
};

struct RoomState {
    // False until the app's stored settings are applied: nothing to show yet.
    bool ready = true;
    std::string room{};            // the room's name as people read it
    std::string phase{};           // "Idle", "Talk", "Discussion", "Overtime"
    std::uint32_t phaseColor = 0;  // ARGB, from the palette in use
    bool colorBlindSafe = false;
    bool running = false;
    // Seconds left in the phase, or (Overtime) seconds over; the clock texts as shown.
    std::int64_t seconds = 0;
    std::string primaryText{};
    std::string secondaryText{};
    bool showSecondary = false;
    bool remindMe = true;
    bool overtimeFlash = false;
    // The profile in use, whole minutes.
    std::int64_t talkMinutes = 0;
    std::int64_t discussionMinutes = 0;
    std::int64_t reminderMinutes = 0;
    std::optional<RoomTalk> talk{};  // the current talk of the programme
    std::optional<RoomTalk> nextTalk{};
    std::string nextLine{};            // "Next: 10:30 Title"
    std::string standing{};            // "6 min behind"
    std::int64_t standingSeconds = 0;  // + behind, - ahead
    // The cue card: "none", "showing" (not yet seen) or "seen"; its text; when shown
    // and when seen (Unix seconds, 0: not).
    std::string cardStatus = "none";
    std::string cardText{};
    std::string cardSeen{};  // "Seen at 10:42:13"
    std::int64_t cardShownAt = 0;
    std::int64_t cardSeenAt = 0;
    // A word on the schedule (a newer version is out, ...), as the screen shows it.
    std::string scheduleNotice{};
    std::string appVersion{};
    std::int64_t sentAtMs = 0;  // the room's clock when sent, Unix milliseconds
    std::uint64_t seq = 0;      // counts the room's state updates
    friend bool operator==(const RoomState&, const RoomState&) = default;
};

// The JSON form, one line, with short keys and without the fields that hold their
// default (a reader fills those in), so a running room's message stays a few hundred
// bytes. Outside text is written as it is (JSON-escaped; broken UTF-8 replaced).
std::string roomStateJson(const RoomState& state);

// Reads roomStateJson's form. Refuses (with the reason) text that is too large, not
// JSON, of the wrong types or of a newer schema; unknown fields are ignored.
struct RoomStateParse {
    std::optional<RoomState> state;
    std::string error{};
};
inline constexpr std::size_t kMaxRoomStateBytes = 8 * 1024;
RoomStateParse parseRoomState(std::string_view json);

}  // namespace tockwell::fleet
