// SPDX-License-Identifier: MIT
#include "fleet/board.h"

#include <algorithm>
#include <cstdlib>

namespace tockwell::fleet {
namespace {

// Case-blind order of room names for people: ASCII letters fold, other bytes (UTF-8)
// compare as they are, which keeps the order stable.
bool nameLess(std::string_view a, std::string_view b) {
    auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
            return fold(static_cast<unsigned char>(x)) < fold(static_cast<unsigned char>(y));
        });
}

constexpr std::int64_t kMsPerSecond = 1000;

}  // namespace

const std::string& BoardTile::name() const {
    return state && !state->room.empty() ? state->room : roomId;
}

BoardTile& Board::tileFor(std::string_view roomId) {
    auto found = tiles_.find(roomId);
    if (found == tiles_.end()) {
        found = tiles_.emplace(std::string(roomId), BoardTile{}).first;
        found->second.roomId = std::string(roomId);
    }
    return found->second;
}

StateResult Board::applyState(std::string_view roomId, const RoomState& state,
                              std::int64_t receivedAtMs, bool retained) {
    BoardTile& tile = tileFor(roomId);
    if (tile.state) {
        const RoomState& last = *tile.state;
        // The same update again: the broker hands the retained copy over on every
        // (re)subscription.
        if (state.seq == last.seq && state.sentAtMs == last.sentAtMs) return StateResult::Duplicate;
        // An older update that arrives late. A lower count sent later is a room that
        // started again (its count starts afresh), not a stale message.
        if (state.seq < last.seq && state.sentAtMs <= last.sentAtMs) return StateResult::Stale;
    }
    tile.state = state;
    // A state that names its talks message shows that message's talks once it is here.
    if (state.talksSeq != 0 && !hasTalks(state)) {
        const auto talks = talks_.find(roomId);
        if (talks != talks_.end() && talks->second.seq == state.talksSeq)
            putTalks(*tile.state, talks->second);
    }
    tile.receivedAtMs = receivedAtMs;
    const std::int64_t offset = state.sentAtMs - receivedAtMs;
    // A message cannot arrive before it was sent, so a room clock ahead shows even in a
    // retained copy; one behind shows only in a message that came as it was sent.
    if (!retained || offset > rules_.clockToleranceMs) {
        tile.clockOffsetMs = offset;
        tile.clockJudged = true;
    }
    // A room that sends is there, whatever its presence topic said last.
    if (tile.presence != Presence::Online && !retained) {
        tile.presence = Presence::Online;
        tile.presenceSinceMs = receivedAtMs;
        tile.presenceSinceExact = true;
    }
    tile.alarms = alarmsOf(tile, std::max(receivedAtMs, lastNowMs_));
    return StateResult::Accepted;
}

bool Board::applyTalks(std::string_view roomId, const RoomTalks& talks) {
    auto stored = talks_.find(roomId);
    if (stored == talks_.end()) stored = talks_.emplace(std::string(roomId), RoomTalks{}).first;
    stored->second = talks;
    const auto found = tiles_.find(roomId);
    if (found == tiles_.end() || !found->second.state) return false;
    BoardTile& tile = found->second;
    if (tile.state->talksSeq != talks.seq || talksOf(*tile.state) == talks) return false;
    putTalks(*tile.state, talks);
    tile.alarms = alarmsOf(tile, std::max(tile.receivedAtMs, lastNowMs_));
    return true;
}

bool Board::applyPresence(std::string_view roomId, bool online, std::int64_t receivedAtMs,
                          bool retained) {
    BoardTile& tile = tileFor(roomId);
    const Presence presence = online ? Presence::Online : Presence::Offline;
    // The retained copy of what the board knows already keeps the time it changed.
    if (tile.presence == presence) return false;
    const BoardTile before = tile;
    tile.presence = presence;
    tile.presenceSinceMs = receivedAtMs;
    tile.presenceSinceExact = !retained;
    tile.alarms = alarmsOf(tile, std::max(receivedAtMs, lastNowMs_));
    return !(before == tile);
}

bool Board::linkLost(std::int64_t nowMs) {
    bool changed = false;
    for (auto& [id, tile] : tiles_) {
        if (tile.presence == Presence::Unknown) continue;
        tile.presence = Presence::Unknown;
        tile.presenceSinceMs = nowMs;
        tile.presenceSinceExact = true;
        tile.alarms = alarmsOf(tile, std::max(nowMs, lastNowMs_));
        changed = true;
    }
    return changed;
}

bool Board::removeRoom(std::string_view roomId) {
    const auto found = tiles_.find(roomId);
    if (found == tiles_.end()) return false;
    tiles_.erase(found);
    return true;
}

bool Board::evaluate(std::int64_t nowMs) {
    lastNowMs_ = nowMs;
    bool changed = false;
    for (auto& [id, tile] : tiles_) {
        const Alarms alarms = alarmsOf(tile, nowMs);
        if (alarms != tile.alarms) {
            tile.alarms = alarms;
            changed = true;
        }
    }
    return changed;
}

Alarms Board::alarmsOf(const BoardTile& tile, std::int64_t nowMs) const {
    Alarms alarms;
    alarms.offline = tile.presence == Presence::Offline;
    alarms.clockOff = tile.clockJudged && std::llabs(tile.clockOffsetMs) > rules_.clockToleranceMs;
    if (!tile.state) return alarms;
    const RoomState& state = *tile.state;
    if (state.talk) {
        const std::int64_t startMs = state.talk->start * kMsPerSecond;
        const std::int64_t endMs = state.talk->end * kMsPerSecond;
        // Between the grace after the slot's start and its end: later, the slot is over
        // and the programme's next talk is the one to watch.
        alarms.notStarted = state.talk->start > 0 && !state.running &&
                            nowMs >= startMs + rules_.notStartedAfterSeconds * kMsPerSecond &&
                            (state.talk->end <= 0 || nowMs < endMs);
        alarms.overSlot = state.talk->end > 0 && state.running && nowMs >= endMs;
    }
    if (state.cardStatus == "showing") {
        // The room's clock time of the card, moved onto the board's clock; without a shown
        // time, the state's arrival.
        const std::int64_t shownMs = state.cardShownAt > 0
                                         ? state.cardShownAt * kMsPerSecond - tile.clockOffsetMs
                                         : tile.receivedAtMs;
        alarms.cardNotSeen = nowMs >= shownMs + rules_.cardSeenWithinSeconds * kMsPerSecond;
    }
    return alarms;
}

std::vector<const BoardTile*> Board::ordered() const {
    std::vector<const BoardTile*> tiles;
    tiles.reserve(tiles_.size());
    for (const auto& [id, tile] : tiles_) tiles.push_back(&tile);
    std::stable_sort(tiles.begin(), tiles.end(), [](const BoardTile* a, const BoardTile* b) {
        if (a->alarms.any() != b->alarms.any()) return a->alarms.any();
        if (nameLess(a->name(), b->name())) return true;
        if (nameLess(b->name(), a->name())) return false;
        return a->roomId < b->roomId;
    });
    return tiles;
}

const BoardTile* Board::tile(std::string_view roomId) const {
    const auto found = tiles_.find(roomId);
    return found == tiles_.end() ? nullptr : &found->second;
}

std::string formatClockSeconds(std::int64_t seconds) {
    if (seconds < 0) seconds = -seconds;
    const std::int64_t minutes = seconds / 60;
    const std::int64_t rest = seconds % 60;
    std::string text = std::to_string(minutes) + ':';
    if (rest < 10) text += '0';
    return text + std::to_string(rest);
}

}  // namespace tockwell::fleet
