// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tockwell {

// A timing profile of three whole-minute values. A reminder below 1 means "remind at
// the discussion length"; that rule is applied whenever a profile is constructed, and
// every copy the app makes goes through the constructor (clone), so a reminder that
// was edited to 0 in place is replaced at the next copy.
class Profile {
public:
    Profile(std::int64_t talk, std::int64_t discussion, std::int64_t reminder = -1);

    // A new profile built from the current values, with the reminder rule applied.
    Profile clone() const { return Profile(talk, discussion, reminder); }

    // "20+5": the talk and discussion lengths, as the preset key and the action bar
    // show them.
    std::string lengthsText() const;
    // "20+5 (5)": names a preset in the menu and in the stored selection.
    std::string key() const;
    // "20-5-5": how a preset is stored.
    std::string toString() const;
    // Parses a storage text: the first three "-"-separated parts must be minute
    // values (see parseMinutes); parts after the third are ignored. No profile when
    // the text does not have that form.
    static std::optional<Profile> fromString(std::string_view text);

    friend bool operator==(const Profile&, const Profile&) = default;

    std::int64_t talk;
    std::int64_t discussion;
    std::int64_t reminder;
};

}  // namespace tockwell
