// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tockwell::remote {

// The request line and headers of one HTTP/1.1 request, as the remote view's gate
// reads them before a request reaches the HTTP or WebSocket server.
struct RequestHead {
    std::string method;
    std::string target;   // the path and query as sent, e.g. "/view/abc"
    std::string version;  // "HTTP/1.1"
    // Header names in lower case, values without surrounding blanks, in order.
    std::vector<std::pair<std::string, std::string>> headers;

    // The first header of that (lower-case) name, if any.
    std::optional<std::string_view> header(std::string_view lowerName) const;
};

// Collects the bytes of a connection until a request head is complete, and no more
// than `limit` bytes for it.
class RequestHeadReader {
public:
    enum class Status { Incomplete, Complete, TooLarge, Malformed };

    explicit RequestHeadReader(std::size_t limit) : limit_(limit) {}

    // Takes the next bytes received. Once the answer is not Incomplete it stays so;
    // later bytes are ignored.
    Status feed(std::string_view bytes);
    Status status() const { return status_; }
    // The parsed head and its length in bytes with the blank line, once Complete.
    const RequestHead& head() const { return head_; }
    std::size_t headBytes() const { return headBytes_; }

private:
    std::size_t limit_;
    std::string buffer_;
    Status status_ = Status::Incomplete;
    RequestHead head_;
    std::size_t headBytes_ = 0;
};

// Parses a complete head (request line and headers, each line ended by CRLF, then an
// empty line). Nothing for anything else: bare LF line ends, folded headers, control
// characters, a header without a colon, a second Host, Origin, Referer, Content-Length,
// Transfer-Encoding or Upgrade header (the gate answers 400).
std::optional<RequestHead> parseRequestHead(std::string_view text);

}  // namespace tockwell::remote
