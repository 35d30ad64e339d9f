// SPDX-License-Identifier: MIT
// The rules table and the dispatcher, without a screen: who may send which command
// when, and what the dispatcher does with a request, a handler's answer and a command
// without a handler.
#include "commands/command_dispatcher.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "commands/command_rules.h"

namespace tockwell::commands {
namespace {

// Checks the command rules on their own first, through checkCommand and the lookups over
// kCommandRules, and then the dispatcher that applies them. The rule tests walk the table by index
// or through rows of command, sender, state and expected refusal. The dispatcher tests look at the
// outcome that comes back and at whether a handler ran. State reaches a dispatcher through a
// probe, so a test sets the state and the handler's answer before it calls dispatch. A refusal by
// the rules must leave the handlers untouched.
constexpr CommandState kIdle{};
// Fields left out keep the defaults of CommandState, so this state differs from kIdle in running
// alone: no programme, cards available.
constexpr CommandState kRunning{.running = true};
constexpr CommandState kIdleWithProgramme{.programmeLoaded = true};
constexpr CommandState kRunningWithProgramme{.running = true, .programmeLoaded = true};
constexpr CommandState kNoCards{.cardsAvailable = false};
// Five chosen states, not every mix of the flags: missing cards are paired only with an idle state
// without a programme.
constexpr CommandState kStates[] = {kIdle, kRunning, kIdleWithProgramme, kRunningWithProgramme,
                                    kNoCards};

// No range check: callers keep index below kCommandCount. The cast gives the right command only
// while the enum counts up from 0 without gaps.
Command commandAt(std::size_t index) {
    return static_cast<Command>(index);
}

// Code that goes from an index to a command, as commandAt does here, relies on row and enum value
// being the same number. With rows 3 and 4 swapped, both would fail here and be named by their
// row.
TEST(CommandRulesTest, TheTableFollowsTheEnumsOrder) {
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        SCOPED_TRACE(kCommandRules[i].name);
        EXPECT_EQ(kCommandRules[i].command, commandAt(i)) << "row " << i;
        // Addresses are compared, so ruleOf has to return a reference to the table's own row; an
        // equal copy would fail.
        EXPECT_EQ(&ruleOf(commandAt(i)), &kCommandRules[i]);
    }
}

TEST(CommandRulesTest, EveryWireNameIsUniqueAndNamesItsCommand) {
    std::set<std::string_view> names;
    for (const CommandRule& rule : kCommandRules) {
        SCOPED_TRACE(rule.name);
        EXPECT_FALSE(rule.name.empty());
        EXPECT_TRUE(names.insert(rule.name).second) << "a second row of this name";
        EXPECT_EQ(commandNamed(rule.name), rule.command);
    }
}

TEST(CommandRulesTest, NamesOfNoCommand) {
    // Near misses of a name, which the lookup must not accept: it may not ignore case, trim a
    // trailing blank or newline, or drop a slash at either end.
    for (const std::string_view name : {"", "Toggle", "toggle ", "card/", "/card", "add-minutes",
                                        "state", "card/clear/", "quit\n"}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(commandNamed(name), std::nullopt);
    }
}

TEST(CommandRulesTest, AViewLinkCommandsNothingInAnyState) {
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        SCOPED_TRACE(kCommandRules[i].name);
        for (const CommandState& state : kStates) {
            // From another sender some of these pairs would give a different refusal, such as
            // NoCards for ShowCard in kNoCards. ViewOnly is expected all the same, so this sender
            // is turned away whatever the state.
            EXPECT_EQ(checkCommand(commandAt(i), Sender::ViewLink, state), Refusal::ViewOnly);
        }
    }
}

TEST(CommandRulesTest, TheScreenMaySendEveryCommand) {
    // In a state where every condition holds, nothing the screen sends is refused for
    // its sender: the keys, buttons and menu reach every command.
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        SCOPED_TRACE(kCommandRules[i].name);
        const CommandRule& rule = kCommandRules[i];
        // Starts with a programme and cards present, so that only running is left to settle for
        // each rule.
        CommandState state = kIdleWithProgramme;
        // A rule for When::Running, such as that of AddMinutes, gets a running state; the others
        // get an idle one, which also suits commands refused during a run, such as ChoosePreset.
        state.running = rule.when == When::Running;
        EXPECT_EQ(checkCommand(rule.command, Sender::Screen, state), Refusal::None);
    }
}

// Many rows stand on both sides of a limit, for example AddMinutes while idle (NotWhileIdle) and
// during a run (None). None says only that the rules let the command through: Start during a run
// gets it although nothing changes.
TEST(CommandRulesTest, WhoMaySendWhatWhen) {
    const struct {
        const char* what;
        Command command;
        // FleetLink may show and clear cards but not start, stop or add minutes. FleetControlLink
        // may also start and add minutes, yet StartStop, Bell, Quit, AcknowledgeCard and OpenFleet
        // stay refused to it.
        Sender sender;
        CommandState state;
        // One refusal is reported even where several conditions play a part: PreviousTalk in
        // kRunning has no programme and comes during a run, and the answer must be NoProgramme.
        Refusal expected;
    } cases[] = {
        {"start/stop from the screen while idle", Command::StartStop, Sender::Screen, kIdle,
         Refusal::None},
        {"start/stop from a control link during a run", Command::StartStop, Sender::ControlLink,
         kRunning, Refusal::None},
        {"start from a control link during a run (changes nothing, no refusal)", Command::Start,
         Sender::ControlLink, kRunning, Refusal::None},
        {"stop from a control link while idle", Command::Stop, Sender::ControlLink, kIdle,
         Refusal::None},
        {"bell from a control link", Command::Bell, Sender::ControlLink, kRunning, Refusal::None},
        {"minutes while idle", Command::AddMinutes, Sender::Screen, kIdle, Refusal::NotWhileIdle},
        {"minutes during a run", Command::AddMinutes, Sender::Screen, kRunning, Refusal::None},
        {"minutes from a control link while idle", Command::AddMinutes, Sender::ControlLink, kIdle,
         Refusal::NotWhileIdle},
        {"minutes from a control link during a run", Command::AddMinutes, Sender::ControlLink,
         kRunning, Refusal::None},
        {"preset while idle", Command::ChoosePreset, Sender::Screen, kIdle, Refusal::None},
        {"preset during a run", Command::ChoosePreset, Sender::Screen, kRunning,
         Refusal::NotWhileRunning},
        {"preset from a control link", Command::ChoosePreset, Sender::ControlLink, kIdle,
         Refusal::NotFromSender},
        {"next talk without a programme", Command::NextTalk, Sender::ControlLink, kIdle,
         Refusal::NoProgramme},
        {"next talk during a run", Command::NextTalk, Sender::ControlLink, kRunningWithProgramme,
         Refusal::NotWhileRunning},
        {"next talk while idle", Command::NextTalk, Sender::ControlLink, kIdleWithProgramme,
         Refusal::None},
        {"previous talk without a programme, during a run", Command::PreviousTalk, Sender::Screen,
         kRunning, Refusal::NoProgramme},
        {"previous talk while idle", Command::PreviousTalk, Sender::Screen, kIdleWithProgramme,
         Refusal::None},
        {"card without a cue board", Command::ShowCard, Sender::ControlLink, kNoCards,
         Refusal::NoCards},
        {"card", Command::ShowCard, Sender::ControlLink, kRunning, Refusal::None},
        {"clear the card without a cue board", Command::ClearCard, Sender::ControlLink, kNoCards,
         Refusal::NoCards},
        {"the card seen, from the screen", Command::AcknowledgeCard, Sender::Screen, kIdle,
         Refusal::None},
        {"the card seen, from a control link", Command::AcknowledgeCard, Sender::ControlLink, kIdle,
         Refusal::NotFromSender},
        {"the card seen without a cue board", Command::AcknowledgeCard, Sender::Screen, kNoCards,
         Refusal::NoCards},
        {"full screen from a control link", Command::FullScreen, Sender::ControlLink, kIdle,
         Refusal::NotFromSender},
        {"quit from a control link", Command::Quit, Sender::ControlLink, kIdle,
         Refusal::NotFromSender},
        {"the remote view from a control link", Command::RemoteView, Sender::ControlLink, kIdle,
         Refusal::NotFromSender},
        {"the programme's panel without a programme", Command::OpenProgramme, Sender::Screen,
         kRunning, Refusal::None},
        {"the session log without a programme", Command::ExportLog, Sender::Screen, kIdle,
         Refusal::NoProgramme},
        {"the session log during a run", Command::ExportLog, Sender::Screen, kRunningWithProgramme,
         Refusal::None},
        {"the view link, even for start/stop", Command::StartStop, Sender::ViewLink, kIdle,
         Refusal::ViewOnly},
        {"a card from the fleet's board", Command::ShowCard, Sender::FleetLink, kRunning,
         Refusal::None},
        {"the card cleared from the fleet's board", Command::ClearCard, Sender::FleetLink, kIdle,
         Refusal::None},
        {"start from a board the room gives no control", Command::Start, Sender::FleetLink, kIdle,
         Refusal::NotFromSender},
        {"stop from a board the room gives no control", Command::Stop, Sender::FleetLink,
         kRunning, Refusal::NotFromSender},
        {"minutes from a board the room gives no control", Command::AddMinutes,
         Sender::FleetLink, kRunning, Refusal::NotFromSender},
        {"start from a board with control", Command::Start, Sender::FleetControlLink, kIdle,
         Refusal::None},
        {"minutes from a board with control, while idle", Command::AddMinutes,
         Sender::FleetControlLink, kIdle, Refusal::NotWhileIdle},
        {"a card from a board with control", Command::ShowCard, Sender::FleetControlLink,
         kRunning, Refusal::None},
        {"the card seen, from the board", Command::AcknowledgeCard, Sender::FleetControlLink,
         kIdle, Refusal::NotFromSender},
        {"start/stop from the board (it sends start or stop)", Command::StartStop,
         Sender::FleetControlLink, kIdle, Refusal::NotFromSender},
        {"the bell from the board", Command::Bell, Sender::FleetControlLink, kIdle,
         Refusal::NotFromSender},
        {"quit from the board", Command::Quit, Sender::FleetControlLink, kIdle,
         Refusal::NotFromSender},
        {"the fleet's panel from a control link", Command::OpenFleet, Sender::ControlLink, kIdle,
         Refusal::NotFromSender},
        {"the fleet's panel from the board", Command::OpenFleet, Sender::FleetControlLink,
         kRunning, Refusal::NotFromSender},
        {"the fleet's panel from the screen, during a run", Command::OpenFleet, Sender::Screen,
         kRunning, Refusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(checkCommand(c.command, c.sender, c.state), c.expected);
    }
}

TEST(CommandRulesTest, EveryRefusalHasATextOfItsOwn) {
    // Written out by hand: a refusal added to the enum is tested only once it is added here too.
    const Refusal refusals[] = {Refusal::None,          Refusal::ViewOnly,
                                Refusal::NotFromSender, Refusal::NotWhileRunning,
                                Refusal::NotWhileIdle,  Refusal::NoProgramme,
                                Refusal::NoCards,       Refusal::NothingChanged,
                                Refusal::Unavailable};
    // Keeps views across calls, so refusalText has to return text that outlives the call.
    std::set<std::string_view> texts;
    for (const Refusal refusal : refusals) {
        SCOPED_TRACE(static_cast<int>(refusal));
        EXPECT_FALSE(refusalText(refusal).empty());
        EXPECT_TRUE(texts.insert(refusalText(refusal)).second);
        // Only None counts as done; NothingChanged and Unavailable, which a handler may answer,
        // count as not done just like a refusal by the rules.
        EXPECT_EQ(CommandOutcome{refusal}.done(), refusal == Refusal::None);
        EXPECT_EQ(CommandOutcome{refusal}.reason(), refusalText(refusal));
    }
}

// A dispatcher whose handlers record every request they get and answer `answer`.
struct RecordingDispatcher {
    // Gives every command a handler, so a request that is not recorded was stopped before its
    // handler and not for want of one. The lambdas hold this, so a recorder must not be copied or
    // moved once built: the new dispatcher would still use the old object.
    RecordingDispatcher() {
        // Reads the field at the time of the call, so a test can change state between two
        // requests.
        dispatcher.setStateProbe([this] { return state; });
        for (std::size_t i = 0; i < kCommandCount; ++i) {
            dispatcher.setHandler(commandAt(i), [this](const CommandRequest& request) {
                handled.push_back(request);
                return answer;
            });
        }
    }
    CommandDispatcher dispatcher;
    CommandState state;
    Refusal answer = Refusal::None;
    std::vector<CommandRequest> handled;
};

TEST(CommandDispatcherTest, WhatComesOfARequest) {
    const struct {
        const char* what;
        CommandRequest request;
        Sender sender;
        CommandState state;
        // None in the rows where the rules refuse, so a handler called by mistake would turn the
        // outcome into None and show up against expected.
        Refusal handlerAnswer;
        Refusal expected;
        bool handled;
    } cases[] = {
        {"done",
         {.command = Command::Bell},
         Sender::Screen,
         kIdle,
         Refusal::None,
         Refusal::None,
         true},
        {"the handler found nothing to do",
         {.command = Command::AddMinutes, .minutes = -5},
         Sender::ControlLink,
         kRunning,
         Refusal::NothingChanged,
         Refusal::NothingChanged,
         true},
        {"the handler's own refusal",
         {.command = Command::OpenPresets},
         Sender::Screen,
         kIdle,
         Refusal::Unavailable,
         Refusal::Unavailable,
         true},
        {"a view link never reaches the handler",
         {.command = Command::Start},
         Sender::ViewLink,
         kIdle,
         Refusal::None,
         Refusal::ViewOnly,
         false},
        {"refused by the rules: the handler is not called",
         {.command = Command::ChoosePreset, .number = 2},
         Sender::Screen,
         kRunning,
         Refusal::None,
         Refusal::NotWhileRunning,
         false},
        {"minutes while idle",
         {.command = Command::AddMinutes, .minutes = 1},
         Sender::Screen,
         kIdle,
         Refusal::None,
         Refusal::NotWhileIdle,
         false},
        {"no programme",
         {.command = Command::NextTalk},
         Sender::ControlLink,
         kIdle,
         Refusal::None,
         Refusal::NoProgramme,
         false},
        {"no cards",
         {.command = Command::ShowCard, .text = "Wrap up"},
         Sender::ControlLink,
         kNoCards,
         Refusal::None,
         Refusal::NoCards,
         false},
        {"a card with its text",
         {.command = Command::ShowCard, .text = "Five minutes"},
         Sender::ControlLink,
         kIdle,
         Refusal::None,
         Refusal::None,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder for each row, so the count of handled requests starts at zero.
        RecordingDispatcher recording;
        recording.state = c.state;
        recording.answer = c.handlerAnswer;
        const CommandOutcome outcome = recording.dispatcher.dispatch(c.request, c.sender);
        EXPECT_EQ(outcome.refusal, c.expected);
        if (c.handled) {
            // ASSERT, not EXPECT: the next line reads element 0, which must exist. A failure ends
            // the whole test, and the rows after it are not run.
            ASSERT_EQ(recording.handled.size(), 1u);
            EXPECT_EQ(recording.handled[0], c.request) << "the request reaches its handler whole";
        } else {
            EXPECT_TRUE(recording.handled.empty());
        }
    }
}

// No probe is set and only Bell has a handler. The rules come before the missing handler:
// AddMinutes answers NotWhileIdle, not Unavailable, though it has no handler either.
TEST(CommandDispatcherTest, ACommandWithoutAHandlerIsUnavailable) {
    CommandDispatcher dispatcher;
    int bells = 0;
    dispatcher.setHandler(Command::Bell, [&bells](const CommandRequest&) {
        ++bells;
        return Refusal::None;
    });
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const Command command = commandAt(i);
        SCOPED_TRACE(kCommandRules[i].name);
        // Without a probe: idle, no programme, cards available; minutes need a run.
        const Refusal expected = command == Command::Bell                ? Refusal::None
                                 : ruleOf(command).when == When::Running ? Refusal::NotWhileIdle
                                 : ruleOf(command).needsProgramme        ? Refusal::NoProgramme
                                                                         : Refusal::Unavailable;
        // Sent as Screen, the sender that may send every command, so NotFromSender cannot hide the
        // result under test.
        EXPECT_EQ(dispatcher.dispatch({.command = command}, Sender::Screen).refusal, expected);
    }
    // Bell is sent once in the loop; a higher count would mean another command had reached its
    // handler.
    EXPECT_EQ(bells, 1);
}

TEST(CommandDispatcherTest, TheStateIsReadAtEachRequest) {
    RecordingDispatcher recording;
    const CommandRequest minute{.command = Command::AddMinutes, .minutes = 1};
    EXPECT_EQ(recording.dispatcher.dispatch(minute, Sender::Screen).refusal, Refusal::NotWhileIdle);
    // Changed without telling the dispatcher: one that took the state when the probe was set, or
    // kept it from the first request, would still refuse the next line.
    recording.state.running = true;
    EXPECT_TRUE(recording.dispatcher.dispatch(minute, Sender::Screen).done());
    recording.state.running = false;
    EXPECT_EQ(recording.dispatcher.dispatch(minute, Sender::Screen).refusal, Refusal::NotWhileIdle);
    EXPECT_EQ(recording.handled.size(), 1u);
}

TEST(CommandDispatcherTest, ASecondHandlerReplacesTheFirst) {
    // The wiring runs again when a target comes later (a programme): the command then
    // has one handler, the new one.
    CommandDispatcher dispatcher;
    // Records which handler ran: {1, 2} would mean both were kept, {1} that the second was
    // ignored.
    std::vector<int> calls;
    dispatcher.setHandler(Command::Quit, [&calls](const CommandRequest&) {
        calls.push_back(1);
        return Refusal::None;
    });
    dispatcher.setHandler(Command::Quit, [&calls](const CommandRequest&) {
        calls.push_back(2);
        return Refusal::None;
    });
    EXPECT_TRUE(dispatcher.dispatch({.command = Command::Quit}, Sender::Screen).done());
    // With braces this is one element of value 2, not two zeros.
    EXPECT_EQ(calls, std::vector<int>{2});
}

}  // namespace
}  // namespace tockwell::commands
