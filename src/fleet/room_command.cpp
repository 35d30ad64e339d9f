// SPDX-License-Identifier: MIT
#include "fleet/room_command.h"

#include "commands/command_rules.h"
#include "cues/card_text.h"
#include "fleet/json_fields.h"

namespace tockwell::fleet {

namespace {

using commands::Command;

// Turns board commands and the room's answers into one-line JSON and back. Both parsers let
// parseDocument check the text first, read the fields into a local value and move it into the
// result only after the last check, so a refused message leaves no half-filled value. A command
// must also be one that fromBoard lists; whether this room allows it is decided later, at
// dispatch.
bool fromBoard(Command command) {
    return command == Command::ShowCard || command == Command::ClearCard ||
           command == Command::Start || command == Command::Stop || command == Command::AddMinutes;
}

}  // namespace

std::string roomCommandJson(const RoomCommand& command) {
    nlohmann::ordered_json out = {
        {"v", kRoomCommandSchema},
        {"cmd", std::string(commands::ruleOf(command.request.command).name)},
    };
    // Only the argument the command uses is written: AddMinutes with 5 and id "a1" gives
    // {"v":1,"cmd":"add","min":5,"id":"a1"}.
    if (command.request.command == Command::ShowCard) out["text"] = command.request.text;
    if (command.request.command == Command::AddMinutes) out["min"] = command.request.minutes;
    if (!command.id.empty()) out["id"] = command.id;
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

RoomCommandParse parseRoomCommand(std::string_view json) {
    RoomCommandParse result;
    std::string& error = result.error;
    const std::optional<nlohmann::json> doc =
        parseDocument(json, kMaxRoomCommandBytes, kRoomCommandSchema, error);
    if (!doc) return result;
    FieldReader r(*doc, "", error);
    std::string name;
    RoomCommand command;
    std::string text;
    if (!r.text("cmd", name) || !r.text("id", command.id) || !r.text("text", text) ||
        !r.integer("min", command.request.minutes)) {
        return result;
    }
    // The limit counts bytes, not letters: 33 two-byte letters make 66 bytes and are refused.
    if (command.id.size() > kMaxCommandIdBytes) {
        error = "id is longer than " + std::to_string(kMaxCommandIdBytes) + " bytes";
        return result;
    }
    const std::optional<Command> named = commands::commandNamed(name);
    if (!named || !fromBoard(*named)) {
        error = name.empty() ? "no command" : "not a command a board sends: " + name;
        return result;
    }
    command.request.command = *named;
    if (*named == Command::ShowCard) {
        const cues::CardTextCheck check = cues::checkCardText(text);
        if (!check.text) {
            error = "card text: " + std::string(cues::describe(*check.error));
            return result;
        }
        command.request.text = *check.text;
    }
    if (*named == Command::AddMinutes) {
        const std::int64_t minutes = command.request.minutes;
        // Both ends pass: -10 and 10 are taken, 0, 11 and -11 refused. The error text spells out
        // the 10, so it has to change along with kMaxFleetMinutes.
        if (minutes == 0 || minutes > kMaxFleetMinutes || minutes < -kMaxFleetMinutes) {
            error = "min is a whole number from -10 to 10, not 0";
            return result;
        }
    } else {
        // A "min" sent along with another command is dropped, as "text" is for anything but
        // ShowCard.
        command.request.minutes = 0;
    }
    result.command = std::move(command);
    return result;
}

std::string roomCommandAckJson(const RoomCommandAck& ack) {
    // The id is written even when empty, as in RoomLink's answer to a command that did not parse.
    nlohmann::ordered_json out = {{"v", kRoomCommandSchema}, {"id", ack.id}, {"ok", ack.ok}};
    if (!ack.reason.empty()) out["reason"] = ack.reason;
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

RoomCommandAckParse parseRoomCommandAck(std::string_view json) {
    RoomCommandAckParse result;
    const std::optional<nlohmann::json> doc =
        parseDocument(json, kMaxRoomCommandBytes, kRoomCommandSchema, result.error);
    if (!doc) return result;
    RoomCommandAck ack;
    FieldReader r(*doc, "", result.error);
    if (!r.text("id", ack.id) || !r.flag("ok", ack.ok) || !r.text("reason", ack.reason)) {
        return result;
    }
    // An answer with ok false is still a good parse: its reason tells why the room refused, while
    // error is about the JSON itself.
    result.ack = std::move(ack);
    return result;
}

}  // namespace tockwell::fleet
