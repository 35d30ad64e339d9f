// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "state/profile.h"

namespace tockwell {

// The presets: profiles filed under their key text, in insertion order. The collection
// shares no profile with its callers: every profile that goes in and every profile
// that comes out is a fresh copy made through the constructor. `changed` tells the
// home screen to rebuild the preset menu.
class ProfileCollection {
public:
    ProfileCollection() = default;

    // A collection holding a copy of each listed profile; a later profile with a key
    // that is already present replaces the earlier one in its place. `changed` is set.
    static ProfileCollection from(const std::vector<Profile>& profiles);

    // Files a copy of `profile` under its key unless that key is present.
    void add(const Profile& profile);
    // A copy of the entry under `key`; the key must be present.
    Profile at(std::string_view key) const;
    // A copy of the first entry, or the all-zero profile when the collection is empty.
    Profile first() const;
    bool isEmpty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    // Replaces the whole content with copies of `other`'s entries, in its order.
    void swap(const ProfileCollection& other);
    std::vector<std::string> keys() const;
    bool includes(std::string_view key) const { return index_.find(key) != index_.end(); }
    void commit() { changed_ = false; }
    bool changed() const { return changed_; }
    // The storage text of every entry, in order.
    std::vector<std::string> exportTexts() const;
    void remove(std::string_view key);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;

    void append(std::string key, const Profile& profile);
    void clear();

    // A hash index beside the ordered entries keeps `add` constant-time, so loading a
    // huge stored preset list stays linear.
    std::vector<std::pair<std::string, Profile>> entries_;
    Index index_;
    bool changed_ = false;
};

// The four built-in presets: 20+5, 16+4, 12+3 and 8+2. Never changed, only copied from.
const ProfileCollection& defaultPresets();

}  // namespace tockwell
