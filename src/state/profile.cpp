// SPDX-License-Identifier: MIT
#include "state/profile.h"

#include "state/minutes.h"

namespace tockwell {

// Builds timing profiles and turns them into text and back. fromString reads the form toString
// writes and hands the parts to the constructor, so "20-5-0" comes back with a reminder of 5. The
// key form is not parsed here.
Profile::Profile(std::int64_t talk, std::int64_t discussion, std::int64_t reminder)
    : talk(talk), discussion(discussion), reminder(reminder < 1 ? discussion : reminder) {}

std::string Profile::lengthsText() const {
    return std::to_string(talk) + "+" + std::to_string(discussion);
}

std::string Profile::key() const {
    return lengthsText() + " (" + std::to_string(reminder) + ")";
}

std::string Profile::toString() const {
    return std::to_string(talk) + "-" + std::to_string(discussion) + "-" +
           std::to_string(reminder);
}

std::optional<Profile> Profile::fromString(std::string_view text) {
    std::int64_t values[3];
    std::size_t start = 0;
    for (std::int64_t& value : values) {
        if (start > text.size()) return std::nullopt;  // fewer than three parts
        const std::size_t dash = text.find('-', start);
        const std::size_t end = dash == std::string_view::npos ? text.size() : dash;
        const auto parsed = parseMinutes(text.substr(start, end - start));
        if (!parsed) return std::nullopt;
        value = *parsed;
        // Steps past the dash. After "20-5" start is 5, beyond size 4, so the third pass fails;
        // "20-5-" leaves an empty part, which parseMinutes rejects.
        start = end + 1;
    }
    return Profile(values[0], values[1], values[2]);
}

}  // namespace tockwell
