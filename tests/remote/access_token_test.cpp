// SPDX-License-Identifier: MIT
#include "remote/access_token.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace tockwell::remote {
namespace {

// Checks the base64url encoding, the form and variety of new access tokens, and the comparison of
// a candidate with the token. The cases are independent: the encoder is tested on known bytes, the
// generator on 200 fresh tokens, and the comparison on one fixed token with near misses.
TEST(Base64Url, EncodesWithoutPaddingInTheUrlAlphabet) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"f", "Zg"},
        {"fo", "Zm8"},
        {"foo", "Zm9v"},
        {"foobar", "Zm9vYmFy"},
        // 0xFB 0xFF: '+' and '/' in standard base64, '-' and '_' here.
        {std::string("\xFB\xFF", 2), "-_8"},
        {std::string(16, '\0'), std::string(22, 'A')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(base64Url(c.bytes), c.text);
    }
}

TEST(AccessToken, IsTwentyTwoUrlSafeCharactersAndNewEachTime) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::optional<std::string> token = newAccessToken();
        ASSERT_TRUE(token.has_value());
        // Sixteen bytes are 128 bits, and at six bits a character that takes 22 characters without
        // padding, as the all-zero row above shows.
        ASSERT_EQ(token->size(), kTokenChars);
        for (const char c : *token) {
            // The cast is needed because isalnum is undefined for a negative char.
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') << c;
        }
        seen.insert(*token);
    }
    // 128 random bits: a repeat among 200 means the generator is broken.
    EXPECT_EQ(seen.size(), 200u);
}

TEST(AccessToken, MatchesOnlyItself) {
    const std::string token = "AbCdEfGhIjKlMnOpQrStUv";
    // The near misses change one character at either end, or the length by one. Candidates are
    // std::string so that the trailing NUL counts; a C string would end before it and look equal.
    const struct {
        const char* what;
        std::string candidate;
        bool matches;
    } cases[] = {
        {"the token", token, true},
        {"last character differs", "AbCdEfGhIjKlMnOpQrStUw", false},
        {"first character differs", "bbCdEfGhIjKlMnOpQrStUv", false},
        {"case differs", "abCdEfGhIjKlMnOpQrStUv", false},
        {"a prefix", token.substr(0, 21), false},
        {"one character more", token + "v", false},
        {"the token and a NUL", token + std::string(1, '\0'), false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tokenMatches(token, c.candidate), c.matches);
    }
    // An empty token (never made) matches nothing, not even an empty candidate.
    EXPECT_FALSE(tokenMatches("", ""));
}

}  // namespace
}  // namespace tockwell::remote
