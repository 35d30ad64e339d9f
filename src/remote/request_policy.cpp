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

}  // namespace

std::optional<Access> linkAccess(std::string_view target, const LinkSecrets& secrets) {
    std::string_view candidate;
    std::optional<Access> named;
    if (target.starts_with(kViewPrefix)) {
        candidate = target.substr(kViewPrefix.size());
        named = Access::View;
    } else if (target.starts_with(kControlPrefix)) {
        candidate = target.substr(kControlPrefix.size());
        named = Access::Control;
    }
    // Both comparisons run whatever the prefix was.
    const bool viewMatches = tokenMatches(secrets.viewToken, candidate);
    const bool controlMatches = tokenMatches(secrets.controlToken, candidate);
    if (named == Access::View && viewMatches) return Access::View;
    if (named == Access::Control && controlMatches) return Access::Control;
    return std::nullopt;
}

Decision decide(const RequestHead& head, const LinkSecrets& secrets) {
    const Decision notFound{};
    const std::optional<std::string_view> host = head.header("host");
    if (!host ||
        std::find(secrets.hosts.begin(), secrets.hosts.end(), *host) == secrets.hosts.end()) {
        return notFound;
    }
    // The page is fetched and opened without a body; anything with one is not ours.
    if (head.header("content-length").value_or("0") != "0" || head.header("transfer-encoding")) {
        return notFound;
    }
    if (head.method != "GET") return notFound;
    const std::optional<Access> access = linkAccess(head.target, secrets);
    if (!access) return notFound;

    const std::optional<std::string_view> upgrade = head.header("upgrade");
    if (!upgrade) return {Verdict::ServePage, *access};
    if (!equalsIgnoringCase(*upgrade, "websocket") ||
        !listsWord(head.header("connection").value_or(""), "upgrade")) {
        return notFound;
    }
    // Browsers always send the origin of the page that opens a WebSocket; only our
    // own page, served from this very host, may open one.
    const std::string ownOrigin = "http://" + std::string(*host);
    if (head.header("origin") != std::optional<std::string_view>(ownOrigin)) return notFound;
    return {Verdict::OpenLivePage, *access};
}

std::string linkPath(Access access, std::string_view token) {
    return std::string(access == Access::View ? kViewPrefix : kControlPrefix) + std::string(token);
}

}  // namespace tockwell::remote
