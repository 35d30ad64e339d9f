// SPDX-License-Identifier: MIT
#include "platform/settings_name_cleaning.h"

#include <algorithm>
#include <string_view>

namespace tockwell {

namespace {

bool isForbiddenInFileName(wchar_t c) {
    return std::wstring_view(L"<>:\"/\\|?*").find(c) != std::wstring_view::npos;
}

// White space in the Unicode sense (as the names come from a resource that may hold any
// text), not the C locale's.
bool isWhiteSpace(wchar_t c) {
    constexpr std::u32string_view kWhiteSpace =
        U"\u0009\u000A\u000B\u000C\u000D\u0020\u0085\u00A0\u1680\u2028\u2029\u202F\u205F"
        U"\u3000\uFEFF";
    const auto code = static_cast<char32_t>(c);
    return kWhiteSpace.find(code) != std::u32string_view::npos ||
           (code >= 0x2000 && code <= 0x200A);
}

}  // namespace

std::optional<std::wstring> cleanSettingsName(std::wstring_view name) {
    std::wstring cleaned(name);
    std::replace_if(cleaned.begin(), cleaned.end(), isForbiddenInFileName, L'_');
    while (!cleaned.empty() && isWhiteSpace(cleaned.back())) cleaned.pop_back();
    while (!cleaned.empty() && cleaned.back() == L'.') cleaned.pop_back();
    if (cleaned.size() > kMaxSettingsNameLength) cleaned.resize(kMaxSettingsNameLength);
    if (cleaned.empty()) return std::nullopt;
    return cleaned;
}

}  // namespace tockwell
