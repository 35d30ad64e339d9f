// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "remote/command_rate_limit.h"
#include "remote/remote_home.h"
#include "remote/request_policy.h"

namespace tockwell::remote {

// What came of a live page's message.
struct LiveReply {
    enum class Kind {
        Done,     // the command went to the app and was done; its state update follows
        Refused,  // `text` is the refusal message (remote_command.h) for the page
        Close,    // the connection closes; `text` is the close reason
    };
    Kind kind = Kind::Done;
    std::string text;
    friend bool operator==(const LiveReply&, const LiveReply&) = default;
};

// Runs one WebSocket text message of a live page on a link with `access` against the
// app, with the page's own rate limit. What no page of ours sends closes the
// connection: a command on the view link ("view only"), a message that names no
// command ("unknown command"), more than the limit allows ("too many commands"). A
// command with bad parameters (a custom card's text), or one the app refuses now, is
// answered with the reason. Called on the UI thread, like everything of RemoteHome.
LiveReply runLiveMessage(RemoteHome& home, Access access, CommandRateLimit& limit,
                         std::string_view message, CommandRateLimit::Time now);

}  // namespace tockwell::remote
