// SPDX-License-Identifier: MIT
#include "state/profile_collection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tockwell {
namespace {

using testing::ElementsAre;

// Pins down how a collection files profiles under their keys, keeps them in insertion order and
// reports whether it was altered since the last commit. Tests that need a known start call
// defaults(), which copies in the four presets with swap() and then commits, because swap() itself
// sets changed(). A later true from changed() therefore comes from the test's own step. Other
// tests build a collection from nothing or with from(), which leaves changed() set.
ProfileCollection defaults() {
    ProfileCollection collection;
    collection.swap(defaultPresets());
    collection.commit();
    return collection;
}

TEST(ProfileCollectionTest, DefaultPresetsInOrder) {
    const ProfileCollection& presets = defaultPresets();
    EXPECT_THAT(presets.exportTexts(), ElementsAre("20-5-5", "16-4-4", "12-3-3", "8-2-2"));
    EXPECT_THAT(presets.keys(), ElementsAre("20+5 (5)", "16+4 (4)", "12+3 (3)", "8+2 (2)"));
}

TEST(ProfileCollectionTest, FromSetsChangedAndLaterDuplicatesKeepThePlace) {
    Profile edited(20, 5);
    edited.reminder = 0;
    // The third profile repeats the key "20+5 (5)" and adds no entry, so the first keeps its
    // place. The edited one has the key "20+5 (0)" and becomes an entry of its own, which leaves
    // three keys from four profiles.
    const auto collection =
        ProfileCollection::from({Profile(20, 5), Profile(8, 2), Profile(20, 5), edited});
    EXPECT_TRUE(collection.changed());
    EXPECT_THAT(collection.keys(), ElementsAre("20+5 (5)", "8+2 (2)", "20+5 (0)"));
    EXPECT_EQ(collection.at("20+5 (0)"), Profile(20, 5, 5));
}

TEST(ProfileCollectionTest, AddOfAPresentKeyChangesNothing) {
    ProfileCollection collection = defaults();
    // The same key as the first preset, so the size stays at four and there is nothing to commit.
    collection.add(Profile(20, 5, 5));
    EXPECT_FALSE(collection.changed());
    EXPECT_EQ(collection.size(), 4u);
}

TEST(ProfileCollectionTest, AddAppendsANewKey) {
    ProfileCollection collection = defaults();
    collection.add(Profile(10, 2, 3));
    EXPECT_TRUE(collection.changed());
    EXPECT_EQ(collection.keys().back(), "10+2 (3)");
    EXPECT_EQ(collection.exportTexts().back(), "10-2-3");
}

TEST(ProfileCollectionTest, EditedReminderIsFiledUnderItsKeyButStoredWithTheRule) {
    ProfileCollection collection = defaults();
    Profile active = collection.first();
    active.reminder = 0;
    // The key is taken from the profile as edited, with reminder 0, while the stored profile has
    // been through the reminder rule and holds 5. The export therefore ends in "20-5-5", the same
    // text as the first preset's, although the two keys differ.
    collection.add(active);
    EXPECT_TRUE(collection.includes("20+5 (0)"));
    EXPECT_EQ(collection.at("20+5 (0)"), Profile(20, 5, 5));
    EXPECT_EQ(collection.exportTexts().back(), "20-5-5");
}

TEST(ProfileCollectionTest, RemovingTheLastKeyLeavesAnEmptyChangedCollection) {
    ProfileCollection collection;
    collection.add(Profile(8, 2));
    collection.commit();
    collection.remove("8+2 (2)");
    EXPECT_TRUE(collection.isEmpty());
    EXPECT_TRUE(collection.changed());
    // With nothing stored, first() still answers, with a profile of zeros. Editing that result
    // must not alter what the next call returns.
    EXPECT_EQ(collection.first(), Profile(0, 0, 0));
    Profile zero = collection.first();
    zero.talk = 9;
    EXPECT_NE(collection.first(), zero);
    EXPECT_EQ(collection.first().talk, 0);
}

TEST(ProfileCollectionTest, RemoveOfAMissingKeyChangesNothing) {
    ProfileCollection collection = defaults();
    collection.remove("1+1 (1)");
    EXPECT_FALSE(collection.changed());
    EXPECT_EQ(collection.size(), 4u);
}

TEST(ProfileCollectionTest, RemoveClosesTheGapAndKeepsLookupsRight) {
    ProfileCollection collection = defaults();
    // Taking out the second of four moves the later entries up by one, so a lookup of "8+2 (2)"
    // must still find its own profile and not a neighbour.
    collection.remove("16+4 (4)");
    EXPECT_THAT(collection.keys(), ElementsAre("20+5 (5)", "12+3 (3)", "8+2 (2)"));
    EXPECT_EQ(collection.at("8+2 (2)"), Profile(8, 2));
    EXPECT_FALSE(collection.includes("16+4 (4)"));
    // A removed key counts as new again and goes to the end, not back to its old second place.
    collection.add(Profile(16, 4));
    EXPECT_EQ(collection.keys().back(), "16+4 (4)");
    collection.remove("20+5 (5)");
    EXPECT_EQ(collection.at("12+3 (3)"), Profile(12, 3));
    EXPECT_EQ(collection.first(), Profile(12, 3));
}

TEST(ProfileCollectionTest, ProfilesComeOutAsCopies) {
    ProfileCollection collection = defaults();
    Profile fromAt = collection.at("12+3 (3)");
    fromAt.talk = 99;
    Profile fromFirst = collection.first();
    fromFirst.discussion = 99;
    // These two make sure the edits took hold; otherwise the checks below would pass without
    // proving anything.
    ASSERT_NE(fromAt, Profile(12, 3));
    ASSERT_NE(fromFirst, Profile(20, 5));
    EXPECT_EQ(collection.at("12+3 (3)"), Profile(12, 3));
    EXPECT_EQ(collection.first(), Profile(20, 5));
}

TEST(ProfileCollectionTest, ProfilesGoInAsCopies) {
    ProfileCollection collection;
    Profile profile(10, 2);
    collection.add(profile);
    profile.talk = 11;
    EXPECT_EQ(collection.at("10+2 (2)").talk, 10);
}

TEST(ProfileCollectionTest, SwapCopiesInOrderAndLeavesTheSourceAlone) {
    ProfileCollection source = ProfileCollection::from({Profile(1, 1), Profile(2, 2)});
    source.commit();
    ProfileCollection target = defaults();
    // Despite its name, swap() is a one-way copy: the target's old entries go, and the source
    // keeps its entries and its unchanged state.
    target.swap(source);
    EXPECT_THAT(target.keys(), ElementsAre("1+1 (1)", "2+2 (2)"));
    EXPECT_TRUE(target.changed());
    EXPECT_FALSE(source.changed());
    target.remove("1+1 (1)");
    EXPECT_EQ(source.size(), 2u);

    // Clears the flag left by the earlier swap and removal, so that the last check shows that
    // swapping in an empty collection counts as a change too.
    target.commit();
    target.swap(ProfileCollection());
    EXPECT_TRUE(target.isEmpty());
    EXPECT_TRUE(target.changed());
}

TEST(ProfileCollectionTest, CommitClearsChangedUntilTheNextChange) {
    ProfileCollection collection = defaults();
    const struct {
        const char* what;
        void (*change)(ProfileCollection&);
    } cases[] = {
        {"add", [](ProfileCollection& c) { c.add(Profile(1, 2)); }},
        {"remove", [](ProfileCollection& c) { c.remove("8+2 (2)"); }},
        {"swap", [](ProfileCollection& c) { c.swap(defaultPresets()); }},
    };
    // The cases share one collection and run in order, so each change must be a real one: "1+2
    // (2)" is not there yet and "8+2 (2)" still is. An add or remove without effect would leave
    // changed() false.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        collection.commit();
        EXPECT_FALSE(collection.changed());
        c.change(collection);
        EXPECT_TRUE(collection.changed());
    }
}

TEST(ProfileCollectionTest, KeysAndExportAreNewLists) {
    ProfileCollection collection = defaults();
    auto keys = collection.keys();
    auto texts = collection.exportTexts();
    keys.clear();
    texts.clear();
    EXPECT_EQ(collection.keys().size(), 4u);
    EXPECT_EQ(collection.exportTexts().size(), 4u);
}

}  // namespace
}  // namespace tockwell
