// SPDX-License-Identifier: MIT
#include "remote/request_policy.h"

#include <string>

#include <gtest/gtest.h>

namespace tockwell::remote {
namespace {

// Checks the decision made on a parsed request: serve a page, call an endpoint, open a live page
// over a WebSocket, or answer NotFound. Each table row is turned into a RequestHead and passed to
// decide together with the same two tokens and accepted hosts, and the verdict is compared, along
// with the access where the request is let through. The comparison of origins and the building of
// link paths are also tested directly. No state passes from one case to the next, so rows can be
// added or moved freely.
const std::string kView = "VVVVVVVVVVVVVVVVVVVVVV";
// It has to differ from the view token, or the rows that put one link's token on the other link's
// path would prove nothing.
const std::string kControl = "CCCCCCCCCCCCCCCCCCCCCC";
// This is both an accepted host and the source of the page's own origin, so the Host and Origin
// headers in the rows agree unless a row changes one on purpose.
const std::string kHost = "192.168.1.20:8731";

LinkSecrets secrets() {
    // The order is view token, control token, accepted hosts. The hosts include the port, which is
    // why a row with the same address and port 80 is refused.
    return {kView, kControl, {kHost, "127.0.0.1:8731"}};
}

// What a table row has to say about a request. The HTTP version is left out because headOf fills
// it in.
struct Request {
    std::string method = "GET";
    std::string target;
    // Names must be written in lower case here, since these requests skip parseRequestHead, which
    // is what lowers them for a real one.
    std::vector<std::pair<std::string, std::string>> headers;
};

RequestHead headOf(const Request& request) {
    // The fields go in by position: method, target, version, headers.
    RequestHead head{request.method, request.target, "HTTP/1.1", request.headers};
    return head;
}

// Headers of a browser's WebSocket request to an accepted host. The origin is the one part that
// the rows vary.
std::vector<std::pair<std::string, std::string>> upgradeHeaders(std::string origin) {
    std::vector<std::pair<std::string, std::string>> headers = {
        {"host", kHost},
        {"connection", "Upgrade"},
        {"upgrade", "websocket"},
        {"sec-websocket-version", "13"},
        {"sec-websocket-key", "dGhlIHNhbXBsZSBub25jZQ=="},
    };
    // An empty origin leaves the header out altogether, which is how the row for a live page
    // without an origin gets its request; it does not send an empty value.
    if (!origin.empty()) headers.emplace_back("origin", origin);
    return headers;
}

// The rows tell apart what each kind of request has to prove. Pages need the right token and host,
// but no origin, so a link followed from another site still opens. Endpoints refuse a foreign
// Origin or Referer but accept a request with neither. A live page must carry our origin, and is
// refused without one. The queries overlay, sign and board pick a page on the view link only where
// a row says so, and then only as the exact word: "?sign" is served and "?sign=1" is not.
TEST(RequestPolicy, DecidesEveryKindOfRequest) {
    // The plain headers of a request that names no origin. Rows about Host, Origin, Referer or a
    // body write their own list instead.
    const std::vector<std::pair<std::string, std::string>> page = {{"host", kHost}};
    const std::string ownOrigin = "http://" + kHost;
    // A body is refused by its headers alone: a content-length of 2 or 4 or a chunked
    // transfer-encoding gives NotFound, while a content-length of 0 counts as no body. Where both
    // Origin and Referer are sent, Origin decides, so a good Referer does not make up for a
    // foreign Origin.
    const struct {
        const char* what;
        Request request;
        // NotFound stands for every refusal in the table, whether the token, host, method, body or
        // origin was wrong, so the answer does not tell which one it was.
        Verdict verdict;
        // The link the request came in by. Rows that expect NotFound leave it as {}, which is only
        // a filler.
        Access access;
    } cases[] = {
        {"the view page", {"GET", "/view/" + kView, page}, Verdict::ServePage, Access::View},
        {"the control page",
         {"GET", "/control/" + kControl, page},
         Verdict::ServePage,
         Access::Control},
        {"the view page on loopback",
         {"GET", "/view/" + kView, {{"host", "127.0.0.1:8731"}}},
         Verdict::ServePage,
         Access::View},
        {"a wrong token", {"GET", "/control/" + std::string(22, 'X'), page}, Verdict::NotFound, {}},
        {"no token", {"GET", "/control/", page}, Verdict::NotFound, {}},
        {"no path", {"GET", "/", page}, Verdict::NotFound, {}},
        {"the view token on the control path",
         {"GET", "/control/" + kView, page},
         Verdict::NotFound,
         {}},
        {"the control token on the view path",
         {"GET", "/view/" + kControl, page},
         Verdict::NotFound,
         {}},
        {"the token with more after it",
         {"GET", "/view/" + kView + "/x", page},
         Verdict::NotFound,
         {}},
        {"the token with a query", {"GET", "/view/" + kView + "?a=1", page}, Verdict::NotFound, {}},
        {"the token in a query", {"GET", "/view?token=" + kView, page}, Verdict::NotFound, {}},
        {"the overlay",
         {"GET", "/view/" + kView + "?overlay", page},
         Verdict::ServePage,
         Access::View},
        {"the overlay with more",
         {"GET", "/view/" + kView + "?overlay=1", page},
         Verdict::NotFound,
         {}},
        {"the sign", {"GET", "/view/" + kView + "?sign", page}, Verdict::ServePage, Access::View},
        {"the sign on the control link",
         {"GET", "/control/" + kControl + "?sign", page},
         Verdict::NotFound,
         {}},
        {"the sign with more", {"GET", "/view/" + kView + "?sign=1", page}, Verdict::NotFound, {}},
        {"a live page of the sign",
         {"GET", "/view/" + kView + "?sign", upgradeHeaders(ownOrigin)},
         Verdict::NotFound,
         {}},
        {"the board", {"GET", "/view/" + kView + "?board", page}, Verdict::ServePage, Access::View},
        {"the board on the control link",
         {"GET", "/control/" + kControl + "?board", page},
         Verdict::NotFound,
         {}},
        {"the board with a wrong token",
         {"GET", "/view/" + kControl + "?board", page},
         Verdict::NotFound,
         {}},
        {"the board with more",
         {"GET", "/view/" + kView + "?board=1", page},
         Verdict::NotFound,
         {}},
        {"a live page of the board",
         {"GET", "/view/" + kView + "?board", upgradeHeaders(ownOrigin)},
         Verdict::NotFound,
         {}},
        {"a live page with a query",
         {"GET", "/view/" + kView + "?overlay", upgradeHeaders(ownOrigin)},
         Verdict::NotFound,
         {}},
        {"an endpoint by POST",
         {"POST", "/control/" + kControl + "/api/start", page},
         Verdict::CallApi,
         Access::Control},
        {"an endpoint by GET with a query",
         {"GET", "/control/" + kControl + "/api/card?text=Hi", page},
         Verdict::CallApi,
         Access::Control},
        {"the state on the view link",
         {"GET", "/view/" + kView + "/api/state", page},
         Verdict::CallApi,
         Access::View},
        {"an endpoint with the wrong token",
         {"POST", "/control/" + std::string(22, 'X') + "/api/start", page},
         Verdict::NotFound,
         {}},
        {"the view token on the control path's endpoint",
         {"POST", "/control/" + kView + "/api/start", page},
         Verdict::NotFound,
         {}},
        {"no endpoint name",
         {"POST", "/control/" + kControl + "/api/", page},
         Verdict::NotFound,
         {}},
        {"not under api", {"POST", "/control/" + kControl + "/start", page}, Verdict::NotFound, {}},
        {"an endpoint by PUT",
         {"PUT", "/control/" + kControl + "/api/start", page},
         Verdict::NotFound,
         {}},
        {"an endpoint with a body",
         {"POST",
          "/control/" + kControl + "/api/start",
          {{"host", kHost}, {"content-length", "2"}}},
         Verdict::NotFound,
         {}},
        {"an endpoint from a renamed DNS entry",
         {"POST", "/control/" + kControl + "/api/start", {{"host", "evil.example:8731"}}},
         Verdict::NotFound,
         {}},
        {"an endpoint as a WebSocket",
         {"GET", "/control/" + kControl + "/api/state", upgradeHeaders(ownOrigin)},
         Verdict::NotFound,
         {}},
        {"no host", {"GET", "/view/" + kView, {}}, Verdict::NotFound, {}},
        // Our own page sends its origin with a POST; a control surface sends none.
        {"an endpoint from our own page",
         {"POST", "/control/" + kControl + "/api/bell", {{"host", kHost}, {"origin", ownOrigin}}},
         Verdict::CallApi,
         Access::Control},
        {"an endpoint from our own page, named by its address",
         {"POST",
          "/control/" + kControl + "/api/bell",
          {{"host", kHost}, {"referer", ownOrigin + "/control/" + kControl}}},
         Verdict::CallApi,
         Access::Control},
        {"an endpoint from our page, the origin written in capitals",
         {"POST",
          "/control/" + kControl + "/api/bell",
          {{"host", kHost}, {"origin", "HTTP://" + kHost}}},
         Verdict::CallApi,
         Access::Control},
        {"an endpoint by GET from another site's image",
         {"GET",
          "/control/" + kControl + "/api/bell",
          {{"host", kHost}, {"referer", "http://evil.example/page.html"}}},
         Verdict::NotFound,
         {}},
        {"an endpoint by POST from another site's form",
         {"POST",
          "/control/" + kControl + "/api/start",
          {{"host", kHost}, {"origin", "http://evil.example"}}},
         Verdict::NotFound,
         {}},
        {"another site's origin wins over our referrer",
         {"POST",
          "/control/" + kControl + "/api/start",
          {{"host", kHost}, {"origin", "http://evil.example"}, {"referer", ownOrigin + "/"}}},
         Verdict::NotFound,
         {}},
        {"a page without an origin of its own (sandboxed, or no referrer)",
         {"POST", "/control/" + kControl + "/api/start", {{"host", kHost}, {"origin", "null"}}},
         Verdict::NotFound,
         {}},
        {"our address on another port",
         {"POST",
          "/control/" + kControl + "/api/start",
          {{"host", kHost}, {"origin", "http://192.168.1.20:8080"}}},
         Verdict::NotFound,
         {}},
        {"our address by https",
         {"POST",
          "/control/" + kControl + "/api/start",
          {{"host", kHost}, {"origin", "https://" + kHost}}},
         Verdict::NotFound,
         {}},
        {"our address behind a user name",
         {"GET",
          "/control/" + kControl + "/api/start",
          {{"host", kHost}, {"referer", "http://" + kHost + "@evil.example/"}}},
         Verdict::NotFound,
         {}},
        {"a host that starts like ours",
         {"POST",
          "/control/" + kControl + "/api/start",
          {{"host", kHost}, {"origin", ownOrigin + ".evil.example"}}},
         Verdict::NotFound,
         {}},
        {"the view link's state from another site",
         {"GET",
          "/view/" + kView + "/api/state",
          {{"host", kHost}, {"origin", "http://evil.example"}}},
         Verdict::NotFound,
         {}},
        {"the page itself reached from another site's link",
         {"GET", "/control/" + kControl, {{"host", kHost}, {"referer", "http://chat.example/"}}},
         Verdict::ServePage,
         Access::Control},
        {"a host name (renamed DNS entry)",
         {"GET", "/view/" + kView, {{"host", "evil.example:8731"}}},
         Verdict::NotFound,
         {}},
        {"our address on another port",
         {"GET", "/view/" + kView, {{"host", "192.168.1.20:80"}}},
         Verdict::NotFound,
         {}},
        {"POST", {"POST", "/control/" + kControl, page}, Verdict::NotFound, {}},
        {"HEAD", {"HEAD", "/view/" + kView, page}, Verdict::NotFound, {}},
        {"a body",
         {"GET", "/view/" + kView, {{"host", kHost}, {"content-length", "4"}}},
         Verdict::NotFound,
         {}},
        {"a chunked body",
         {"GET", "/view/" + kView, {{"host", kHost}, {"transfer-encoding", "chunked"}}},
         Verdict::NotFound,
         {}},
        {"an empty body",
         {"GET", "/view/" + kView, {{"host", kHost}, {"content-length", "0"}}},
         Verdict::ServePage,
         Access::View},
        {"the live control page",
         {"GET", "/control/" + kControl, upgradeHeaders(ownOrigin)},
         Verdict::OpenLivePage,
         Access::Control},
        {"the live view page",
         {"GET", "/view/" + kView, upgradeHeaders(ownOrigin)},
         Verdict::OpenLivePage,
         Access::View},
        {"a live page without origin",
         {"GET", "/control/" + kControl, upgradeHeaders("")},
         Verdict::NotFound,
         {}},
        {"a live page from another site",
         {"GET", "/control/" + kControl, upgradeHeaders("http://evil.example")},
         Verdict::NotFound,
         {}},
        {"a live page from our address on another port",
         {"GET", "/control/" + kControl, upgradeHeaders("http://192.168.1.20:80")},
         Verdict::NotFound,
         {}},
        {"a live page whose origin ends in a slash",
         {"GET", "/control/" + kControl, upgradeHeaders("http://192.168.1.20:8731/")},
         Verdict::OpenLivePage,
         Access::Control},
        {"a live page from null",
         {"GET", "/control/" + kControl, upgradeHeaders("null")},
         Verdict::NotFound,
         {}},
        {"a live page from https",
         {"GET", "/control/" + kControl, upgradeHeaders("https://" + kHost)},
         Verdict::NotFound,
         {}},
        {"a live page with a wrong token",
         {"GET", "/control/" + std::string(22, 'X'), upgradeHeaders(ownOrigin)},
         Verdict::NotFound,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The request passes through headOf, not the parser, so a row can hold combinations
        // without being written out as HTTP text.
        const Decision decision = decide(headOf(c.request), secrets());
        EXPECT_EQ(decision.verdict, c.verdict);
        // A refused request has no access worth comparing, and the filler in its row must not be
        // taken for an expected value.
        if (c.verdict != Verdict::NotFound) {
            EXPECT_EQ(decision.access, c.access);
        }
    }
}

// Connection is a list of words and Upgrade a protocol name, both compared without regard to case.
// So "keep-alive, Upgrade" counts as asking for an upgrade, while "keep-alive" alone does not,
// even with an Upgrade header beside it.
TEST(RequestPolicy, UpgradeHeadersAreReadAsHttpDefinesThem) {
    // Kept right in every row, so that only the two upgrade headers can change the verdict.
    const std::string ownOrigin = "http://" + kHost;
    const struct {
        const char* what;
        std::string connection;
        std::string upgrade;
        Verdict verdict;
    } cases[] = {
        {"as browsers send them", "Upgrade", "websocket", Verdict::OpenLivePage},
        {"in another case", "upgrade", "WebSocket", Verdict::OpenLivePage},
        {"upgrade in a list", "keep-alive, Upgrade", "websocket", Verdict::OpenLivePage},
        {"no upgrade in connection", "keep-alive", "websocket", Verdict::NotFound},
        {"another protocol", "Upgrade", "h2c", Verdict::NotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The head has no WebSocket key or version, and OpenLivePage is still expected, so the
        // verdict here rests on the host, origin, connection and upgrade headers.
        RequestHead head{"GET",
                         "/view/" + kView,
                         "HTTP/1.1",
                         {{"host", kHost},
                          {"connection", c.connection},
                          {"upgrade", c.upgrade},
                          {"origin", ownOrigin}}};
        EXPECT_EQ(decide(head, secrets()).verdict, c.verdict);
    }
}

TEST(RequestPolicy, SameOriginComparesSchemeHostAndPort) {
    const struct {
        // An Origin or a full Referer. Path, query and fragment are ignored, but a user name
        // before the host makes it no match.
        const char* address;
        // The value of a Host header, with no scheme. An empty one matches nothing, not even an
        // address whose host is empty too.
        const char* host;
        bool same;
    } cases[] = {
        {"http://10.0.0.2:8731", "10.0.0.2:8731", true},
        {"http://10.0.0.2:8731/control/x?y#z", "10.0.0.2:8731", true},
        {"http://Tockwell.Local:8731", "tockwell.local:8731", true},
        {"http://10.0.0.2", "10.0.0.2:80", true},
        {"http://10.0.0.2:80", "10.0.0.2", true},
        {"http://[::1]:8731", "[::1]:8731", true},
        {"http://[::1]", "[::1]:8731", false},
        {"http://10.0.0.2:873", "10.0.0.2:8731", false},
        {"http://10.0.0.20:8731", "10.0.0.2:8731", false},
        {"https://10.0.0.2:8731", "10.0.0.2:8731", false},
        {"ws://10.0.0.2:8731", "10.0.0.2:8731", false},
        {"null", "10.0.0.2:8731", false},
        {"", "10.0.0.2:8731", false},
        {"http://", "", false},
        {"http://u@10.0.0.2:8731", "10.0.0.2:8731", false},
    };
    for (const auto& c : cases) {
        // The rows have no label of their own, so the two compared values name the case in a
        // failure.
        SCOPED_TRACE(std::string(c.address) + " for " + c.host);
        EXPECT_EQ(sameOrigin(c.address, c.host), c.same);
    }
}

TEST(RequestPolicy, LinkPaths) {
    // These must stay the forms that decide accepts, or the links handed out would lead to
    // NotFound. The token goes in as it is, with no slash after it.
    EXPECT_EQ(linkPath(Access::View, "abc"), "/view/abc");
    EXPECT_EQ(linkPath(Access::Control, "abc"), "/control/abc");
}

}  // namespace
}  // namespace tockwell::remote
