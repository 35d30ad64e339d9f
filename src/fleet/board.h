// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fleet/room_state.h"

namespace tockwell::fleet {

// The organisers' board: what every room of the conference last said, one tile per
// room, and what needs someone to walk over. Plain C++: it reads no clock and no
// network; its owner hands it each message with the board's time of receipt and asks
// it to look again once a second. All times are Unix milliseconds of the board's clock
// unless they say otherwise.

// When a room needs looking at. Times are in seconds.
struct BoardRules {
    // A room whose talk has not started this long after its slot began.
    std::int64_t notStartedAfterSeconds = 2 * 60;
    // A card on a room's screen that the speaker has not acknowledged this long.
    std::int64_t cardSeenWithinSeconds = 60;
    // A room whose clock is this far from the board's (milliseconds).
    std::int64_t clockToleranceMs = 2000;
};

// Why a tile is raised to the top. Any of them at once.
struct Alarms {
    bool notStarted = false;   // its slot began and the talk has not
    bool overSlot = false;     // its slot ended and the clock still runs (eats the next slot)
    bool cardNotSeen = false;  // a card shown longer than the rules allow, not acknowledged
    bool offline = false;      // the room said it is offline (or its last will did)
    bool clockOff = false;     // the room's clock differs from the board's
    bool any() const { return notStarted || overSlot || cardNotSeen || offline || clockOff; }
    friend bool operator==(const Alarms&, const Alarms&) = default;
};

enum class Presence {
    Unknown,  // nothing heard on the room's presence topic yet
    Online,
    Offline,
};

// What the board knows of one room.
struct BoardTile {
    std::string roomId;
    // The room's last accepted state; none before its first.
    std::optional<RoomState> state;
    Presence presence = Presence::Unknown;
    // Since when the presence holds, and whether that is the moment it changed (false:
    // the board learned it from a retained message, so it held already by then).
    std::int64_t presenceSinceMs = 0;
    bool presenceSinceExact = false;
    // When the last accepted state came.
    std::int64_t receivedAtMs = 0;
    // The room's clock minus the board's (milliseconds), from the last state that came
    // as it was sent; clockJudged is false until one has.
    std::int64_t clockOffsetMs = 0;
    bool clockJudged = false;
    Alarms alarms;

    // The room's name as people read it: the state's, else the room id.
    const std::string& name() const;
    friend bool operator==(const BoardTile&, const BoardTile&) = default;
};

// How the board took a state message.
enum class StateResult {
    Accepted,
    Duplicate,  // the same update again (a retained copy after a reconnect): nothing changed
    Stale,      // older than what the board shows: nothing changed
    Refused,    // the parser refused it (see error): nothing changed
};

class Board {
public:
    explicit Board(BoardRules rules = {}) : rules_(rules) {}

    const BoardRules& rules() const { return rules_; }

    // A room's state as its parser read it, received at `receivedAtMs`. `retained`: the
    // broker kept it and handed it over now (on subscribing), so it may be old and says
    // nothing of the room's clock but that it is not ahead.
    StateResult applyState(std::string_view roomId, const RoomState& state,
                           std::int64_t receivedAtMs, bool retained);
    // The same from the message's bytes; a refused payload leaves the tile as it was and
    // says why in `error`.
    StateResult applyStatePayload(std::string_view roomId, std::string_view payload,
                                  std::int64_t receivedAtMs, bool retained,
                                  std::string* error = nullptr);
    // A room's talks message: the tile shows the talks of the number its state names,
    // whichever of the two came first. True when the tile changed.
    bool applyTalks(std::string_view roomId, const RoomTalks& talks);
    // The same from the message's bytes. An empty payload (the room's retained talks
    // cleared) forgets them; a refused one changes nothing and says why in `error`.
    bool applyTalksPayload(std::string_view roomId, std::string_view payload,
                           std::string* error = nullptr);
    // The room's presence topic: online or offline (its last will). True when the tile
    // changed.
    bool applyPresence(std::string_view roomId, bool online, std::int64_t receivedAtMs,
                       bool retained);
    // The board lost its link to the broker at `nowMs`: what it knew of each room's
    // presence no longer holds until the room is heard again (the broker hands the
    // retained presence over when the board subscribes anew). True when any tile changed.
    bool linkLost(std::int64_t nowMs);
    // The room left the conference (its retained topics were cleared): its tile goes.
    bool removeRoom(std::string_view roomId);

    // Looks at the time-dependent alarms again at `nowMs`. True when any tile's alarms
    // changed (the order may have too).
    bool evaluate(std::int64_t nowMs);

    // The tiles in the board's order: raised (alarmed) first, then by name; rooms of the
    // same name by id.
    std::vector<const BoardTile*> ordered() const;
    const BoardTile* tile(std::string_view roomId) const;
    std::size_t size() const { return tiles_.size(); }

private:
    BoardTile& tileFor(std::string_view roomId);
    Alarms alarmsOf(const BoardTile& tile, std::int64_t nowMs) const;

    BoardRules rules_;
    std::map<std::string, BoardTile, std::less<>> tiles_;
    // Each room's last talks message, kept apart from the tiles: it may come before the
    // room's first state (and a room without a state has no tile).
    std::map<std::string, RoomTalks, std::less<>> talks_;
    std::int64_t lastNowMs_ = 0;
};

// "12:05" for seconds of a clock: minutes (not wrapped into hours) and seconds; the
// sign is the caller's.
std::string formatClockSeconds(std::int64_t seconds);

}  // namespace tockwell::fleet
