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
// refuse a newer one instead of misreading it. Schema 2 lets the talks (the current and
// the next, and the line that names the next) come in a message of their own, which the
// state refers to by its number; a reader of schema 2 still reads schema 1, where they
// are always in the document.
inline constexpr int kRoomStateSchema = 2;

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
    std::string nextLine{};  // "Next: 10:30 Title"
    // The number of the room's talks message (RoomTalks) that holds the three above, when
    // they come in one of their own; 0: they are in this document (or there are none).
    std::uint64_t talksSeq = 0;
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

// The part of a room's state that changes once per talk, and most of its text: a room in
// a fleet publishes it (retained) as a message of its own, numbered by `seq` (from 1,
// counting the room's changes of its talks), and each state message names the number
// it goes with, so the state sent every second stays small.
struct RoomTalks {
    std::uint64_t seq = 0;
    std::optional<RoomTalk> talk{};
    std::optional<RoomTalk> nextTalk{};
    std::string nextLine{};
    friend bool operator==(const RoomTalks&, const RoomTalks&) = default;
};
// The talks of a state (with its talksSeq as their number), and a state given its talks.
RoomTalks talksOf(const RoomState& state);
void putTalks(RoomState& state, const RoomTalks& talks);
// Whether the document carries talks of its own (rather than a talks message's number).
bool hasTalks(const RoomState& state);

// Where roomStateJson writes the talks: in the document (the remote view's pages, which
// have no other message), or left to the room's talks message (the fleet).
enum class TalksIn { Document, OwnMessage };

// The JSON form, one line, with short keys and without the fields that hold their
// default (a reader fills those in), so a running room's message stays a few hundred
// bytes. Outside text is written as it is (JSON-escaped; broken UTF-8 replaced).
std::string roomStateJson(const RoomState& state, TalksIn talks = TalksIn::Document);

// Reads roomStateJson's form. Refuses (with the reason) text that is too large, not
// JSON, of the wrong types or of a newer schema; unknown fields are ignored.
struct RoomStateParse {
    std::optional<RoomState> state;
    std::string error{};
};
inline constexpr std::size_t kMaxRoomStateBytes = 8 * 1024;
RoomStateParse parseRoomState(std::string_view json);

// The room's talks message, {"v":2,"tk":7,"talk":{...},"next":{...},"nextL":"..."}, and
// its reader, which refuses as parseRoomState does (and a message without its number).
std::string roomTalksJson(const RoomTalks& talks);
struct RoomTalksParse {
    std::optional<RoomTalks> talks;
    std::string error{};
};
RoomTalksParse parseRoomTalks(std::string_view json);

}  // namespace tockwell::fleet
