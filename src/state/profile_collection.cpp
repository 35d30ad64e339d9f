// SPDX-License-Identifier: MIT
#include "state/profile_collection.h"

#include <cassert>

namespace tockwell {

// Keeps presets in a vector, which gives the order, and a hash index from key to vector position,
// which gives the lookup. append, remove and clear change both together, so an index value has to
// equal its entry's position at all times. Content changes raise changed_, which stays set until
// commit.
ProfileCollection ProfileCollection::from(const std::vector<Profile>& profiles) {
    ProfileCollection collection;
    for (const Profile& profile : profiles) {
        std::string key = profile.key();
        if (const auto found = collection.index_.find(key); found != collection.index_.end()) {
            // The key is the same, so the entry keeps its position and the index needs no update.
            collection.entries_[found->second].second = profile.clone();
        } else {
            collection.append(std::move(key), profile);
        }
    }
    collection.changed_ = true;
    return collection;
}

void ProfileCollection::add(const Profile& profile) {
    std::string key = profile.key();
    // A duplicate leaves changed_ as it was, so it causes no menu rebuild.
    if (includes(key)) return;
    append(std::move(key), profile);
    changed_ = true;
}

Profile ProfileCollection::at(std::string_view key) const {
    const auto found = index_.find(key);
    assert(found != index_.end() && "at() needs a key that is present");
    if (found == index_.end()) return Profile(0, 0);  // never read past the entries
    return entries_[found->second].second.clone();
}

Profile ProfileCollection::first() const {
    if (entries_.empty()) return Profile(0, 0);
    return entries_.front().second.clone();
}

void ProfileCollection::swap(const ProfileCollection& other) {
    assert(&other != this && "swap() needs a different collection");
    // This runs before the copying, which is why other must be a different collection: its entries
    // would be gone by the loop.
    clear();
    entries_.reserve(other.entries_.size());
    for (const auto& [key, profile] : other.entries_) append(key, profile);
    changed_ = true;
}

std::vector<std::string> ProfileCollection::keys() const {
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (const auto& entry : entries_) result.push_back(entry.first);
    return result;
}

std::vector<std::string> ProfileCollection::exportTexts() const {
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (const auto& entry : entries_) result.push_back(entry.second.toString());
    return result;
}

void ProfileCollection::remove(std::string_view key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return;
    // Copied out first, because erasing the index entry invalidates found.
    const std::size_t position = found->second;
    index_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    // Entries behind the gap moved down by one. Removing position 1 of 4 rewrites the positions of
    // the former entries 2 and 3 to 1 and 2.
    for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    changed_ = true;
}

void ProfileCollection::append(std::string key, const Profile& profile) {
    // The size before the insertion is the new entry's position, so this has to come before
    // emplace_back.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), profile.clone());
}

void ProfileCollection::clear() {
    entries_.clear();
    index_.clear();
}

const ProfileCollection& defaultPresets() {
    static const ProfileCollection presets = ProfileCollection::from({
        Profile(20, 5),
        Profile(16, 4),
        Profile(12, 3),
        Profile(8, 2),
    });
    return presets;
}

}  // namespace tockwell
