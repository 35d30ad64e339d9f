// SPDX-License-Identifier: MIT
#include "fleet/board_json.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace tockwell::fleet {
namespace {

// "#rrggbb" of an ARGB colour (the page has no use for the alpha).
std::string htmlColor(std::uint32_t argb) {
    // "#" plus six digits plus the terminating NUL fill the eight bytes exactly.
    char text[8];
    // Without the mask the alpha byte would add two more digits and snprintf would cut the text
    // short. The zero padding keeps six digits for dark colours: 0xff00ff00 gives "#00ff00".
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(argb & 0xffffffu));
    return text;
}

const char* presenceName(Presence presence) {
    switch (presence) {
        case Presence::Online:
            return "online";
        case Presence::Offline:
            return "offline";
        case Presence::Unknown:
            break;
    }
    return "unknown";
}

nlohmann::json alarmNames(const Alarms& alarms) {
    // Made an array at once so that a room with no alarms gives [] and not null.
    nlohmann::json names = nlohmann::json::array();
    if (alarms.notStarted) names.push_back("not started");
    if (alarms.overSlot) names.push_back("over its slot");
    if (alarms.cardNotSeen) names.push_back("card not seen");
    if (alarms.offline) names.push_back("offline");
    if (alarms.clockOff) names.push_back("clock off");
    return names;
}

}  // namespace

std::string boardJson(const Board& board) {
    nlohmann::json rooms = nlohmann::json::array();
    for (const BoardTile* tile : board.ordered()) {
        nlohmann::json room{
            {"id", tile->roomId},
            {"name", tile->name()},
            {"presence", presenceName(tile->presence)},
            {"alarms", alarmNames(tile->alarms)},
        };
        // Both branches set the same keys, so a reader of the document finds each of them in every
        // room.
        if (const auto& state = tile->state) {
            room["phase"] = state->phase;
            room["color"] = htmlColor(state->phaseColor);
            // The sign is dropped here: -65 and 65 both give "1:05".
            room["clock"] = formatClockSeconds(state->seconds);
            room["over"] = state->phase == "Overtime";
            room["talk"] = state->talk ? state->talk->title : std::string();
            room["speakers"] = state->talk ? state->talk->speakers : std::string();
            room["standing"] = state->standing;
            room["card"] = state->cardStatus;
            room["cardText"] = state->cardText;
        } else {
            // Heard of (its presence) but no state yet: nothing to show but its name.
            room["phase"] = "";
            room["color"] = "";
            room["clock"] = "";
            room["over"] = false;
            room["talk"] = "";
            room["speakers"] = "";
            room["standing"] = "";
            room["card"] = "none";
            room["cardText"] = "";
        }
        rooms.push_back(std::move(room));
    }
    // The inner braces are a key and its value, which makes the outer value an object with one
    // member, not an array.
    const nlohmann::json document{{"rooms", std::move(rooms)}};
    // The default error handler throws on invalid UTF-8, so a single bad name would cost the page
    // all the rooms.
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tockwell::fleet
