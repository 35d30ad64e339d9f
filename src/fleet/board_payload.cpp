// SPDX-License-Identifier: MIT
// The board fed from a message's bytes: apart from board.cpp so that the model itself
// needs nothing of the parser.
#include "fleet/board.h"

namespace tockwell::fleet {

StateResult Board::applyStatePayload(std::string_view roomId, std::string_view payload,
                                     std::int64_t receivedAtMs, bool retained, std::string* error) {
    const RoomStateParse parsed = parseRoomState(payload);
    if (!parsed.state) {
        if (error != nullptr) *error = parsed.error;
        return StateResult::Refused;
    }
    return applyState(roomId, *parsed.state, receivedAtMs, retained);
}

bool Board::applyTalksPayload(std::string_view roomId, std::string_view payload,
                              std::string* error) {
    if (payload.empty()) {
        const auto found = talks_.find(roomId);
        if (found != talks_.end()) talks_.erase(found);
        return false;
    }
    const RoomTalksParse parsed = parseRoomTalks(payload);
    if (!parsed.talks) {
        if (error != nullptr) *error = parsed.error;
        return false;
    }
    return applyTalks(roomId, *parsed.talks);
}

}  // namespace tockwell::fleet
