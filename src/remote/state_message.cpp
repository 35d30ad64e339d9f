// SPDX-License-Identifier: MIT
#include "remote/state_message.h"

#include "fleet/json_fields.h"
#include "fleet/room_state.h"

namespace tockwell::remote {

std::string cssColor(std::uint32_t argb) {
    return fleet::cssColor(argb);
}

fleet::RoomState roomState(const RemoteSnapshot& snapshot, std::uint64_t seq) {
    fleet::RoomState state;
    state.ready = snapshot.ready;
    state.phase = snapshot.modeName;
    state.phaseColor = snapshot.modeColor;
    state.primaryText = snapshot.primaryText;
    state.secondaryText = snapshot.secondaryText;
    state.showSecondary = snapshot.showSecondaryClock;
    state.remindMe = snapshot.remindMe;
    state.overtimeFlash = snapshot.overtimeFlash;
    state.running = snapshot.running;
    state.colorBlindSafe = snapshot.colorBlindSafe;
    state.cardStatus = snapshot.cardStatus;
    state.cardText = snapshot.cardText;
    state.cardSeen = snapshot.cardSeen;
    state.nextLine = snapshot.nextTalk;
    state.standing = snapshot.standing;
    state.room = snapshot.room;
    state.seconds = snapshot.seconds;
    state.talkMinutes = snapshot.talkMinutes;
    state.discussionMinutes = snapshot.discussionMinutes;
    state.reminderMinutes = snapshot.reminderMinutes;
    state.talk = snapshot.currentTalk;
    state.nextTalk = snapshot.comingTalk;
    // The pages show the current talk's title, also when the programme has no more to
    // say of it.
    if (!snapshot.talk.empty()) {
        if (!state.talk) state.talk.emplace();
        state.talk->title = snapshot.talk;
    }
    state.standingSeconds = snapshot.standingSeconds;
    state.cardShownAt = snapshot.cardShownAt;
    state.cardSeenAt = snapshot.cardSeenAt;
    state.scheduleNotice = snapshot.scheduleNotice;
    state.seq = seq;
    return state;
}

namespace {

nlohmann::ordered_json signTalk(const RemoteSignTalk& talk) {
    return {
        {"time", talk.time},
        {"title", talk.title},
        {"speakers", talk.speakers},
        {"status", talk.status},
        {"mark", talk.mark},
        {"markText", talk.markText},
        {"start", talk.start},
        {"offset", talk.utcOffset},
        {"showsDay", talk.showsDay},
        {"withYear", talk.withYear},
        {"statusKind", talk.statusKind},
        {"left", talk.left},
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
        {"minute", sign.minute},
        {"offset", sign.utcOffset},
        {"notice", sign.notice},
        {"nowHeading", sign.nowHeading},
        {"nextHeading", sign.nextHeading},
    };
}

}  // namespace

std::string stateMessage(const RemoteSnapshot& snapshot, std::uint64_t seq) {
    // The room's state document, tagged as a state message among the socket's others
    // (refusals, errors); a reader of the document ignores the tag. The door sign's page
    // reads the sign beside it: the sign is the remote view's own, not the fleet's.
    const std::string document = fleet::roomStateJson(roomState(snapshot, seq));
    std::string message = R"({"type":"state",)" + document.substr(1);
    if (snapshot.sign) {
        message.pop_back();  // the document's closing brace
        message += R"(,"sign":)" +
                   signObject(*snapshot.sign)
                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                   "}";
    }
    if (!snapshot.board.empty()) {
        // Made by fleet::boardJson, so already a JSON document of valid UTF-8.
        message.pop_back();
        message += R"(,"board":)" + snapshot.board + "}";
    }
    return message;
}

}  // namespace tockwell::remote
