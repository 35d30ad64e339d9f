// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "programme/slot_rules.h"
#include "state/profile_collection.h"
#include "talk_builder.h"

namespace tockwell::programme::testing {
namespace {

// Checks how a slot's length is split into talk and discussion minutes, when a talk's own profile
// replaces that split, and how much discussion is left once a talk has ended. The first test works
// backwards from the default presets: the total length of each one, taken as a slot, has to give
// the same preset again. The later tests use fixed rows with worked results.
TEST(SlotRules, BuiltInPresetsFollowFromTheirSlots) {
    for (const std::string& key : defaultPresets().keys()) {
        SCOPED_TRACE(key);
        const Profile preset = defaultPresets().at(key);
        EXPECT_EQ(profileForSlot(Seconds((preset.talk + preset.discussion) * 60)), preset);
    }
}

TEST(SlotRules, ProfileForSlot) {
    // Seconds are first rounded to whole minutes, a fifth of those (rounded to the nearest)
    // becomes discussion, and the talk takes the rest. So 29:29 counts as 29 minutes, 5.8 rounds
    // to 6, and 23 remain. Zero and negative lengths give an empty profile.
    const struct {
        long long seconds;
        Profile expected;
    } cases[] = {
        {30 * 60, Profile(24, 6)},
        {45 * 60, Profile(36, 9)},
        {60 * 60, Profile(48, 12)},
        {7 * 60, Profile(6, 1)},  // 1.4 -> 1
        {8 * 60, Profile(6, 2)},  // 1.6 -> 2
        {3 * 60, Profile(2, 1)},  // 0.6 -> 1
        {2 * 60, Profile(2, 0)},  // 0.4 -> 0: no discussion
        {60, Profile(1, 0)},
        {29 * 60 + 30, Profile(24, 6)},  // half a minute rounds up to 30
        {29 * 60 + 29, Profile(23, 6)},
        {29, Profile(0, 0)},
        {0, Profile(0, 0)},
        {-600, Profile(0, 0)},
        {48 * 3600, Profile(2304, 576)},  // longer than a day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const Profile profile = profileForSlot(Seconds(c.seconds));
        EXPECT_EQ(profile, c.expected);
        // Without a reminder of its own, a profile built from a slot reminds as many minutes ahead
        // as the discussion lasts.
        EXPECT_EQ(profile.reminder, profile.discussion);
    }
}

TEST(SlotRules, GivenProfileWins) {
    Talk talk = makeTalk("a", "2026-12-15T10:00:00+01:00", 30);
    EXPECT_EQ(profileOfTalk(talk), Profile(24, 6));
    talk.givenProfile = Profile(20, 10, 3);
    EXPECT_EQ(profileOfTalk(talk), Profile(20, 10, 3));
}

TEST(SlotRules, KeptDiscussion) {
    const Instant slotEnd = at("2026-12-15T10:30:00Z");
    const struct {
        const char* what;
        const char* talkEnd;
        long long planned;
        long long expected;
    } cases[] = {
        {"on plan keeps the whole discussion", "2026-12-15T10:24:00Z", 360, 360},
        {"early end does not lengthen it", "2026-12-15T10:20:00Z", 360, 360},
        {"two minutes over leaves four", "2026-12-15T10:26:00Z", 360, 240},
        {"ends exactly at the slot's end", "2026-12-15T10:30:00Z", 360, 0},
        {"past the slot: nothing left", "2026-12-15T10:35:00Z", 360, 0},
        {"no planned discussion", "2026-12-15T10:00:00Z", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is the time from the talk's end to the slot's end, held between zero and the
        // plan: 10:20 leaves 600 s but is capped at 360, and 10:35 gives -300 s, which becomes 0.
        EXPECT_EQ(keptDiscussion(at(c.talkEnd), slotEnd, Seconds(c.planned)), Seconds(c.expected));
    }
}

}  // namespace
}  // namespace tockwell::programme::testing
