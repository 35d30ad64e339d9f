// SPDX-License-Identifier: MIT
#include "remote/request_policy.h"

#include <algorithm>

#include "remote/access_token.h"

namespace tockwell::remote {
namespace {

constexpr std::string_view kViewPrefix = "/view/";
constexpr std::string_view kControlPrefix = "/control/";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// Whether a comma-separated header value lists `word` (case-insensitive).
bool listsWord(std::string_view value, std::string_view word) {
    while (!value.empty()) {
        const std::size_t comma = value.find(',');
        std::string_view item = value.substr(0, comma);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        if (equalsIgnoringCase(item, word)) return true;
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    return false;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// "host:port" with the port written out: HTTP's default (80) where none is given.
std::string withPort(std::string_view authority) {
    const std::size_t colon = authority.rfind(':');
    const std::size_t bracket = authority.rfind(']');
    const bool hasPort =
        colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket);
    return lowerCase(authority) + (hasPort ? "" : ":80");
}

}  // namespace

bool sameOrigin(std::string_view address, std::string_view host) {
    constexpr std::string_view kScheme = "http://";
    if (address.size() < kScheme.size() ||
        lowerCase(address.substr(0, kScheme.size())) != kScheme) {
        return false;  // "null", https, another scheme: not our page
    }
    address.remove_prefix(kScheme.size());
    const std::string_view authority = address.substr(0, address.find_first_of("/?#"));
    // User names have no place in an origin, and would hide the host behind them.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    return !host.empty() && withPort(authority) == withPort(host);
}

std::optional<LinkTarget> parseLinkTarget(std::string_view target, const LinkSecrets& secrets) {
    LinkTarget link;
    std::string_view path = target;
    if (const std::size_t mark = target.find('?'); mark != std::string_view::npos) {
        path = target.substr(0, mark);
        link.query = target.substr(mark + 1);
        link.hasQuery = true;
    }
    std::optional<Access> named;
    if (path.starts_with(kViewPrefix)) {
        path.remove_prefix(kViewPrefix.size());
        named = Access::View;
    } else if (path.starts_with(kControlPrefix)) {
        path.remove_prefix(kControlPrefix.size());
        named = Access::Control;
    }
    const std::size_t slash = path.find('/');
    const std::string_view candidate = path.substr(0, slash);
    // Both comparisons run whatever the prefix was.
    const bool viewMatches = tokenMatches(secrets.viewToken, candidate);
    const bool controlMatches = tokenMatches(secrets.controlToken, candidate);
    if (named == Access::View && viewMatches) {
        link.access = Access::View;
    } else if (named == Access::Control && controlMatches) {
        link.access = Access::Control;
    } else {
        return std::nullopt;
    }
    if (slash != std::string_view::npos) {
        constexpr std::string_view kApi = "/api/";
        const std::string_view rest = path.substr(slash);
        if (!rest.starts_with(kApi) || rest.size() == kApi.size()) return std::nullopt;
        link.endpoint = rest.substr(kApi.size());
        link.api = true;
    }
    return link;
}

std::optional<Access> linkAccess(std::string_view target, const LinkSecrets& secrets) {
    const std::optional<LinkTarget> link = parseLinkTarget(target, secrets);
    if (!link || link->api || link->hasQuery) return std::nullopt;
    return link->access;
}

Decision decide(const RequestHead& head, const LinkSecrets& secrets) {
    const Decision notFound{};
    const std::optional<std::string_view> host = head.header("host");
    if (!host ||
        std::find(secrets.hosts.begin(), secrets.hosts.end(), *host) == secrets.hosts.end()) {
        return notFound;
    }
    // The page is fetched and opened, and the endpoints called, without a body;
    // anything with one is not ours.
    if (head.header("content-length").value_or("0") != "0" || head.header("transfer-encoding")) {
        return notFound;
    }
    const std::optional<LinkTarget> link = parseLinkTarget(head.target, secrets);
    if (!link) return notFound;
    const std::optional<std::string_view> upgrade = head.header("upgrade");
    if (link->api) {
        // Control surfaces send POST, or GET where that is all they can send; what each
        // endpoint allows is decided with its rules (api_request.h).
        if ((head.method != "GET" && head.method != "POST") || upgrade) return notFound;
        // A browser names the page a request comes from: in Origin (always on a POST,
        // and on a cross-site fetch), else in Referer. Another site's page that knows
        // the link (an <img>, a form) is refused; control surfaces send neither.
        if (const auto origin = head.header("origin")) {
            if (!sameOrigin(*origin, *host)) return notFound;
        } else if (const auto referer = head.header("referer")) {
            if (!sameOrigin(*referer, *host)) return notFound;
        }
        return {Verdict::CallApi, link->access};
    }
    if (head.method != "GET") return notFound;
    if (!upgrade) {
        if (link->hasQuery) {
            const bool overlay = link->query == kOverlayQuery;
            // The sign hangs where anyone passes: it is the view link's only, so the
            // control link's token is never left on a hallway screen.
            const bool sign = link->query == kSignQuery && link->access == Access::View;
            // The board's page shows every room: for organisers' phones, read-only.
            const bool board = link->query == kBoardQuery && link->access == Access::View;
            if (!overlay && !sign && !board) return notFound;
        }
        return {Verdict::ServePage, link->access};
    }
    if (link->hasQuery) return notFound;
    if (!equalsIgnoringCase(*upgrade, "websocket") ||
        !listsWord(head.header("connection").value_or(""), "upgrade")) {
        return notFound;
    }
    // Browsers always send the origin of the page that opens a WebSocket; only our
    // own page, served from this very host, may open one.
    const std::optional<std::string_view> origin = head.header("origin");
    if (!origin || !sameOrigin(*origin, *host)) return notFound;
    return {Verdict::OpenLivePage, link->access};
}

std::string linkPath(Access access, std::string_view token) {
    return std::string(access == Access::View ? kViewPrefix : kControlPrefix) + std::string(token);
}

}  // namespace tockwell::remote
