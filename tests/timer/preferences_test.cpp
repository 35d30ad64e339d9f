// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "timer/home_fixture.h"

namespace tockwell::testing {
namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// Checks how stored settings become state at start and how the switches are written back. A test
// puts values into store(), then start() builds a home whose initState reads them. The store
// belongs to the platform and not to the home, so its values and recorded writes stay in place
// when a test calls start() again. A setting that is absent or of the wrong type falls back to its
// default on its own, without disturbing the others.
class PreferencesTest : public HomeFixture {
protected:
    MemoryPreferenceStore& store() { return *platform.preferences.store; }
    // The items are made on demand and a new home has none, so the build must be asked for before
    // they are read.
    std::vector<std::string> menuValues() {
        home->buildDropdownMenuIfNeeded();
        std::vector<std::string> values;
        for (const auto& item : home->dropdownItems()) values.push_back(item.value);
        return values;
    }
};

TEST_F(PreferencesTest, FirstStartWithNothingStored) {
    start();
    EXPECT_THAT(menuValues(), ElementsAre("20+5 (5)", "16+4 (4)", "12+3 (3)", "8+2 (2)", "Custom"));
    EXPECT_EQ(home->activeDropdownValue(), "20+5 (5)");
    // The first preset is selected, and its 20 minutes give 20 * 60 = 1200 seconds.
    EXPECT_EQ(state().seconds, 1200);
    EXPECT_EQ(fieldText("Talk"), "20");
    EXPECT_EQ(fieldText("Discussion"), "5");
    EXPECT_EQ(fieldText("Reminder@"), "5");
    EXPECT_TRUE(state().remindMe);
    EXPECT_FALSE(state().showSecondaryClock);
    EXPECT_TRUE(state().timerIsPrimary);
    // The defaults live in memory only: starting does not write them to the store.
    EXPECT_TRUE(store().writes.empty());
}

TEST_F(PreferencesTest, StoredPresetsAreParsedAndDuplicatesSkipped) {
    // Presets count as duplicates by key, not by text. A stored reminder of 0 takes the length of
    // the discussion, so "20-5-0" has the key "20+5 (5)" just like "20-5-5", and one entry
    // remains. A text needs three numbers, which rules out "20-5", and a number too large for 64
    // bits is skipped with its whole entry. The first preset left is the one selected.
    const struct {
        const char* what;
        Strings stored;
        Strings menu;
        const char* selected;
    } cases[] = {
        {"same key twice",
         {"20-5-5", "20-5-0", "8-2-2"},
         {"20+5 (5)", "8+2 (2)", "Custom"},
         "20+5 (5)"},
        {"unparsable texts skipped",
         {"x", "20-5", "9-1-1", "", "99999999999999999999-1-1"},
         {"9+1 (1)", "Custom"},
         "9+1 (1)"},
        // No preset is left, as with an empty list: nothing else can be selected.
        {"all unparsable", {"a-b-c"}, {"Custom"}, "Custom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store().values["presets"] = c.stored;
        start();
        EXPECT_EQ(menuValues(), c.menu);
        EXPECT_EQ(home->activeDropdownValue(), c.selected);
    }
}

// An empty list is not the same as a missing one: a missing list brings in the four built-in
// presets, an empty one leaves none. The active profile is then all zeros, and the fields show "0"
// instead of staying blank.
TEST_F(PreferencesTest, StoredEmptyListMeansNoPresets) {
    store().values["presets"] = Strings{};
    start();
    EXPECT_THAT(menuValues(), ElementsAre("Custom"));
    EXPECT_EQ(home->activeDropdownValue(), "Custom");
    EXPECT_EQ(state().profile, Profile(0, 0, 0));
    EXPECT_EQ(fieldText("Talk"), "0");
    EXPECT_EQ(fieldText("Discussion"), "0");
    EXPECT_EQ(fieldText("Reminder@"), "0");
}

TEST_F(PreferencesTest, StoredSelection) {
    // Only the key of an existing preset is taken over. "Custom" carries no minutes that could be
    // restored, so it falls back to the first preset, as a key without a preset does.
    const struct {
        const char* stored;
        const char* selected;
        std::int64_t seconds;
    } cases[] = {
        {"12+3 (3)", "12+3 (3)", 720},
        {"Custom", "20+5 (5)", 1200},
        {"7+1 (1)", "20+5 (5)", 1200},  // a deleted preset
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written out as std::string, since a char pointer also converts to bool and the store
        // holds values of both types.
        store().values["activeDropdownValue"] = std::string(c.stored);
        start();
        EXPECT_EQ(home->activeDropdownValue(), c.selected);
        EXPECT_EQ(state().seconds, c.seconds);
    }
}

TEST_F(PreferencesTest, StoredSwitches) {
    store().values["timerIsPrimary"] = false;
    start();
    EXPECT_FALSE(state().timerIsPrimary);
    EXPECT_TRUE(state().remindMe);
    EXPECT_FALSE(state().showSecondaryClock);
}

TEST_F(PreferencesTest, ValuesOfAnotherTypeCountAsAbsent) {
    // The text "false" does not switch the reminder off: a value is used only if its type fits,
    // and is not converted.
    store().values["remindMe"] = std::string("false");
    store().values["presets"] = std::string("20-5-5");
    store().values["activeDropdownValue"] = true;
    start();
    EXPECT_TRUE(state().remindMe);
    EXPECT_EQ(state().profiles.size(), 4u);
    EXPECT_EQ(home->activeDropdownValue(), "20+5 (5)");
}

TEST_F(PreferencesTest, TogglesFlipAndStoreTheNewValue) {
    start();
    home->onBellButtonPressed();
    home->onBellButtonPressed();
    home->onArrowButtonPressed();
    home->onSecondaryClockPressed();
    // The indexed reads below need all four entries, so the test stops here if one is missing.
    ASSERT_EQ(store().writes.size(), 4u);
    EXPECT_EQ(store().writes[0],
              (std::pair<std::string, MemoryPreferenceStore::Value>("remindMe", false)));
    // remindMe starts as true, so the first press stored false and the second stores true again.
    EXPECT_EQ(store().writes[1].second, MemoryPreferenceStore::Value(true));
    EXPECT_EQ(store().writes[2],
              (std::pair<std::string, MemoryPreferenceStore::Value>("showSecondaryClock", true)));
    EXPECT_EQ(store().writes[3],
              (std::pair<std::string, MemoryPreferenceStore::Value>("timerIsPrimary", false)));
    EXPECT_EQ(builds, 4);
}

TEST_F(PreferencesTest, TogglesWorkDuringARun) {
    start();
    home->onPlayButtonPressed();
    home->onArrowButtonPressed();
    home->onSecondaryClockPressed();
    EXPECT_EQ(state().mode, ModeRegister::TALK);
    EXPECT_TRUE(state().showSecondaryClock);
    EXPECT_FALSE(state().timerIsPrimary);
}

// The overtime flash asked for one start (the command line): on in the state, the stored
// switch as it was, and the next start reads the stored value again.
TEST_F(PreferencesTest, OvertimeFlashForThisRunLeavesTheStoredSwitch) {
    const struct {
        const char* what;
        std::optional<bool> stored;
        int builds;
    } cases[] = {
        {"stored off", false, 1},
        {"nothing stored", std::nullopt, 1},
        {"stored on: nothing to change", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new store. Otherwise "nothing stored" would find the false left by the
        // case before it.
        platform.preferences.store = std::make_shared<MemoryPreferenceStore>();
        if (c.stored) store().values["overtimeFlash"] = *c.stored;
        start();
        home->flashOvertimeThisRun();
        EXPECT_TRUE(state().overtimeFlash);
        // The update is counted only if the switch really changes, so a stored true gives 0.
        EXPECT_EQ(builds, c.builds);
        EXPECT_TRUE(store().writes.empty());
        // A second home on the same store shows that the flash was held by the first home alone.
        start();
        EXPECT_EQ(state().overtimeFlash, c.stored.value_or(false));
    }
}

}  // namespace
}  // namespace tockwell::testing
