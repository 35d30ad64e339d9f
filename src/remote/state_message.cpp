// SPDX-License-Identifier: MIT
#include "remote/state_message.h"

#include <array>

#include <nlohmann/json.hpp>

namespace tockwell::remote {

std::string cssColor(std::uint32_t argb) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "#";
    for (const int shift : {20, 16, 12, 8, 4, 0}) out.push_back(kHex[(argb >> shift) & 0xF]);
    return out;
}

std::string stateMessage(const RemoteSnapshot& snapshot, std::uint64_t seq) {
    nlohmann::ordered_json message = {
        {"type", "state"},
        {"seq", seq},
        {"ready", snapshot.ready},
        {"mode", snapshot.modeName},
        {"color", cssColor(snapshot.modeColor)},
        {"primary", snapshot.primaryText},
        {"secondary", snapshot.secondaryText},
        {"showSecondary", snapshot.showSecondaryClock},
        {"remindMe", snapshot.remindMe},
        {"running", snapshot.running},
        {"overtimeFlash", snapshot.overtimeFlash},
        {"colorBlindSafe", snapshot.colorBlindSafe},
        {"cardStatus", snapshot.cardStatus},
        {"card", snapshot.cardText},
        {"cardSeen", snapshot.cardSeen},
        {"talk", snapshot.talk},
        {"nextTalk", snapshot.nextTalk},
        {"standing", snapshot.standing},
        {"scheduleNotice", snapshot.scheduleNotice},
    };
    // Invalid UTF-8 (never produced by the app) is replaced rather than thrown on.
    return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tockwell::remote
