// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "remote/api_request.h"
#include "remote/command_rate_limit.h"
#include "remote/remote_home.h"

namespace tockwell::remote {

struct ApiAnswer {
    int status = 200;
    std::string body;  // JSON
};

// Runs the endpoints of api_request.h against the app: each command goes to the app's
// dispatcher with the link's sender, and a refusal answers with httpStatus and the
// refusal's text (remote_command.h). Each link has its own rate
// limit (kCommandsPerSecond requests a second, counted whether they are good or not),
// so a flood from the view link cannot hold back the chair's commands; a request over
// it gets 429 and does nothing. Called on the UI thread, like everything of RemoteHome.
class ApiEndpoints {
public:
    using Clock = std::chrono::steady_clock;
    // The state message as the live pages get it now, after any command has run.
    using StateBody = std::function<std::string()>;

    ApiEndpoints(RemoteHome& home, StateBody stateBody);

    ApiAnswer handle(Access access, std::string_view method, std::string_view endpoint,
                     std::string_view query, bool hasQuery, Clock::time_point now);

private:
    RemoteHome& home_;
    StateBody stateBody_;
    CommandRateLimit viewLimit_;
    CommandRateLimit controlLimit_;
};

}  // namespace tockwell::remote
