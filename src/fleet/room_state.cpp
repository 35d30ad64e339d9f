// SPDX-License-Identifier: MIT
#include "fleet/room_state.h"

#include <limits>

#include "fleet/json_fields.h"

namespace tockwell::fleet {

namespace {

// The keys are short on purpose: a conference of fifty rooms sends one of these per
// room and second, and the board reads them all. docs/fleet.md lists them.
void putTalk(nlohmann::ordered_json& out, const char* key, const std::optional<RoomTalk>& talk) {
    // No talk means no key at all, whereas a talk with nothing filled in is still written as {},
    // so the reader can tell the two apart.
    if (!talk) return;
    nlohmann::ordered_json t = nlohmann::ordered_json::object();
    if (!talk->guid.empty()) t["id"] = talk->guid;
    if (!talk->title.empty()) t["ti"] = talk->title;
    if (!talk->speakers.empty()) t["sp"] = talk->speakers;
    if (talk->start != 0) t["st"] = talk->start;
    if (talk->end != 0) t["en"] = talk->end;
    out[key] = std::move(t);
}

// Returns true with `talk` untouched when the key is missing or null, since having no talk is
// normal; false means the document is bad. The fields go into a local talk first, so a failure
// halfway never leaves a partly read one with the caller.
bool readTalk(const nlohmann::json& in, const char* key, std::optional<RoomTalk>& talk,
              std::string& error) {
    const auto it = in.find(key);
    if (it == in.end() || it->is_null()) return true;
    if (!it->is_object()) {
        error = std::string(key) + " is not an object";
        return false;
    }
    RoomTalk t;
    FieldReader r(*it, key, error);
    if (!r.text("id", t.guid) || !r.text("ti", t.title) || !r.text("sp", t.speakers) ||
        !r.integer("st", t.start) || !r.integer("en", t.end)) {
        return false;
    }
    talk = std::move(t);
    return true;
}

// Shared by the state document and the talks message, which keeps the keys of the talks the same
// in both.
void putTalkLines(nlohmann::ordered_json& out, const std::optional<RoomTalk>& talk,
                  const std::optional<RoomTalk>& next, const std::string& nextLine) {
    putTalk(out, "talk", talk);
    putTalk(out, "next", next);
    if (!nextLine.empty()) out["nextL"] = nextLine;
}

// Broken UTF-8 (never produced by the app) is replaced rather than thrown on.
std::string dumped(const nlohmann::ordered_json& out) {
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Copies the state's talksSeq too. RoomLink::publishState replaces that number with the last
// published one before comparing, so only the content of the talks decides whether they go out
// again.
RoomTalks talksOf(const RoomState& state) {
    return RoomTalks{state.talksSeq, state.talk, state.nextTalk, state.nextLine};
}

// The reverse of talksOf. Overwrites all four fields, with empty ones as well, so a talk that is
// no longer there does not linger in the state.
void putTalks(RoomState& state, const RoomTalks& talks) {
    state.talksSeq = talks.seq;
    state.talk = talks.talk;
    state.nextTalk = talks.nextTalk;
    state.nextLine = talks.nextLine;
}

// The number talksSeq does not count: a state that only names its talks by "tk" has none here.
bool hasTalks(const RoomState& state) {
    return state.talk || state.nextTalk || !state.nextLine.empty();
}

// Writes v, seq, room and ph each time and most other fields only when they differ from their
// default, so a key left out means the default to the reader. Changing a default in RoomState
// therefore changes what a missing key says, and both ends must agree on it.
std::string roomStateJson(const RoomState& s, TalksIn talks) {
    const RoomState d;  // the defaults, which are left out
    nlohmann::ordered_json out = {{"v", kRoomStateSchema}, {"seq", s.seq}};
    if (s.ready != d.ready) out["ready"] = s.ready;
    out["room"] = s.room;
    out["ph"] = s.phase;
    if (s.phaseColor != 0) out["col"] = cssColor(s.phaseColor);
    if (s.colorBlindSafe) out["safe"] = true;
    if (s.running) out["run"] = true;
    if (s.seconds != 0) out["sec"] = s.seconds;
    if (!s.primaryText.empty()) out["pri"] = s.primaryText;
    if (!s.secondaryText.empty()) out["sub"] = s.secondaryText;
    if (s.showSecondary) out["showSub"] = true;
    if (s.remindMe != d.remindMe) out["bell"] = s.remindMe;
    if (s.overtimeFlash) out["flash"] = true;
    // The three numbers go out together as soon as one is not 0, because their position tells them
    // apart: 20 minutes of talk, 5 of discussion and no reminder become "min":[20,5,0].
    if (s.talkMinutes != 0 || s.discussionMinutes != 0 || s.reminderMinutes != 0) {
        out["min"] = {s.talkMinutes, s.discussionMinutes, s.reminderMinutes};
    }
    // With TalksIn::OwnMessage the talks stay out, and the "tk" number below is what ties this
    // state to the separate talks message carrying the same number.
    if (talks == TalksIn::Document) putTalkLines(out, s.talk, s.nextTalk, s.nextLine);
    if (s.talksSeq != 0) out["tk"] = s.talksSeq;
    if (!s.standing.empty()) out["std"] = s.standing;
    if (s.standingSeconds != 0) out["stdS"] = s.standingSeconds;
    if (s.cardStatus != d.cardStatus) out["card"] = s.cardStatus;
    if (!s.cardText.empty()) out["cardT"] = s.cardText;
    if (!s.cardSeen.empty()) out["seen"] = s.cardSeen;
    if (s.cardShownAt != 0) out["cardAt"] = s.cardShownAt;
    if (s.cardSeenAt != 0) out["seenAt"] = s.cardSeenAt;
    if (!s.scheduleNotice.empty()) out["notice"] = s.scheduleNotice;
    if (!s.appVersion.empty()) out["ver"] = s.appVersion;
    if (s.sentAtMs != 0) out["at"] = s.sentAtMs;
    return dumped(out);
}

// Reads both forms roomStateJson writes, with the talks inside or only their number. Everything is
// gathered in a local state that reaches the result after the last check, so a caller never sees a
// state from a refused document.
RoomStateParse parseRoomState(std::string_view json) {
    RoomStateParse result;
    const std::optional<nlohmann::json> doc =
        parseDocument(json, kMaxRoomStateBytes, kRoomStateSchema, result.error);
    if (!doc) return result;

    RoomState s;
    std::string& error = result.error;
    FieldReader r(*doc, "", error);
    std::string color;
    // The chain stops at the first field that fails, so no later read can replace its error.
    // Fields are looked up by key, so their order in the document does not matter.
    if (!r.flag("ready", s.ready) || !r.text("room", s.room) || !r.text("ph", s.phase) ||
        !r.text("col", color) || !r.flag("safe", s.colorBlindSafe) || !r.flag("run", s.running) ||
        !r.integer("sec", s.seconds) || !r.text("pri", s.primaryText) ||
        !r.text("sub", s.secondaryText) || !r.flag("showSub", s.showSecondary) ||
        !r.flag("bell", s.remindMe) || !r.flag("flash", s.overtimeFlash) ||
        !readTalk(*doc, "talk", s.talk, error) || !readTalk(*doc, "next", s.nextTalk, error) ||
        !r.text("nextL", s.nextLine) || !r.count("tk", s.talksSeq) || !r.text("std", s.standing) ||
        !r.integer("stdS", s.standingSeconds) || !r.text("card", s.cardStatus) ||
        !r.text("cardT", s.cardText) || !r.text("seen", s.cardSeen) ||
        !r.integer("cardAt", s.cardShownAt) || !r.integer("seenAt", s.cardSeenAt) ||
        !r.text("notice", s.scheduleNotice) || !r.text("ver", s.appVersion) ||
        !r.integer("at", s.sentAtMs) || !r.count("seq", s.seq)) {
        return result;
    }
    // The colour travels as text and needs a second step to become a number; without "col" the
    // phase colour keeps its default, matching the writer, which leaves out 0.
    if (!color.empty()) {
        const std::optional<std::uint32_t> argb = parseCssColor(color);
        if (!argb) {
            error = "col is not a colour like #4caf50";
            return result;
        }
        s.phaseColor = *argb;
    }
    // Also checks the default when "card" is missing. The writer leaves the default out, so it has
    // to remain one of these three words or the writer's own documents would be refused.
    if (s.cardStatus != "none" && s.cardStatus != "showing" && s.cardStatus != "seen") {
        error = "card is not none, showing or seen";
        return result;
    }
    if (const auto it = doc->find("min"); it != doc->end() && !it->is_null()) {
        // The pointers stand in the order in which roomStateJson writes the numbers; reordering
        // one side alone would swap the minutes without an error.
        std::int64_t* const minutes[] = {&s.talkMinutes, &s.discussionMinutes, &s.reminderMinutes};
        bool good = it->is_array() && it->size() == 3;
        // `good` guards the indexing as well as the result: anything but an array of three never
        // enters the loop. For [20,5,-1] the 20 and 5 are already stored when -1, a signed number,
        // ends it; that does no harm, since the local state is dropped on the error return.
        for (std::size_t i = 0; good && i < 3; ++i) {
            const nlohmann::json& value = (*it)[i];
            // Whole numbers from 0 are read as unsigned; minutes fit an int64.
            good = value.is_number_unsigned() &&
                   value.get<std::uint64_t>() <=
                       static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
            if (good) *minutes[i] = value.get<std::int64_t>();
        }
        if (!good) {
            error = "min is not three whole numbers of minutes";
            return result;
        }
    }
    result.state = std::move(s);
    return result;
}

// Writes "tk" even when it is 0, though parseRoomTalks refuses that, so talks need their number
// before they are sent; RoomLink::publishState counts from 1.
std::string roomTalksJson(const RoomTalks& talks) {
    nlohmann::ordered_json out = {{"v", kRoomStateSchema}, {"tk", talks.seq}};
    putTalkLines(out, talks.talk, talks.nextTalk, talks.nextLine);
    return dumped(out);
}

RoomTalksParse parseRoomTalks(std::string_view json) {
    RoomTalksParse result;
    const std::optional<nlohmann::json> doc =
        parseDocument(json, kMaxRoomStateBytes, kRoomStateSchema, result.error);
    if (!doc) return result;
    RoomTalks t;
    std::string& error = result.error;
    FieldReader r(*doc, "", error);
    if (!r.count("tk", t.seq) || !readTalk(*doc, "talk", t.talk, error) ||
        !readTalk(*doc, "next", t.nextTalk, error) || !r.text("nextL", t.nextLine)) {
        return result;
    }
    // A 0 could not be matched to any state, because roomStateJson leaves "tk" out when it is 0.
    if (t.seq == 0) {
        error = "no talks number tk";
        return result;
    }
    result.talks = std::move(t);
    return result;
}

}  // namespace tockwell::fleet
