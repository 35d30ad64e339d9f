// SPDX-License-Identifier: MIT
#include "commands/command_dispatcher.h"

namespace tockwell::commands {

void CommandDispatcher::setHandler(Command command, Handler handler) {
    handlers_[static_cast<std::size_t>(command)] = std::move(handler);
}

CommandOutcome CommandDispatcher::dispatch(const CommandRequest& request, Sender sender) const {
    // With no probe set, the defaults apply: idle, no programme loaded, cards available, so
    // AddMinutes is refused as NotWhileIdle.
    const CommandState state = probe_ ? probe_() : CommandState{};
    if (const Refusal refused = checkCommand(request.command, sender, state);
        refused != Refusal::None) {
        return {refused};
    }
    const Handler& handler = handlers_[static_cast<std::size_t>(request.command)];
    // Calling an empty std::function throws std::bad_function_call, so a command without a handler
    // is answered here.
    if (!handler) return {Refusal::Unavailable};
    return {handler(request)};
}

}  // namespace tockwell::commands
