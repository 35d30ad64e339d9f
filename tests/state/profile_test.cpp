// SPDX-License-Identifier: MIT
#include "state/profile.h"

#include <gtest/gtest.h>

#include "state/minutes.h"

namespace tockwell {
namespace {

// Checks how a profile settles its reminder, copies itself and is turned into and out of text, and
// how minutes are parsed and converted to seconds. Construction replaces a reminder below one with
// the discussion length, and the results of clone() and fromString() follow the same rule. Writing
// the field directly bypasses it, which is how the tests obtain a reminder of 0.
TEST(ProfileTest, ReminderBelowOneBecomesTheDiscussion) {
    const struct {
        std::int64_t talk, discussion, reminder, expected;
    } cases[] = {
        {20, 5, -1, 5}, {20, 5, 1, 1}, {20, 5, 0, 5}, {20, 5, -3, 5}, {20, 0, -1, 0},
        {20, 5, 30, 30}, {0, 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.talk << "/" << c.discussion << "/" << c.reminder);
        const Profile profile(c.talk, c.discussion, c.reminder);
        EXPECT_EQ(profile.talk, c.talk);
        EXPECT_EQ(profile.discussion, c.discussion);
        // With a discussion of 5, reminders of 0, -1 and -3 all become 5; with a discussion of 0
        // the result is 0. There is no upper limit: 30 stays 30 although the talk lasts 20.
        EXPECT_EQ(profile.reminder, c.expected);
    }
    EXPECT_EQ(Profile(20, 5).reminder, 5);
}

TEST(ProfileTest, CloneAppliesTheRuleAgain) {
    Profile edited(20, 5, 3);
    edited.reminder = 0;  // as an edit in the drawer leaves it
    // The copy gets 5 in place of 0 while the original keeps its 0, so a clone is not always equal
    // to its source.
    const Profile copy = edited.clone();
    EXPECT_EQ(copy, Profile(20, 5, 5));
    EXPECT_EQ(edited.reminder, 0);

    const Profile unchanged(16, 4, 2);
    const Profile same = unchanged.clone();
    EXPECT_EQ(same, unchanged);
    EXPECT_NE(&same, &unchanged);
}

TEST(ProfileTest, TextForms) {
    const Profile profile(20, 5, 5);
    EXPECT_EQ(profile.lengthsText(), "20+5");
    EXPECT_EQ(profile.key(), "20+5 (5)");
    EXPECT_EQ(profile.toString(), "20-5-5");

    Profile edited(20, 5);
    edited.reminder = 0;
    // key() shows the field as it stands and does not apply the rule, so an edited profile gets a
    // different key from the one it had before.
    EXPECT_EQ(edited.key(), "20+5 (0)");
    EXPECT_EQ(Profile(kMaxMinutes, 0, 1).toString(), "153722867280912930-0-1");
}

TEST(ProfileTest, FromStringParsesStorageTexts) {
    const struct {
        std::string_view text;
        Profile expected;
    } cases[] = {
        {"20-5-5", Profile(20, 5, 5)},
        {"20-5-0", Profile(20, 5, 5)},
        {"30-10-2-9", Profile(30, 10, 2)},
        {"30-10-2-", Profile(30, 10, 2)},
        {"30-10-2-x", Profile(30, 10, 2)},
        {"05-005-0", Profile(5, 5, 5)},
        {"0-0-0", Profile(0, 0, 0)},
        {"153722867280912930-0-1", Profile(kMaxMinutes, 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Whatever follows a third dash is ignored, even when empty or not a number, and leading
        // zeros are accepted. The third number is required, but 0 there yields the discussion
        // length.
        const auto parsed = Profile::fromString(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);
    }
}

TEST(ProfileTest, FromStringRejectsWhatIsNoStorageText) {
    // The last entry gives its length of 6 because a view made from the bare literal would end at
    // the NUL and hold only "5".
    const std::string_view cases[] = {
        "", "-", "--", "---", "20-5", "20-5-", "ten-five-one", "20--5-5", "-20-5-5",
        "+5-5-5", " 5-5-5", "5-5-5 ", "5-5- 5", "5.0-5-5", "0x10-5-5", "1e3-5-5",
        "\xd9\xa5-5-5",                // ARABIC-INDIC DIGIT FIVE
        "\xef\xbc\x95-5-5",            // FULLWIDTH DIGIT FIVE
        "153722867280912931-0-1",      // seconds would not fit 64 bits
        "9223372036854775807-0-1",     // the largest 64-bit number
        "99999999999999999999999-5-5", // beyond 64 bits
        std::string_view("5\0-5-5", 6),
    };
    for (const auto text : cases) {
        // The quotes make the empty text and stray spaces visible in a failure message.
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        EXPECT_FALSE(Profile::fromString(text).has_value());
    }
}

TEST(MinutesTest, RangeIsWhatFitsAsSeconds) {
    EXPECT_EQ(parseMinutes("153722867280912930"), kMaxMinutes);
    // 153722867280912930 * 60 is 9223372036854775800, just 7 below the largest 64-bit value, so
    // one more minute would overflow.
    EXPECT_EQ(minutesToSeconds(kMaxMinutes), 9223372036854775800);
    EXPECT_EQ(minutesToSeconds(kMinMinutes), -9223372036854775800);
    EXPECT_FALSE(parseMinutes("153722867280912931"));
    EXPECT_EQ(parseMinutes("007"), 7);
    // The range reaches down to kMinMinutes, but the parser takes no sign.
    EXPECT_FALSE(parseMinutes("-7"));
    // Saturates instead of overflowing for values no parser lets in.
    EXPECT_EQ(minutesToSeconds(kMaxMinutes + 1), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(minutesToSeconds(std::numeric_limits<std::int64_t>::min()),
              std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace tockwell
