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

namespace {

nlohmann::ordered_json signTalk(const RemoteSignTalk& talk) {
    return {
        {"time", talk.time},     {"title", talk.title}, {"speakers", talk.speakers},
        {"status", talk.status}, {"mark", talk.mark},   {"markText", talk.markText},
    };
}

nlohmann::ordered_json signObject(const RemoteSign& sign) {
    nlohmann::ordered_json next = nlohmann::ordered_json::array();
    for (const RemoteSignTalk& talk : sign.next) next.push_back(signTalk(talk));
    return {
        {"room", sign.room},
        {"now", sign.now ? signTalk(*sign.now) : nlohmann::ordered_json(nullptr)},
        {"next", std::move(next)},
        {"localTime", sign.localTime},
        {"notice", sign.notice},
        {"nowHeading", sign.nowHeading},
        {"nextHeading", sign.nextHeading},
    };
}

}  // namespace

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
    if (snapshot.sign) message["sign"] = signObject(*snapshot.sign);
    // Invalid UTF-8 (never produced by the app) is replaced rather than thrown on.
    return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tockwell::remote
