// SPDX-License-Identifier: MIT
#include "remote/live_message.h"

#include "remote/remote_command.h"

namespace tockwell::remote {

// Parses a page's message, then sorts the outcome: a forbidden or unknown command closes the
// connection, bad parameters or the app's refusal are answered, and the rest is dispatched.
LiveReply runLiveMessage(RemoteHome& home, Access access, CommandRateLimit& limit,
                         std::string_view message, CommandRateLimit::Time now) {
    using Kind = LiveReply::Kind;
    const commands::Sender sender = senderOf(access);
    const LinkCommand command = parseLiveMessage(sender, message);
    if (!command.request && command.error.status == 403) return {Kind::Close, "view only"};
    if (!command.request && command.error.status != 400) return {Kind::Close, "unknown command"};
    // Asked before bad parameters are answered, so malformed commands pass through the limit too,
    // while the closes above never reach it.
    if (!limit.allow(now)) return {Kind::Close, "too many commands"};
    const std::string_view name = message.substr(0, message.find('?'));
    if (!command.request) return {Kind::Refused, refusalMessage(name, command.error.reason)};
    const commands::CommandOutcome outcome = home.dispatch(*command.request, sender);
    if (!outcome.done()) return {Kind::Refused, refusalMessage(name, outcome.reason())};
    return {Kind::Done, {}};
}

}  // namespace tockwell::remote
