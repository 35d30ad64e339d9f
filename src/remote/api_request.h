// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/command.h"
#include "remote/remote_command.h"
#include "remote/request_policy.h"

namespace tockwell::remote {

// The HTTP endpoints for control surfaces (a Stream Deck through Companion's generic
// HTTP module, scripts), under a link: ".../api/NAME". Every answer is JSON: the state
// message (state_message.h) when the request was done, an error otherwise.
//
//   state               GET          the state (view and control link)
//   start, stop         GET or POST  start the run unless running / stop it if running
//   toggle              GET or POST  the start button: start or stop
//   bell                GET or POST  the bell button: the reminder bell on or off
//   overtime-flash      GET or POST  the overtime flash switch on or off
//   color-blind-safe    GET or POST  the colour-blind safe palette on or off
//   card?text=TEXT      GET or POST  a custom card (TEXT percent-encoded, '+' a blank)
//   card/NAME           GET or POST  a fixed card: two-minutes, wrap-up, last-question,
//                                    microphone
//   card/clear          GET or POST  take the card back
//   add?minutes=N       GET or POST  N minutes (-10..10, not 0) to what is left
//   next, previous      GET or POST  the programme's next or previous talk
//
// Every endpoint but `state` is a command: its name is the command's wire name
// (remote_command.h), and the dispatcher's rules say who may send it when. The view
// link only reads the state. GET is there because the generic module sends it;
// nothing on the local network but the link holder can call either.

// A refusal: an HTTP status (4xx) and a short reason.
using ApiError = LinkError;

struct ApiParse {
    bool readState = false;  // the `state` read, which is no command
    std::optional<commands::CommandRequest> command;
    ApiError error;  // when neither
};

// Reads one request: its link's access, its method ("GET", "POST"), the endpoint
// after "/api/" and the query (still percent-encoded; `hasQuery` tells "x?" from "x").
ApiParse parseApiRequest(Access access, std::string_view method, std::string_view endpoint,
                         std::string_view query, bool hasQuery);

// The error as the JSON body of its answer: {"type":"error","status":400,"error":"..."}.
std::string errorMessage(const ApiError& error);

}  // namespace tockwell::remote
