// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "commands/command.h"

namespace tockwell::commands {

// The app's state as the rules see it.
struct CommandState {
    bool running = false;          // a run is under way (any phase but Idle)
    bool programmeLoaded = false;  // a session programme is loaded
    bool cardsAvailable = true;    // the app has a cue board to show cards with
};

// When a command may run.
enum class When { Always, Idle, Running };

// Which senders may send a command.
enum SenderMask : unsigned {
    FromScreen = 1u << static_cast<unsigned>(Sender::Screen),
    FromControlLink = 1u << static_cast<unsigned>(Sender::ControlLink),
    FromViewLink = 1u << static_cast<unsigned>(Sender::ViewLink),
    FromFleetLink = 1u << static_cast<unsigned>(Sender::FleetLink),
    FromFleetControlLink = 1u << static_cast<unsigned>(Sender::FleetControlLink),
    FromFleet = FromFleetLink | FromFleetControlLink,
};

// One row of the rules: a command, its name on the wire (the HTTP API's and the live
// page's), who may send it and when it may run.
struct CommandRule {
    Command command;
    std::string_view name;
    unsigned senders;
    When when = When::Always;
    bool needsProgramme = false;
    bool needsCards = false;
};

// Every command, in the enum's order (a test holds the order).
inline constexpr std::array<CommandRule, kCommandCount> kCommandRules{{
    {Command::StartStop, "toggle", FromScreen | FromControlLink},
    {Command::Start, "start", FromScreen | FromControlLink | FromFleetControlLink},
    {Command::Stop, "stop", FromScreen | FromControlLink | FromFleetControlLink},
    {Command::Bell, "bell", FromScreen | FromControlLink},
    {Command::SmallClock, "small-clock", FromScreen},
    {Command::SwapClocks, "swap-clocks", FromScreen},
    {Command::OvertimeFlash, "overtime-flash", FromScreen | FromControlLink},
    {Command::ColorBlindSafe, "color-blind-safe", FromScreen | FromControlLink},
    {Command::AddMinutes, "add", FromScreen | FromControlLink | FromFleetControlLink,
     When::Running},
    {Command::ChoosePreset, "preset", FromScreen, When::Idle},
    {Command::ShowCard, "card", FromScreen | FromControlLink | FromFleet, When::Always, false,
     true},
    {Command::ClearCard, "card/clear", FromScreen | FromControlLink | FromFleet, When::Always,
     false, true},
    {Command::AcknowledgeCard, "card/seen", FromScreen, When::Always, false, true},
    {Command::NextTalk, "next", FromScreen | FromControlLink, When::Idle, true},
    {Command::PreviousTalk, "previous", FromScreen | FromControlLink, When::Idle, true},
    {Command::FullScreen, "full-screen", FromScreen},
    {Command::CompactTimer, "compact-timer", FromScreen},
    {Command::KeepOnTop, "keep-on-top", FromScreen},
    {Command::LeaveWindowMode, "leave-window-mode", FromScreen},
    {Command::OpenPresets, "open-presets", FromScreen},
    {Command::OpenProgramme, "open-programme", FromScreen},
    {Command::OpenSchedule, "open-schedule", FromScreen},
    {Command::ReloadSchedule, "reload-schedule", FromScreen},
    {Command::ExportLog, "export-log", FromScreen, When::Always, true},
    {Command::ContextMenu, "context-menu", FromScreen},
    {Command::ShowKeys, "show-keys", FromScreen},
    {Command::CloseKeys, "close-keys", FromScreen},
    {Command::RemoteView, "remote-view", FromScreen},
    {Command::OpenFleet, "open-fleet", FromScreen},
    {Command::Quit, "quit", FromScreen},
}};

constexpr const CommandRule& ruleOf(Command command) {
    return kCommandRules[static_cast<std::size_t>(command)];
}

// The command named `name` on the wire, if any.
constexpr std::optional<Command> commandNamed(std::string_view name) {
    for (const CommandRule& rule : kCommandRules) {
        if (rule.name == name) return rule.command;
    }
    return std::nullopt;
}

// Why `sender` may not send `command` in `state` now, or Refusal::None.
constexpr Refusal checkCommand(Command command, Sender sender, const CommandState& state) {
    const CommandRule& rule = ruleOf(command);
    if (sender == Sender::ViewLink && !(rule.senders & FromViewLink)) return Refusal::ViewOnly;
    if (!(rule.senders & (1u << static_cast<unsigned>(sender)))) return Refusal::NotFromSender;
    if (rule.needsCards && !state.cardsAvailable) return Refusal::NoCards;
    if (rule.needsProgramme && !state.programmeLoaded) return Refusal::NoProgramme;
    if (rule.when == When::Idle && state.running) return Refusal::NotWhileRunning;
    if (rule.when == When::Running && !state.running) return Refusal::NotWhileIdle;
    return Refusal::None;
}

}  // namespace tockwell::commands
