// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tockwell::remote {

// The secret part of a remote link: 128 random bits, written as 22 characters of
// base64url (letters, digits, '-' and '_'), so it fits a URL path unescaped. A new
// pair of tokens is made each time the server is switched on; they live only in
// memory.
inline constexpr std::size_t kTokenBytes = 16;
inline constexpr std::size_t kTokenChars = 22;

// A new token from the system's secure generator, or nothing when it failed (the
// server then stays off rather than use a guessable token).
std::optional<std::string> newAccessToken();

// Base64url without padding of `bytes` (exposed for tests).
std::string base64Url(std::string_view bytes);

// Whether `candidate` equals `token`. The time taken depends only on the length of
// `candidate`, never on where the two first differ, so timing the answers does not
// reveal a token character by character.
bool tokenMatches(std::string_view token, std::string_view candidate);

}  // namespace tockwell::remote
