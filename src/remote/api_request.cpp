// SPDX-License-Identifier: MIT
#include "remote/api_request.h"

#include <nlohmann/json.hpp>

namespace tockwell::remote {

// Sorts a request into a state read, a command or an error, and writes errors as JSON. The method
// is checked before the endpoint; `state` is settled here, and any other name goes to
// parseLinkCommand with the link's sender.
ApiParse parseApiRequest(Access access, std::string_view method, std::string_view endpoint,
                         std::string_view query, bool hasQuery) {
    if (method != "GET" && method != "POST") return {false, {}, {405, "GET or POST only"}};
    if (endpoint == "state") {
        if (method != "GET") return {false, {}, {405, "the state is read with GET"}};
        if (hasQuery) return {false, {}, {400, "the state takes no parameters"}};
        return {true, {}, {}};
    }
    LinkCommand parsed = parseLinkCommand(senderOf(access), endpoint, query, hasQuery);
    return {false, std::move(parsed.request), std::move(parsed.error)};
}

std::string errorMessage(const ApiError& error) {
    const nlohmann::ordered_json message = {
        {"type", "error"},
        {"status", error.status},
        {"error", error.reason},
    };
    // With `replace`, invalid UTF-8 in the reason becomes a replacement character; the default
    // handler would throw.
    return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tockwell::remote
