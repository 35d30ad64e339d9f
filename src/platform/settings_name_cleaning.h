// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tockwell {

// The longest name a settings folder level may have, in characters (UTF-16 code units on
// Windows), as most file systems allow.
inline constexpr std::size_t kMaxSettingsNameLength = 255;

// Makes a company or product name from the executable's version resource usable as one
// folder level: each of < > : " / \ | ? * becomes "_", white space and then dots are removed
// from the end (Windows drops them from folder names anyway), and the result is cut to 255
// characters. Nothing when the name is empty after cleaning.
std::optional<std::wstring> cleanSettingsName(std::wstring_view name);

}  // namespace tockwell
