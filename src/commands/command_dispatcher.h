// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>

#include "commands/command.h"
#include "commands/command_rules.h"

namespace tockwell::commands {

// The one way in for every command. Each way a request arrives (keys, screen buttons
// and menus, the remote view's API and live page) calls dispatch; the dispatcher checks
// the request against kCommandRules for its sender and the app's state now, and runs
// the command's handler. The app sets one handler per command when it wires its
// objects. Runs on the UI thread.
class CommandDispatcher {
public:
    // A handler does the command; it answers Refusal::None when done, or why not
    // (NothingChanged when there was nothing to do).
    using Handler = std::function<Refusal(const CommandRequest&)>;
    // The app's state now, as the rules need it.
    using StateProbe = std::function<CommandState()>;

    void setStateProbe(StateProbe probe) { probe_ = std::move(probe); }
    void setHandler(Command command, Handler handler);

    CommandOutcome dispatch(const CommandRequest& request, Sender sender) const;

private:
    StateProbe probe_;
    std::array<Handler, kCommandCount> handlers_;
};

}  // namespace tockwell::commands
