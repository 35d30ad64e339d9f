// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commands/command.h"

namespace tockwell::fleet {

// What the organisers' board may ask of a room, on the room's own command topic:
//   {"v":1,"cmd":"card","text":"Lunch in 10 min"}   show a cue card
//   {"v":1,"cmd":"card/clear"}                      take the card back
//   {"v":1,"cmd":"start"}  {"v":1,"cmd":"stop"}     run control (if the room allows it)
//   {"v":1,"cmd":"add","min":5}                     minutes to what is left (-10..10, not 0)
// An optional "id" (text, at most kMaxCommandIdBytes) comes back in the room's answer on
// its ack topic, so the board can tell its commands apart. The names are the app's own
// command names (commands/command_rules.h).
inline constexpr int kRoomCommandSchema = 1;
inline constexpr std::size_t kMaxRoomCommandBytes = 1024;
inline constexpr std::size_t kMaxCommandIdBytes = 64;
inline constexpr std::int64_t kMaxFleetMinutes = 10;

struct RoomCommand {
    commands::CommandRequest request;  // ShowCard, ClearCard, Start, Stop or AddMinutes
    std::string id;
    friend bool operator==(const RoomCommand&, const RoomCommand&) = default;
};

// The JSON form, one line.
std::string roomCommandJson(const RoomCommand& command);

// Reads roomCommandJson's form; refuses, with the reason, what is too large, not JSON,
// of the wrong types, of a newer schema, a command a board cannot send, or a card text
// the banner would not show (cues::checkCardText). The card's text comes out as the
// banner shows it.
struct RoomCommandParse {
    std::optional<RoomCommand> command;
    std::string error;
};
RoomCommandParse parseRoomCommand(std::string_view json);

// The room's answer to a command, on its ack topic: {"v":1,"id":"…","ok":false,
// "reason":"not allowed from here"}.
struct RoomCommandAck {
    std::string id;
    bool ok = false;
    std::string reason;
    friend bool operator==(const RoomCommandAck&, const RoomCommandAck&) = default;
};
std::string roomCommandAckJson(const RoomCommandAck& ack);
struct RoomCommandAckParse {
    std::optional<RoomCommandAck> ack;
    std::string error;
};
RoomCommandAckParse parseRoomCommandAck(std::string_view json);

}  // namespace tockwell::fleet
