// SPDX-License-Identifier: MIT
#include "remote/api_endpoints.h"

#include "remote/remote_limits.h"

namespace tockwell::remote {

ApiEndpoints::ApiEndpoints(RemoteHome& home, StateBody stateBody)
    : home_(home),
      stateBody_(std::move(stateBody)),
      viewLimit_(kCommandsPerSecond, std::chrono::seconds(1)),
      controlLimit_(kCommandsPerSecond, std::chrono::seconds(1)) {}

ApiAnswer ApiEndpoints::handle(Access access, std::string_view method, std::string_view endpoint,
                               std::string_view query, bool hasQuery, Clock::time_point now) {
    CommandRateLimit& limit = access == Access::Control ? controlLimit_ : viewLimit_;
    if (!limit.allow(now)) {
        const ApiError error{429, "too many requests"};
        return {error.status, errorMessage(error)};
    }
    const ApiParse parsed = parseApiRequest(access, method, endpoint, query, hasQuery);
    if (!parsed.command) return {parsed.error.status, errorMessage(parsed.error)};
    if (const std::optional<ApiError> refused = run(*parsed.command)) {
        return {refused->status, errorMessage(*refused)};
    }
    return {200, stateBody_()};
}

std::optional<ApiError> ApiEndpoints::run(const ApiCommand& command) {
    switch (command.action) {
        case ApiAction::State:
            return std::nullopt;
        case ApiAction::Start:
            // Start and stop say what the chair wants, so a second press changes nothing.
            if (!home_.snapshot().running) home_.pressStartStop();
            return std::nullopt;
        case ApiAction::Stop:
            if (home_.snapshot().running) home_.pressStartStop();
            return std::nullopt;
        case ApiAction::Toggle:
            home_.pressStartStop();
            return std::nullopt;
        case ApiAction::Bell:
            home_.pressBell();
            return std::nullopt;
        case ApiAction::OvertimeFlash:
            home_.pressOvertimeFlash();
            return std::nullopt;
        case ApiAction::ColorBlindSafe:
            home_.pressColorBlindSafe();
            return std::nullopt;
        case ApiAction::Card:
            if (!home_.showCard(command.cardText)) return ApiError{409, "cards are not available"};
            return std::nullopt;
        case ApiAction::ClearCard:
            home_.clearCard();
            return std::nullopt;
        case ApiAction::AddMinutes:
            if (!home_.addMinutes(command.minutes)) {
                return ApiError{409, "no run under way, or no time left to take"};
            }
            return std::nullopt;
        case ApiAction::Next:
        case ApiAction::Previous:
            if (!home_.stepProgramme(command.action == ApiAction::Next ? 1 : -1)) {
                return ApiError{409, "no programme loaded, a run under way, or no talk that way"};
            }
            return std::nullopt;
    }
    return ApiError{404, "no such endpoint"};
}

}  // namespace tockwell::remote
