// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tockwell::fleet {

// Where a fleet lives: the broker and the conference, from
// "mqtt://HOST[:PORT]/CONFERENCE" or "mqtts://…" (TLS). HOST may be an IPv6 address
// in brackets. The port defaults to 1883, or 8883 with TLS.
struct FleetAddress {
    bool tls = false;
    std::string host;
    int port = 0;
    std::string conference;
    friend bool operator==(const FleetAddress&, const FleetAddress&) = default;
};
struct FleetAddressParse {
    std::optional<FleetAddress> address;
    std::string error;
};
FleetAddressParse parseFleetAddress(std::string_view url);
// The address as parseFleetAddress reads it (the port always written).
std::string fleetAddressText(const FleetAddress& address);

// A conference's name stands in every topic as it is, so the broker's ACL file can name
// it: 1 to 64 of A-Z a-z 0-9 '-' '_' '.'. The reason it is refused, or nullopt.
std::optional<std::string> checkConference(std::string_view conference);

// The topic level of a room of any name: the name in lowercase ASCII letters, digits and
// '-' (at most 40 characters), with "-" and eight hex digits of a hash of the whole name
// when anything had to change, so "Hall A" and "hall-a" stay two rooms, and '+', '#',
// '/', NUL and non-ASCII never reach the topic.
std::string roomId(std::string_view roomName);

// The topics of a room, under tockwell/v1/CONFERENCE/rooms/ROOM-ID/:
//   state    the room's state (retained)
//   online   "online" or "offline" (retained; "offline" is the room's last will)
//   command  the board's commands to the room
//   ack      the room's answers to them
//   talks    the room's current and next talk (retained), to which its state refers
enum class RoomTopic { State, Online, Command, Ack, Talks };
std::string roomTopic(std::string_view conference, std::string_view roomId, RoomTopic which);
// What a board subscribes to for every room's `which` topic (a '+' for the room).
std::string everyRoomTopic(std::string_view conference, RoomTopic which);

// A topic taken apart (for a board): its room and which of the room's topics it is, when
// it is one of the conference's room topics.
struct RoomTopicName {
    std::string roomId;
    RoomTopic which = RoomTopic::State;
    friend bool operator==(const RoomTopicName&, const RoomTopicName&) = default;
};
std::optional<RoomTopicName> parseRoomTopic(std::string_view conference, std::string_view topic);

inline constexpr std::string_view kOnline = "online";
inline constexpr std::string_view kOffline = "offline";

}  // namespace tockwell::fleet
