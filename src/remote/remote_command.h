// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/command.h"
#include "remote/request_policy.h"

namespace tockwell::remote {

// What a link asks of the app, in the one text both of its ways use: the HTTP API's
// endpoint after ".../api/" and its query, or a live page's WebSocket message
// "NAME" or "NAME?QUERY". NAME is a command's wire name from kCommandRules ("toggle",
// "add", "card/clear"), or "card/NAME" for a fixed card (cues::kFixedCards). Only
// the commands the rules let a link send are names here; the others ("quit",
// "preset", ...) are no more known to a link than any other word.
//
//   add?minutes=N     N a whole number from -kMaxMinutesAdded to kMaxMinutesAdded, not 0
//   card?text=TEXT    TEXT percent-encoded ('+' a blank), checked by cues::checkCardText
//   anything else     no query at all

// Why a link's text names no command it may send: the HTTP status of the refusal and
// a short reason. 404 no such command or card, 403 a command the link may not send
// (the rules' reason), 400 bad parameters.
struct LinkError {
    int status = 400;
    std::string reason;
    friend bool operator==(const LinkError&, const LinkError&) = default;
};

struct LinkCommand {
    std::optional<commands::CommandRequest> request;
    LinkError error;  // when there is no request
};

// The most minutes one `add` moves the clock, either way.
inline constexpr std::int64_t kMaxMinutesAdded = 10;

// Who sends what comes in on a link with `access`.
constexpr commands::Sender senderOf(Access access) {
    return access == Access::Control ? commands::Sender::ControlLink : commands::Sender::ViewLink;
}

// Reads NAME (`name`) and its query (still percent-encoded; `hasQuery` tells "x?"
// from "x") as `sender` sent them. The sender is checked before the parameters, so a
// view link learns nothing from them but that it may not send the command.
LinkCommand parseLinkCommand(commands::Sender sender, std::string_view name, std::string_view query,
                             bool hasQuery);

// A live page's message: "NAME" or "NAME?QUERY" as above; "startStop", the name
// the page used before, is "toggle".
LinkCommand parseLiveMessage(commands::Sender sender, std::string_view message);

// The HTTP status a refusal of the dispatcher answers with: 403 when the link may not
// send the command, 409 when the app is not in a state to do it; 200 when done.
int httpStatus(commands::Refusal refusal);

// The live page's answer to a command that was not done, as one line of JSON:
// {"type":"refused","command":"add","reason":"only while the timer runs"}.
// `command` is the name as the page sent it (its message up to any '?').
std::string refusalMessage(std::string_view command, std::string_view reason);

// The name=value pairs of a query, percent-decoded ('+' is a blank); nothing when a
// '%' is not followed by two hex digits or a pair has no '='.
std::optional<std::vector<std::pair<std::string, std::string>>> parseQuery(std::string_view query);

}  // namespace tockwell::remote
