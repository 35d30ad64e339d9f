// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "remote/remote_home.h"

namespace tockwell::remote {

// The message that tells a page what to show, as one line of JSON:
// {"type":"state","seq":12,"ready":true,"mode":"Talk","color":"#4caf50",
//  "primary":"19:59","secondary":"00:01","showSecondary":false,"remindMe":true,
//  "running":true,"colorBlindSafe":false,"cardStatus":"seen","card":"Wrap up",
//  "cardSeen":"Seen at 10:42:13","talk":"Title","nextTalk":"Next: 10:30 Title",
//  "standing":"on time","scheduleNotice":"Schedule changed: 1 moved"}
// and, where the app makes a sign for the door, "sign": {"room", "now": {"title",
// "speakers", "status", "mark", "markText"} or null, "next": [{"time", "title",
// "speakers", "mark", "markText", ...}], "localTime", "notice", "nowHeading", "nextHeading"}.
// `seq` numbers the app's state updates, so a page (and the latency benchmark) can
// tell a new state from the same one sent again as a heartbeat.
std::string stateMessage(const RemoteSnapshot& snapshot, std::uint64_t seq);

// "#rrggbb" of an ARGB colour (the alpha is dropped: phase colours are opaque).
std::string cssColor(std::uint32_t argb);

}  // namespace tockwell::remote
