// SPDX-License-Identifier: MIT
#include "remote/api_endpoints.h"

#include "remote/remote_limits.h"

namespace tockwell::remote {

// Takes a request through its link's rate limit, the parser and, for a command, the dispatcher;
// the first of them to refuse ends it with an error body. A state read skips the dispatcher.
// Whatever gets through is answered with 200 and the state message.
ApiEndpoints::ApiEndpoints(RemoteHome& home, StateBody stateBody)
    : home_(home),
      stateBody_(std::move(stateBody)),
      viewLimit_(kCommandsPerSecond, std::chrono::seconds(1)),
      controlLimit_(kCommandsPerSecond, std::chrono::seconds(1)) {}

ApiAnswer ApiEndpoints::handle(Access access, std::string_view method, std::string_view endpoint,
                               std::string_view query, bool hasQuery, Clock::time_point now) {
    // A reference, because allow records the request in the limit, which must last from one
    // request to the next.
    CommandRateLimit& limit = access == Access::Control ? controlLimit_ : viewLimit_;
    if (!limit.allow(now)) {
        const ApiError error{429, "too many requests"};
        return {error.status, errorMessage(error)};
    }
    const ApiParse parsed = parseApiRequest(access, method, endpoint, query, hasQuery);
    if (parsed.command) {
        const commands::CommandOutcome outcome = home_.dispatch(*parsed.command, senderOf(access));
        if (!outcome.done()) {
            const ApiError error{httpStatus(outcome.refusal), std::string(outcome.reason())};
            return {error.status, errorMessage(error)};
        }
    } else if (!parsed.readState) {
        // Neither a command nor a state read: the parser's error says why.
        return {parsed.error.status, errorMessage(parsed.error)};
    }
    return {200, stateBody_()};
}

}  // namespace tockwell::remote
