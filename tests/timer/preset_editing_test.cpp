// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "timer/home_fixture.h"

namespace tockwell::testing {
namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// Checks what choosing, typing, saving and deleting do to the active profile, the preset
// collection, the text fields and the store. SetUp starts a home on an empty store, so each test
// begins with the four built-in presets and "20+5 (5)" selected. Typing changes only the active
// profile, and the selection then shows the preset with the same key, or "Custom" if there is
// none. Saving and deleting act on the collection and write the whole list, and both depend on
// what is selected at that moment.
class PresetEditingTest : public HomeFixture {
protected:
    void SetUp() override { start(); }

    MemoryPreferenceStore& store() { return *platform.preferences.store; }
    Strings menuValues() {
        home->buildDropdownMenuIfNeeded();
        Strings values;
        for (const auto& item : home->dropdownItems()) values.push_back(item.value);
        return values;
    }
    // Does both halves of a keystroke. setText alone changes what is shown but not the profile,
    // and onAnyTextFieldChanged alone changes the profile but not the text. Tests that need the
    // two to differ call just one of them.
    void type(std::string_view field, const std::string& text) {
        home->textField(field).setText(text);  // what the field shows
        home->onAnyTextFieldChanged(field, text);
    }
    Strings fields() {
        return {fieldText("Talk"), fieldText("Discussion"), fieldText("Reminder@")};
    }
};

TEST_F(PresetEditingTest, ChoosingAPresetCopiesItAndRefillsTheFields) {
    home->onDropdownValueChanged("12+3 (3)");
    EXPECT_EQ(state().profile, Profile(12, 3));
    EXPECT_EQ(state().seconds, 720);
    EXPECT_EQ(fields(), (Strings{"12", "3", "3"}));
    EXPECT_EQ(store().getString("activeDropdownValue"), "12+3 (3)");

    // The same entry again: a fresh copy and a reset, all fields refilled.
    home->onAnyTextFieldChanged("Talk", "50");
    // Makes sure the edit arrived, so that the return to 12 below proves the preset itself was not
    // changed by it.
    ASSERT_EQ(state().profile.talk, 50);
    home->textField("Talk").setText("");
    home->onDropdownValueChanged("12+3 (3)");
    EXPECT_EQ(state().profile, Profile(12, 3));
    EXPECT_EQ(fieldText("Talk"), "12");
}

TEST_F(PresetEditingTest, ChoosingCustomKeepsTheProfile) {
    type("Talk", "30");
    // Blanks the field without reporting a change, so the profile still has 5. Choosing "Custom"
    // refills the fields from that profile, which brings the 5 back.
    home->textField("Discussion").setText("");
    home->onDropdownValueChanged("Custom");
    EXPECT_EQ(state().profile.talk, 30);
    EXPECT_EQ(state().seconds, 1800);
    EXPECT_EQ(fields(), (Strings{"30", "5", "5"}));
    EXPECT_EQ(store().getString("activeDropdownValue"), "Custom");
}

TEST_F(PresetEditingTest, AValueThatIsNoMenuEntryIsIgnored) {
    // The key is well formed but belongs to no preset, so neither the selection nor the store
    // changes.
    home->onDropdownValueChanged("3+3 (3)");
    EXPECT_EQ(home->activeDropdownValue(), "20+5 (5)");
    EXPECT_TRUE(store().writes.empty());
}

TEST_F(PresetEditingTest, TypingEditsTheActiveProfileOnly) {
    // The rows build on each other, because the home is started once for the whole test. 20-5-5
    // becomes 16-5-5, then 16-4-5, then 16-4-4, which matches a preset. Reordering the rows would
    // change the expected values.
    const struct {
        const char* field;
        const char* text;
        Profile expected;
        const char* selected;
    } cases[] = {
        {"Talk", "16", Profile(16, 5, 5), "Custom"},
        {"Discussion", "4", Profile(16, 4, 5), "Custom"},
        {"Reminder@", "4", Profile(16, 4, 4), "16+4 (4)"},  // now equals a preset
        {"Talk", "016", Profile(16, 4, 4), "16+4 (4)"},     // leading zeros
        {"Reminder@", "0", Profile(16, 4, 4), "Custom"},    // stays 0 in place
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.field << "=" << c.text);
        type(c.field, c.text);
        EXPECT_EQ(state().profile.talk, c.expected.talk);
        EXPECT_EQ(state().profile.discussion, c.expected.discussion);
        // The expected profile in this row has a reminder of 4, so the 0 is checked separately.
        // Editing in place keeps the 0 and does not replace it with the discussion's length, and
        // no preset has that key.
        if (std::string_view(c.text) == "0") {
            EXPECT_EQ(state().profile.reminder, 0);
        } else {
            EXPECT_EQ(state().profile.reminder, c.expected.reminder);
        }
        EXPECT_EQ(state().seconds, state().profile.talk * 60);
        EXPECT_EQ(home->activeDropdownValue(), c.selected);
        EXPECT_EQ(fieldText(c.field), c.text);  // the user's text stays
    }
    EXPECT_TRUE(store().writes.empty());
    // The edits began from this preset, yet it still has its own minutes: the active profile is a
    // copy.
    EXPECT_EQ(state().profiles.at("20+5 (5)"), Profile(20, 5));
}

TEST_F(PresetEditingTest, TextThatIsNoNumberInRangeChangesNothing) {
    // Only plain digits count, so signs, spaces and letters are refused. The two long numbers are
    // refused for their size, since minutes times 60 must fit into a signed 64-bit integer.
    const char* cases[] = {
        "", "12a", "-3", "+3", " 3", "153722867280912931", "99999999999999999999999"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        home->onAnyTextFieldChanged("Talk", text);
        EXPECT_EQ(state().profile, Profile(20, 5));
        EXPECT_EQ(state().seconds, 1200);
        EXPECT_EQ(home->activeDropdownValue(), "20+5 (5)");
    }
    // The largest talk accepted: times 60 it gives 9223372036854775800, which is 7 below the
    // 64-bit maximum. One more minute would overflow.
    home->onAnyTextFieldChanged("Talk", "153722867280912930");
    EXPECT_EQ(state().seconds, 9223372036854775800);
}

TEST_F(PresetEditingTest, EmptiedFieldIsRefilledWhenTheFocusLeaves) {
    home->textField("Talk").setText("");
    home->onAnyTextFieldChanged("Talk", "");
    // Typing in another field does not refill the blank one, and the profile keeps its last valid
    // talk of 20.
    type("Discussion", "7");
    EXPECT_EQ(state().profile.talk, 20);
    // Gaining focus refills nothing, so a user can clear a field and type a new number. Losing
    // focus writes the profile back into the fields.
    home->onFieldFocusChanged(true);
    EXPECT_EQ(fieldText("Talk"), "");
    home->onFieldFocusChanged(false);
    EXPECT_EQ(fields(), (Strings{"20", "7", "5"}));
}

TEST_F(PresetEditingTest, SaveAppendsBeforeCustomAndStoresTheList) {
    type("Talk", "10");
    type("Discussion", "2");
    type("Reminder@", "2");
    home->onSaveButtonPressed();
    EXPECT_EQ(home->activeDropdownValue(), "10+2 (2)");
    EXPECT_THAT(menuValues(),
                ElementsAre("20+5 (5)", "16+4 (4)", "12+3 (3)", "8+2 (2)", "10+2 (2)", "Custom"));
    // The store holds the dashed text of each preset, not the key shown in the menu.
    EXPECT_EQ(store().getStringList("presets"),
              (Strings{"20-5-5", "16-4-4", "12-3-3", "8-2-2", "10-2-2"}));
    // Saving writes the list only. The selection is stored when the user picks a menu entry.
    EXPECT_FALSE(store().getString("activeDropdownValue"));
}

TEST_F(PresetEditingTest, SaveWhileAPresetIsSelectedDoesNothing) {
    home->onSaveButtonPressed();
    EXPECT_TRUE(store().writes.empty());
    EXPECT_EQ(state().profiles.size(), 4u);
}

TEST_F(PresetEditingTest, SaveOfAProfileThatIsAlreadyAPreset) {
    home->onDropdownValueChanged("Custom");
    // Choosing "Custom" has just stored the selection. Clearing the writes leaves only those made
    // by the save.
    store().writes.clear();
    home->onSaveButtonPressed();
    EXPECT_EQ(home->activeDropdownValue(), "20+5 (5)");
    EXPECT_EQ(state().profiles.size(), 4u);
    // The collection already has the key and does not grow, but the list is written all the same
    // and the selection moves to the preset.
    ASSERT_EQ(store().writes.size(), 1u);
    EXPECT_EQ(store().getStringList("presets"), (Strings{"20-5-5", "16-4-4", "12-3-3", "8-2-2"}));
}

TEST_F(PresetEditingTest, SaveWithATypedReminderOfZero) {
    type("Reminder@", "0");
    home->onSaveButtonPressed();
    // The key is made from the profile as typed, with its 0, while the saved copy gets the
    // discussion's 5 as its reminder. The stored text comes from that copy.
    EXPECT_EQ(home->activeDropdownValue(), "20+5 (0)");
    EXPECT_EQ(state().profiles.at("20+5 (0)"), Profile(20, 5, 5));
    EXPECT_EQ(store().getStringList("presets")->back(), "20-5-5");
}

TEST_F(PresetEditingTest, DeleteSelectsTheNewFirstPreset) {
    home->onDropdownValueChanged("12+3 (3)");
    home->onDeleteButtonPressed();
    EXPECT_THAT(menuValues(), ElementsAre("20+5 (5)", "16+4 (4)", "8+2 (2)", "Custom"));
    EXPECT_EQ(home->activeDropdownValue(), "20+5 (5)");
    EXPECT_EQ(state().seconds, 1200);
    EXPECT_EQ(store().getStringList("presets"), (Strings{"20-5-5", "16-4-4", "8-2-2"}));
    // The stored selection still names the deleted preset: the next start ignores it.
    EXPECT_EQ(store().getString("activeDropdownValue"), "12+3 (3)");
}

TEST_F(PresetEditingTest, DeletingTheLastPresetLeavesOnlyCustom) {
    // Each delete selects the new first preset, so four presses in a row empty the collection.
    for (int i = 0; i < 4; ++i) home->onDeleteButtonPressed();
    type("Talk", "9");
    home->onDeleteButtonPressed();  // "Custom" now: nothing to delete
    EXPECT_THAT(menuValues(), ElementsAre("Custom"));
    EXPECT_EQ(home->activeDropdownValue(), "Custom");
    EXPECT_EQ(state().profile.talk, 9);
    // The empty list is stored as such, so the next start does not bring the built-in presets
    // back.
    EXPECT_EQ(store().getStringList("presets"), Strings{});
}

TEST_F(PresetEditingTest, DeleteOfTheBuiltInPresetAfterTypingItsValues) {
    home->onDropdownValueChanged("Custom");
    type("Talk", "16");
    type("Discussion", "4");
    type("Reminder@", "4");
    EXPECT_EQ(home->activeDropdownValue(), "16+4 (4)");
    // The typed values already match a preset, so there is nothing to save. The delete that
    // follows goes by the selection, whether it was picked or typed.
    home->onSaveButtonPressed();
    EXPECT_EQ(state().profiles.size(), 4u);
    home->onDeleteButtonPressed();
    EXPECT_FALSE(state().profiles.includes("16+4 (4)"));
}

TEST_F(PresetEditingTest, MenuIsRebuiltOnlyWhenTheCollectionChanged) {
    // Brings the menu up to date first, so that the count read next is a settled starting point.
    menuValues();
    // This local hides the fixture's counter of the same name: it counts menu builds, not state
    // updates.
    const auto builds = home->menuBuilds();
    home->buildDropdownMenuIfNeeded();
    EXPECT_EQ(home->menuBuilds(), builds);
    home->onDeleteButtonPressed();
    home->buildDropdownMenuIfNeeded();
    EXPECT_EQ(home->menuBuilds(), builds + 1);
    EXPECT_EQ(home->dropdownItems().back().value, "Custom");
}

}  // namespace
}  // namespace tockwell::testing
