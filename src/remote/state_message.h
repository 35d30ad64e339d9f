// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "fleet/room_state.h"
#include "remote/remote_home.h"

namespace tockwell::remote {

// The room's state document (fleet/room_state.h) of a snapshot: what a page shows and
// what a conference's board reads are one document. `seq` numbers the app's state
// updates, so a page (and the latency benchmark) can tell a new state from the same one
// sent again as a heartbeat.
fleet::RoomState roomState(const RemoteSnapshot& snapshot, std::uint64_t seq);

// The message that tells a page what to show: that document, one line of JSON, with the
// tag "type":"state" that sets it apart from the socket's other messages:
// {"type":"state","v":1,"seq":12,"room":"Hall A","ph":"Talk","col":"#4caf50","run":true,
//  "sec":1199,"pri":"19:59","sub":"00:01","card":"seen","cardT":"Wrap up",...}
std::string stateMessage(const RemoteSnapshot& snapshot, std::uint64_t seq);

// "#rrggbb" of an ARGB colour (the alpha is dropped: phase colours are opaque).
std::string cssColor(std::uint32_t argb);

}  // namespace tockwell::remote
