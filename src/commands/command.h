// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/translatable.h"

namespace tockwell::commands {

// Everything the app can be asked to do, whichever way the request comes in: a key,
// a button or menu entry on the screen, the remote view's HTTP API or its live page,
// and the conference fleet's board. The dispatcher checks each request against the rules
// table and hands it to the one handler of its command.
enum class Command {
    StartStop,        // the start button: starts the run, or stops it
    Start,            // starts the run unless one is under way
    Stop,             // stops the run if one is under way
    Bell,             // the reminder bell on or off
    SmallClock,       // the small clock shown or hidden
    SwapClocks,       // the large and the small clock swap
    OvertimeFlash,    // the overtime flash switch on or off
    ColorBlindSafe,   // the colour-blind safe palette on or off
    AddMinutes,       // CommandRequest::minutes to what is left of the phase
    ChoosePreset,     // preset number CommandRequest::number of the menu
    ShowCard,         // the cue card CommandRequest::text
    ClearCard,        // the cue card taken back
    AcknowledgeCard,  // the cue card on screen was seen
    NextTalk,         // the programme's next talk
    PreviousTalk,     // the programme's previous talk
    FullScreen,       // full screen on or off
    CompactTimer,     // the compact timer on or off
    KeepOnTop,        // keep the window on top, on or off
    LeaveWindowMode,  // full screen or the compact timer back to the normal window
    OpenPresets,      // the presets drawer opens
    OpenProgramme,    // the session programme's panel opens
    OpenSchedule,     // the programme's panel opens at its page for opening a schedule
    ReloadSchedule,   // the schedule opened last is read again
    ExportLog,        // the programme's panel opens at its page for exporting the session log
    ContextMenu,      // the context menu opens
    ShowKeys,         // the keys overlay opens
    CloseKeys,        // the keys overlay closes
    RemoteView,       // the remote view is switched on and its links shown
    OpenFleet,        // the conference fleet's panel opens (join or leave a fleet)
    Quit,             // the app ends
};
inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::Quit) + 1;

// Who sends a request. The screen is the machine at the lectern itself: its keys,
// clicker, buttons and menus. A view link may look but never command. The conference
// fleet's board reaches a room as a fleet link (cards only), or as a fleet control link
// where the room allows the board its run control (--fleet-allow-control).
enum class Sender {
    Screen,
    ControlLink,
    ViewLink,
    FleetLink,
    FleetControlLink,
};

// One request: the command and what it carries.
struct CommandRequest {
    Command command = Command::StartStop;
    std::int64_t minutes = 0;  // AddMinutes: positive or negative, never 0
    int number = 0;            // ChoosePreset: 1 for the menu's first preset
    std::string text;          // ShowCard: the card's text
    friend bool operator==(const CommandRequest&, const CommandRequest&) = default;
};

// Why a request was refused. Each reason has one text (refusalText), used alike for
// an HTTP answer, a live page's message and a log line.
enum class Refusal {
    None,             // done
    ViewOnly,         // the sender may only look
    NotFromSender,    // this sender may not send this command
    NotWhileRunning,  // only while idle
    NotWhileIdle,     // only during a run
    NoProgramme,      // needs a session programme
    NoCards,          // no one can show cards in this app
    NothingChanged,   // allowed, but there was nothing to do (no time left to take, no
                      // talk that way, no such preset)
    Unavailable,      // not in this build or this window mode
};

// The API and the fleet send these English texts; a screen that shows one translates it
// (context "Refusal").
constexpr std::string_view refusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::None:
            return TOCKWELL_TRANSLATE_NOOP("Refusal", "done");
        case Refusal::ViewOnly:
            return TOCKWELL_TRANSLATE_NOOP("Refusal", "the view link cannot send commands");
        case Refusal::NotFromSender:
            return TOCKWELL_TRANSLATE_NOOP("Refusal", "not allowed from here");
        case Refusal::NotWhileRunning:
            return TOCKWELL_TRANSLATE_NOOP("Refusal", "not while the timer runs");
        case Refusal::NotWhileIdle:
            return TOCKWELL_TRANSLATE_NOOP("Refusal", "only while the timer runs");
        case Refusal::NoProgramme:
            return TOCKWELL_TRANSLATE_NOOP("Refusal", "no session programme is loaded");
        case Refusal::NoCards:
            return TOCKWELL_TRANSLATE_NOOP("Refusal", "cards are not available");
        case Refusal::NothingChanged:
            return TOCKWELL_TRANSLATE_NOOP("Refusal", "nothing to change");
        case Refusal::Unavailable:
            return TOCKWELL_TRANSLATE_NOOP("Refusal", "not available here");
    }
    return TOCKWELL_TRANSLATE_NOOP("Refusal", "refused");
}

// What came of a request.
struct CommandOutcome {
    Refusal refusal = Refusal::None;
    bool done() const { return refusal == Refusal::None; }
    std::string_view reason() const { return refusalText(refusal); }
};

}  // namespace tockwell::commands
