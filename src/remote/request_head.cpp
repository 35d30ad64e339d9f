// SPDX-License-Identifier: MIT
#include "remote/request_head.h"

#include <algorithm>

namespace tockwell::remote {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

bool isTokenChar(char c) {
    // RFC 9110 tchar.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isTokenChar);
}

// Visible ASCII and blanks; no other control characters, no bytes above 0x7E.
bool isFieldText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u == '\t' || (u >= 0x20 && u < 0x7F);
    });
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

bool isSingleHeader(std::string_view lowerName) {
    for (const std::string_view single :
         {"host", "origin", "referer", "content-length", "transfer-encoding", "upgrade"}) {
        if (lowerName == single) return true;
    }
    return false;
}

bool parseRequestLine(std::string_view line, RequestHead& head) {
    const std::size_t first = line.find(' ');
    if (first == std::string_view::npos) return false;
    const std::size_t second = line.find(' ', first + 1);
    if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos) {
        return false;
    }
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    if (!isToken(method) || target.empty() || target.front() != '/') return false;
    if (!std::all_of(target.begin(), target.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u > 0x20 && u < 0x7F;
        })) {
        return false;
    }
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return false;
    head.method = method;
    head.target = target;
    head.version = version;
    return true;
}

}  // namespace

std::optional<std::string_view> RequestHead::header(std::string_view lowerName) const {
    for (const auto& [name, value] : headers) {
        if (name == lowerName) return std::string_view(value);
    }
    return std::nullopt;
}

std::optional<RequestHead> parseRequestHead(std::string_view text) {
    if (text.size() < kHeadEnd.size() || !text.ends_with(kHeadEnd)) return std::nullopt;
    // Without the final CRLF every line, the request line included, ends with CRLF.
    text.remove_suffix(kLineEnd.size());
    RequestHead head;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find(kLineEnd);
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + kLineEnd.size());
        // A lone CR or LF inside a line is a smuggling trick, not HTTP.
        if (line.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
        if (first) {
            if (!parseRequestLine(line, head)) return std::nullopt;
            first = false;
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        const std::string_view name = line.substr(0, colon);
        // Also refuses folded lines, which start with a blank.
        if (!isToken(name)) return std::nullopt;
        const std::string_view value = trimBlanks(line.substr(colon + 1));
        if (!isFieldText(value)) return std::nullopt;
        std::string lowerName = lowerCase(name);
        // Two of a header that names one thing (which host, which page, how long a
        // body) leave the request ambiguous: what we read and what a proxy or the HTTP
        // module reads could differ.
        if (isSingleHeader(lowerName) && head.header(lowerName)) return std::nullopt;
        head.headers.emplace_back(std::move(lowerName), std::string(value));
    }
    if (first) return std::nullopt;
    return head;
}

RequestHeadReader::Status RequestHeadReader::feed(std::string_view bytes) {
    if (status_ != Status::Incomplete) return status_;
    // The end may straddle two pieces: search from a little before the new bytes.
    const std::size_t searchFrom =
        buffer_.size() >= kHeadEnd.size() - 1 ? buffer_.size() - (kHeadEnd.size() - 1) : 0;
    const std::size_t room = limit_ - buffer_.size();
    const std::size_t appendedFrom = buffer_.size();
    buffer_.append(bytes.substr(0, std::min(room + 1, bytes.size())));
    // A line feed without its carriage return is no HTTP/1.1: said at once, rather
    // than after waiting for an end that such a client will never send.
    for (std::size_t i = appendedFrom; i < buffer_.size(); ++i) {
        if (buffer_[i] == '\n' && (i == 0 || buffer_[i - 1] != '\r')) {
            status_ = Status::Malformed;
            buffer_.clear();
            return status_;
        }
    }
    const std::size_t end = buffer_.find(kHeadEnd, searchFrom);
    if (end == std::string::npos || end + kHeadEnd.size() > limit_) {
        if (buffer_.size() >= limit_) status_ = Status::TooLarge;
        return status_;
    }
    // Bytes after the head (a body, a second request) are not part of it; the gate
    // compares headBytes with what it received and refuses requests that carry any.
    std::optional<RequestHead> head =
        parseRequestHead(std::string_view(buffer_).substr(0, end + kHeadEnd.size()));
    if (!head) {
        status_ = Status::Malformed;
    } else {
        head_ = std::move(*head);
        headBytes_ = end + kHeadEnd.size();
        status_ = Status::Complete;
    }
    buffer_.clear();
    buffer_.shrink_to_fit();
    return status_;
}

}  // namespace tockwell::remote
