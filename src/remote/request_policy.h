// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "remote/request_head.h"

namespace tockwell::remote {

// What a link lets its holder do.
enum class Access { View, Control };

// The decision of the gate on one complete request head.
enum class Verdict {
    NotFound,      // 404 and nothing else: any request that is not one of the two below
    ServePage,     // GET of a link: the page
    OpenLivePage,  // WebSocket upgrade on a link, from the page's own origin
    CallApi,       // GET or POST of an endpoint under a link, ".../api/NAME"
};

struct Decision {
    Verdict verdict = Verdict::NotFound;
    Access access = Access::View;
};

// The links' paths are "/view/TOKEN" and "/control/TOKEN"; the page opens its
// WebSocket on the same path. `hosts` are the "address:port" texts a request may
// name in its Host header: the addresses the server answers on, so a page of another
// site reached through a renamed DNS entry is refused too.
struct LinkSecrets {
    std::string viewToken;
    std::string controlToken;
    std::vector<std::string> hosts;
};

// What a request target names under one of our links, with its right token.
struct LinkTarget {
    Access access = Access::View;
    // The endpoint after "/api/" ("start", "card/wrap-up"); empty for the page.
    std::string_view endpoint;
    bool api = false;
    // The query after '?', still percent-encoded; empty for none.
    std::string_view query;
    bool hasQuery = false;
};
// The link "/view/TOKEN" or "/control/TOKEN", optionally followed by "/api/NAME"
// (NAME not empty) and a query; nothing for any other target.
std::optional<LinkTarget> parseLinkTarget(std::string_view target, const LinkSecrets& secrets);

// The page's queries: the view link with "?overlay" is the overlay for streams, with
// "?sign" the sign for the room's door.
inline constexpr std::string_view kOverlayQuery = "overlay";
inline constexpr std::string_view kSignQuery = "sign";
// The organisers' board for phones (the board app's server only), the view link's only.
inline constexpr std::string_view kBoardQuery = "board";

// Decides what to do with `head`. Both tokens are always compared, in constant time,
// so the answer's timing says nothing about which one nearly matched.
Decision decide(const RequestHead& head, const LinkSecrets& secrets);

// Which link's page `target` names with its right token, if any (constant time as
// above): the link alone, without endpoint or query.
std::optional<Access> linkAccess(std::string_view target, const LinkSecrets& secrets);

// Whether `address` (an Origin, "http://192.168.1.20:8731", or a Referer, a whole
// address) names the site a request with the Host header `host` was sent to: plain
// http, the same host and the same port (80 where none is written). "null", https and
// any other scheme are another site.
bool sameOrigin(std::string_view address, std::string_view host);

// The path of a link, e.g. "/control/TOKEN".
std::string linkPath(Access access, std::string_view token);

}  // namespace tockwell::remote
