// SPDX-License-Identifier: MIT
// Any bytes as a fleet message, read as a room's state and as a room's talks (what a board
// reads from every room) and as a board's command (what a room reads from its command
// topic): each reader either refuses it with a reason, or accepts it, and then what it
// writes back is read again to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fleet/room_command.h"
#include "fleet/room_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tockwell::fleet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const RoomStateParse state = parseRoomState(text);
    if (state.state.has_value() == !state.error.empty()) std::abort();
    if (state.state) {
        const std::string again = roomStateJson(*state.state);
        // Defaults the input left out are written back, so a message at the limit may
        // come back a little over it.
        if (again.size() <= kMaxRoomStateBytes) {
            const RoomStateParse reread = parseRoomState(again);
            if (!reread.state || !(*reread.state == *state.state)) std::abort();
        }
        // The fleet's form leaves the talks out, and only them.
        const std::string apartJson = roomStateJson(*state.state, TalksIn::OwnMessage);
        if (apartJson.size() <= kMaxRoomStateBytes) {
            const RoomStateParse apart = parseRoomState(apartJson);
            if (!apart.state || hasTalks(*apart.state)) std::abort();
            RoomState whole = *apart.state;
            putTalks(whole, talksOf(*state.state));
            if (!(whole == *state.state)) std::abort();
        }
    }

    const RoomTalksParse talks = parseRoomTalks(text);
    if (talks.talks.has_value() == !talks.error.empty()) std::abort();
    if (talks.talks) {
        const std::string again = roomTalksJson(*talks.talks);
        if (again.size() <= kMaxRoomStateBytes) {
            const RoomTalksParse reread = parseRoomTalks(again);
            if (!reread.talks || !(*reread.talks == *talks.talks)) std::abort();
        }
    }

    const RoomCommandParse command = parseRoomCommand(text);
    if (command.command.has_value() == !command.error.empty()) std::abort();
    if (command.command) {
        const RoomCommandParse reread = parseRoomCommand(roomCommandJson(*command.command));
        if (!reread.command || !(*reread.command == *command.command)) std::abort();
    }
    return 0;
}
