// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/command.h"
#include "fleet/room_state.h"

namespace tockwell::remote {

// One talk on the sign beside the door (programme/door_sign.h, in the app's words).
struct RemoteSignTalk {
    std::string time;  // "10:30"; empty for the talk now
    std::string title;
    std::string speakers;  // "Ada, Grace"
    std::string status;    // the talk now: "12 min left", "starting", "starts 10:30"
    std::string mark;      // "moved", "cancelled" or empty
    std::string markText;  // the mark in words: "moved to Room B"
    // The same times as numbers, for a page to write in its reader's formats: the start
    // (Unix seconds) and its UTC offset (seconds), whether the day (another day than
    // today) and the year go with it; the status's kind ("left", "ending", "starting",
    // "starts" or empty) and, for "left", the seconds left.
    std::int64_t start = 0;
    std::int64_t utcOffset = 0;
    bool showsDay = false;
    bool withYear = false;
    std::string statusKind;
    std::int64_t left = 0;
    friend bool operator==(const RemoteSignTalk&, const RemoteSignTalk&) = default;
};

// The sign beside the door, for the "?sign" page.
struct RemoteSign {
    std::string room;
    std::optional<RemoteSignTalk> now;
    std::vector<RemoteSignTalk> next;
    std::string localTime;  // the conference's time of day, "10:42"
    // The same as numbers: the minute (Unix seconds) and the UTC offset (seconds).
    std::int64_t minute = 0;
    std::int64_t utcOffset = 0;
    std::string notice;       // in place of the talk now when there is none
    std::string nowHeading;   // "Now" or "Up next"
    std::string nextHeading;  // "Next" or "Later"
    friend bool operator==(const RemoteSign&, const RemoteSign&) = default;
};

// What a remote page shows: the app's home screen as its header and clocks show it.
struct RemoteSnapshot {
    bool ready = false;           // the stored settings are applied; before, nothing to show
    std::string modeName;         // "Idle", "Talk", "Discussion", "Overtime"
    std::uint32_t modeColor = 0;  // ARGB
    std::string primaryText;      // the large clock, "19:59"
    std::string secondaryText;    // the small clock
    bool showSecondaryClock = false;
    bool remindMe = true;         // the reminder bell is on
    bool overtimeFlash = false;   // the overtime flash switch is on
    bool running = false;         // a run is under way (any phase but Idle)
    bool colorBlindSafe = false;  // modeColor is from the colour-blind safe palette
    // The cue card: "none", "showing" (not yet acknowledged) or "seen"; its text; and
    // "Seen at 10:42:13" once seen.
    std::string cardStatus = "none";
    std::string cardText;
    std::string cardSeen;
    // The session programme, when one is loaded: the current talk's title, "Next: 10:30
    // Title", and how the session stands ("6 min behind").
    std::string talk;
    std::string nextTalk;
    std::string standing;
    // What the same state document (fleet/room_state.h) carries for a conference's board
    // besides: the room's name, the seconds behind the large clock (left, or over in
    // Overtime), the profile in whole minutes, the programme's talks with their guid and
    // times, the standing in seconds (+ behind), and when the card was shown and seen
    // (Unix seconds, 0: not).
    std::string room{};
    std::int64_t seconds = 0;
    std::int64_t talkMinutes = 0;
    std::int64_t discussionMinutes = 0;
    std::int64_t reminderMinutes = 0;
    std::optional<fleet::RoomTalk> currentTalk{};
    std::optional<fleet::RoomTalk> comingTalk{};
    std::int64_t standingSeconds = 0;
    std::int64_t cardShownAt = 0;
    std::int64_t cardSeenAt = 0;
    // "Schedule changed: 1 moved, 1 cancelled" until the chair has seen the changes of
    // the published schedule in the programme panel; empty otherwise.
    std::string scheduleNotice{};
    // The sign beside the door, where the app makes one (the remote view's pages only).
    std::optional<RemoteSign> sign{};
    // The organisers' board's rooms as one JSON document (fleet/board_json.h), for the
    // "?board" page; the board app's only, empty otherwise.
    std::string board{};
    friend bool operator==(const RemoteSnapshot&, const RemoteSnapshot&) = default;
};

// The app as the remote server sees it: its state, the one way its commands go in,
// and a call after each of its state updates. The app implements it on its home state
// and its command dispatcher; the server, which may live in a library loaded later,
// knows nothing else of the app. Everything is called on the UI thread.
class RemoteHome {
public:
    virtual ~RemoteHome() = default;
    virtual RemoteSnapshot snapshot() const = 0;
    // A link's command, through the app's dispatcher (commands/command_dispatcher.h):
    // done, or why not. Card texts have passed cues::checkCardText.
    virtual commands::CommandOutcome dispatch(const commands::CommandRequest& request,
                                              commands::Sender sender) = 0;
    // `listener` is called after every state update from now on (nullptr: none).
    virtual void setUpdateListener(std::function<void()> listener) = 0;
    // One of the pages' own words (remote/page_language.h) in `language`, a shipped
    // language; the English text where the app has no translation of it.
    virtual std::string pageText(const std::string& language, const char* text) const {
        (void)language;
        return text;
    }
};

}  // namespace tockwell::remote
