// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tockwell::remote {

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
    friend bool operator==(const RemoteSnapshot&, const RemoteSnapshot&) = default;
};

// The home screen as the remote server sees it: its state, its two buttons, and a
// call after each of its state updates. The app implements it on the home state; the
// server, which may live in a library loaded later, knows nothing else of the app.
// Everything is called on the UI thread.
class RemoteHome {
public:
    virtual ~RemoteHome() = default;
    virtual RemoteSnapshot snapshot() const = 0;
    // The start button and the bell button of the home screen.
    virtual void pressStartStop() = 0;
    virtual void pressBell() = 0;
    // The drawer's two display switches.
    virtual void pressOvertimeFlash() = 0;
    virtual void pressColorBlindSafe() = 0;
    // Minutes added to (or taken from) what is left of the phase; false when nothing
    // changed (no run under way, nothing left to take).
    virtual bool addMinutes(std::int64_t minutes) = 0;
    // Shows a card whose text passed cues::checkCardText; false when the app has no
    // cards to show them with.
    virtual bool showCard(const std::string& text) = 0;
    // Takes the card back (nothing when there is none).
    virtual void clearCard() = 0;
    // The programme's next (+1) or previous (-1) talk, while idle; false with no
    // programme loaded, during a run, or with no talk that way.
    virtual bool stepProgramme(int direction) {
        (void)direction;
        return false;
    }
    // `listener` is called after every state update from now on (nullptr: none).
    virtual void setUpdateListener(std::function<void()> listener) = 0;
};

}  // namespace tockwell::remote
