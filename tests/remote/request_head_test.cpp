// SPDX-License-Identifier: MIT
#include "remote/request_head.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tockwell::remote {
namespace {

using Status = RequestHeadReader::Status;

// Checks how a request head is gathered from pieces and split into its parts. The reader answers
// each piece with a status, staying Incomplete until it reaches Complete, TooLarge or Malformed,
// and its head and byte count are looked at only after Complete. parseRequestHead takes the whole
// text at once and gives no value for a head it refuses. A reader carries its bytes and status
// from one feed to the next, so each case starts with a fresh one.
constexpr std::size_t kLimit = 8192;

// A GET head of exactly `size` bytes, padded with a header.
std::string headOfSize(std::size_t size) {
    const std::string start = "GET /view/abc HTTP/1.1\r\nHost: 127.0.0.1:8731\r\nX-Pad: ";
    const std::string end = "\r\n\r\n";
    // The start is 53 bytes and the end 4, so a size of 8192 gets 8135 letters of padding. A size
    // below 57 would wrap round in the unsigned subtraction.
    return start + std::string(size - start.size() - end.size(), 'p') + end;
}

TEST(RequestHeadReader, ReadsAHeadInAnyPieces) {
    // These are 47 bytes, so the loop runs 48 times. At split 0 the first piece is empty and
    // leaves the reader Incomplete; at 47 the second is empty and leaves it Complete.
    const std::string head = "GET /view/abc HTTP/1.1\r\nHost: 10.0.0.2:8731\r\n\r\n";
    // Every split point, the end marker's four bytes included.
    for (std::size_t split = 0; split <= head.size(); ++split) {
        SCOPED_TRACE(split);
        RequestHeadReader reader(kLimit);
        const Status first = reader.feed(std::string_view(head).substr(0, split));
        EXPECT_EQ(first, split == head.size() ? Status::Complete : Status::Incomplete);
        EXPECT_EQ(reader.feed(std::string_view(head).substr(split)), Status::Complete);
        EXPECT_EQ(reader.head().target, "/view/abc");
        EXPECT_EQ(reader.headBytes(), head.size());
    }
}

TEST(RequestHeadReader, HoldsAtMostTheLimit) {
    // What counts is the bytes held, not whether an end could still fit: 8192 bytes are Complete
    // with the marker and TooLarge without it, while 8191 without it are still Incomplete.
    const struct {
        const char* what;
        std::string bytes;
        Status status;
    } cases[] = {
        {"a head of exactly the limit", headOfSize(kLimit), Status::Complete},
        {"a head one byte over", headOfSize(kLimit + 1), Status::TooLarge},
        {"the limit without an end", std::string(kLimit, 'a'), Status::TooLarge},
        {"a megabyte without an end", std::string(1 << 20, 'a'), Status::TooLarge},
        {"just under the limit without an end", std::string(kLimit - 1, 'a'), Status::Incomplete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RequestHeadReader reader(kLimit);
        EXPECT_EQ(reader.feed(c.bytes), c.status);
    }
    // The limit counts over all pieces.
    RequestHeadReader reader(kLimit);
    // ASSERT ends the test at the first wrong status rather than reporting it thousands of times.
    // The loop stops one byte short of the limit.
    for (int i = 0; i < 8191; ++i) ASSERT_EQ(reader.feed("a"), Status::Incomplete);
    EXPECT_EQ(reader.feed("a"), Status::TooLarge);
    EXPECT_EQ(reader.feed("\r\n\r\n"), Status::TooLarge);  // final
}

TEST(RequestHeadReader, ABareLineFeedIsMalformedAtOnce) {
    const struct {
        const char* what;
        std::vector<std::string> pieces;
    } cases[] = {
        {"in the request line", {"GET /\n"}},
        {"at the very start", {"\n"}},
        {"after a header", {"GET / HTTP/1.1\r\nHost: h\n"}},
        {"split from the line before", {"GET / HTTP/1.1\r\n", "\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RequestHeadReader reader(kLimit);
        Status status = Status::Incomplete;
        // Only the last status is kept, so a row's bare LF has to be in its last piece. In the
        // split row the LF follows another LF, not a CR, and so ends no line.
        for (const std::string& piece : c.pieces) status = reader.feed(piece);
        EXPECT_EQ(status, Status::Malformed);
    }
    // A CR in one piece and its LF in the next is a line end.
    RequestHeadReader reader(kLimit);
    EXPECT_EQ(reader.feed("GET / HTTP/1.1\r"), Status::Incomplete);
    EXPECT_EQ(reader.feed("\nHost: h\r\n\r\n"), Status::Complete);
}

TEST(RequestHeadReader, BytesAfterTheHeadAreNotPartOfIt) {
    const std::string head = "GET /control/x HTTP/1.1\r\nHost: h\r\n\r\n";
    RequestHeadReader reader(kLimit);
    EXPECT_EQ(reader.feed(head + "GET /other HTTP/1.1\r\n\r\n"), Status::Complete);
    // The count is 36 here and stops after the blank line, so a caller can tell where the
    // following bytes begin.
    EXPECT_EQ(reader.headBytes(), head.size());
    EXPECT_EQ(reader.head().target, "/control/x");
}

TEST(ParseRequestHead, NamesInLowerCaseValuesTrimmed) {
    const auto head = parseRequestHead(
        "GET /view/t HTTP/1.1\r\nHost:  10.0.0.2:8731 \r\nUpgrade:\twebsocket\r\n"
        "Sec-WebSocket-Key: abc==\r\nX-Empty:\r\n\r\n");
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(head->method, "GET");
    EXPECT_EQ(head->version, "HTTP/1.1");
    EXPECT_EQ(head->header("host"), "10.0.0.2:8731");
    EXPECT_EQ(head->header("upgrade"), "websocket");
    EXPECT_EQ(head->header("sec-websocket-key"), "abc==");
    // A header sent without a value gives an empty string and one not sent gives nullopt, so
    // callers can tell the two apart.
    EXPECT_EQ(head->header("x-empty"), "");
    EXPECT_EQ(head->header("origin"), std::nullopt);
}

TEST(ParseRequestHead, HeadersThatMayRepeatAreKept) {
    const auto head =
        parseRequestHead("GET / HTTP/1.1\r\nHost: a:1\r\nAccept: text/html\r\nAccept: */*\r\n\r\n");
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(head->headers.size(), 3u);
}

TEST(RequestHeadReader, TwoHostHeadersAreMalformed) {
    // The end marker does arrive, but the reader also judges what the head says, so it answers
    // Malformed instead of Complete.
    RequestHeadReader reader(kLimit);
    EXPECT_EQ(reader.feed("GET /view/abc HTTP/1.1\r\nHost: 127.0.0.1:8731\r\n"
                          "Host: evil.example\r\n\r\n"),
              Status::Malformed);
}

TEST(ParseRequestHead, RefusesWhatIsNotAPlainHttp11Head) {
    // Host, Origin, Referer and Content-Length may each come once only. The second Host row
    // repeats the value and changes only the case of the name, and is refused all the same.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"only the end", "\r\n\r\n"},
        {"bare LF line ends", "GET / HTTP/1.1\nHost: h\n\n"},
        {"a CR inside a line", "GET / HTTP/1.1\r\nHost: h\rX: y\r\n\r\n"},
        {"no version", "GET /\r\n\r\n"},
        {"HTTP/2.0", "GET / HTTP/2.0\r\n\r\n"},
        {"two blanks", "GET  / HTTP/1.1\r\n\r\n"},
        {"a target that is not a path", "GET http://h/ HTTP/1.1\r\n\r\n"},
        {"a space in the method", "G T / HTTP/1.1\r\n\r\n"},
        {"a header without a colon", "GET / HTTP/1.1\r\nHost h\r\n\r\n"},
        {"a folded header", "GET / HTTP/1.1\r\nHost: h\r\n  more\r\n\r\n"},
        {"a blank before the colon", "GET / HTTP/1.1\r\nHost : h\r\n\r\n"},
        {"a control character in a value", "GET / HTTP/1.1\r\nHost: h\x01\r\n\r\n"},
        {"a byte above ASCII in a value", "GET / HTTP/1.1\r\nHost: h\xC3\xA9\r\n\r\n"},
        {"a byte above ASCII in the target", "GET /\xC3\xA9 HTTP/1.1\r\n\r\n"},
        {"a NUL in the target", std::string("GET /a\0b HTTP/1.1\r\n\r\n", 22)},
        {"two Host headers", "GET / HTTP/1.1\r\nHost: a:1\r\nHost: b:1\r\n\r\n"},
        {"two Host headers, the same", "GET / HTTP/1.1\r\nHost: a:1\r\nhost: a:1\r\n\r\n"},
        {"two Origin headers",
         "GET / HTTP/1.1\r\nHost: a:1\r\nOrigin: http://a:1\r\nOrigin: http://b\r\n\r\n"},
        {"two Referer headers",
         "GET / HTTP/1.1\r\nHost: a:1\r\nReferer: http://a:1/\r\nReferer: http://b/\r\n\r\n"},
        {"two Content-Length headers",
         "GET / HTTP/1.1\r\nHost: a:1\r\nContent-Length: 0\r\nContent-Length: 4\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(parseRequestHead(c.text).has_value());
    }
}

}  // namespace
}  // namespace tockwell::remote
