// SPDX-License-Identifier: MIT
#pragma once

namespace tockwell {

// What a key press does.
enum class KeyAction {
    None,
    StartStop,
    ToggleBell,
    ToggleSmallClock,
    SwapClocks,
    OpenPresets,
    OpenProgramme,  // the session programme's panel
    ChoosePreset,   // the preset whose number KeyCommand::preset holds
    ToggleFullScreen,
    LeaveWindowMode,  // full screen or the compact timer back to the normal window
    CloseKeys,        // the keys overlay goes away
    ShowKeys,
    ContextMenu,
    Quit,
    AcknowledgeCard,  // the cue card on screen was seen
    AddMinute,        // a minute more for the current phase (the home state ignores it while idle)
    TakeMinute,       // a minute less
};

}  // namespace tockwell
