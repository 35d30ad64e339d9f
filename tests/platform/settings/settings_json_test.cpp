// SPDX-License-Identifier: MIT
#include "platform/settings/settings_json.h"

#include <string>

#include <gtest/gtest.h>

namespace tockwell {
namespace {

using Outcome = DecodedSettings::Outcome;

// For 2 levels this gives [[]], so the innermost empty list counts as a level.
std::string nestedLists(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// For 3 levels this gives {"a":{"a":{}}}: two wrappers and the innermost empty object. At least
// one level is required, because levels - 1 would wrap around for 0.
std::string nestedObjects(std::size_t levels) {
    std::string text;
    for (std::size_t level = 1; level < levels; ++level) text += R"({"a":)";
    text += "{}";
    return text + std::string(levels - 1, '}');
}

TEST(SettingsJsonTest, TellsObjectsFromOtherJsonAndFromNonJson) {
    const struct {
        const char* name;
        // A std::string, not a C string, so that the row with a NUL keeps all three of its
        // characters.
        std::string text;
        Outcome outcome;
    } cases[] = {
        {"empty object", "{}", Outcome::Object},
        {"byte order mark", "\xef\xbb\xbf{}", Outcome::Object},
        {"white space around", " \r\n{ } \n", Outcome::Object},
        {"list", "[]", Outcome::NotAnObject},
        {"text", R"("{}")", Outcome::NotAnObject},
        {"false", "false", Outcome::NotAnObject},
        {"nothing", "", Outcome::NotJson},
        {"two values", "{}{}", Outcome::NotJson},
        {"single quotes", "{'a':1}", Outcome::NotJson},
        {"trailing comma", R"({"a":1,})", Outcome::NotJson},
        {"NUL inside", std::string("{}\0", 3), Outcome::NotJson},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedSettings decoded = decodeSettingsText(c.text);
        EXPECT_EQ(decoded.outcome, c.outcome);
        // The error text is empty exactly when the outcome is Object.
        EXPECT_EQ(decoded.error.empty(), c.outcome == Outcome::Object) << decoded.error;
        // Holds for failures too: the caller then gets an empty object, not a null value.
        EXPECT_TRUE(decoded.object.is_object());
        if (c.outcome != Outcome::Object) {
            EXPECT_TRUE(decoded.object.empty());
        }
    }
}

// The outer object counts as a level, so the list rows put one list fewer than the limit inside it
// to land exactly on the limit, and one more to pass it.
TEST(SettingsJsonTest, NestingIsAcceptedUpToTheLimit) {
    const struct {
        const char* name;
        std::string text;
        Outcome outcome;
    } cases[] = {
        {"objects at the limit", nestedObjects(kMaxSettingsNestingDepth), Outcome::Object},
        {"objects past the limit", nestedObjects(kMaxSettingsNestingDepth + 1), Outcome::NotJson},
        {"lists at the limit", "{\"a\":" + nestedLists(kMaxSettingsNestingDepth - 1) + "}",
         Outcome::Object},
        {"lists past the limit", "{\"a\":" + nestedLists(kMaxSettingsNestingDepth) + "}",
         Outcome::NotJson},
        {"a million open lists", std::string(1'000'000, '['), Outcome::NotJson},
        {"a million lists", nestedLists(1'000'000), Outcome::NotJson},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows a million levels deep must come back as NotJson; a parser that recursed for
        // each level without a bound could run out of stack here.
        const DecodedSettings decoded = decodeSettingsText(c.text);
        EXPECT_EQ(decoded.outcome, c.outcome) << decoded.error;
        // What is accepted can be written again (dump recurses per level).
        if (decoded.outcome == Outcome::Object) {
            EXPECT_EQ(encodeSettings(decoded.object), c.text);
        }
    }
}

// With 3 members the text is {"k0":0,"k1":1,"k2":2,"k1":"first again","k1":"last"} and the
// expected result {"k0":0,"k1":"last","k2":2}.
TEST(SettingsJsonTest, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    // 40 members take the hash-indexed path, 3 the plain scan.
    for (const int members : {3, 40}) {
        SCOPED_TRACE(members);
        std::string text = "{";
        std::string expected = "{";
        for (int i = 0; i < members; ++i) {
            // Always ends in a comma, because the repeated keys follow; the expected text closes
            // its brace after the last member instead.
            text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
            expected += "\"k" + std::to_string(i) +
                        "\":" + (i == 1 ? "\"last\"" : std::to_string(i)) +
                        (i + 1 < members ? "," : "}");
        }
        text += R"("k1":"first again","k1":"last"})";
        const DecodedSettings decoded = decodeSettingsText(text);
        ASSERT_EQ(decoded.outcome, Outcome::Object) << decoded.error;
        EXPECT_EQ(encodeSettings(decoded.object), expected);
    }
}

TEST(SettingsJsonTest, ALargeObjectKeepsTheOrderOfTheText) {
    // Keys in falling order, so that any sorting shows.
    std::string text = "{";
    for (int i = 50'000; i > 0; --i) {
        text += "\"" + std::to_string(i) + "\":[" + std::to_string(i) + "]";
        text += i > 1 ? "," : "}";
    }
    const DecodedSettings decoded = decodeSettingsText(text);
    ASSERT_EQ(decoded.outcome, Outcome::Object) << decoded.error;
    EXPECT_EQ(decoded.object.size(), 50'000u);
    // Compared with == inside EXPECT_TRUE so that a failure does not print two texts of several
    // hundred kilobytes.
    EXPECT_TRUE(encodeSettings(decoded.object) == text);
}

TEST(SettingsJsonTest, EncodesWithoutWhiteSpaceAsUtf8) {
    // The ordered type keeps members as inserted, where plain nlohmann::json would sort them by
    // key.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["lumaret.activeDropdownValue"] = "12+3 (3) – é";
    // The braces make a list here; nlohmann would build an object only if each element were itself
    // a pair starting with a string.
    object["lumaret.presets"] = {"20-5-5", "8-2-2"};
    object["lumaret.remindMe"] = false;
    EXPECT_EQ(encodeSettings(object),
              R"json({"lumaret.activeDropdownValue":"12+3 (3) – é",)json"
              R"("lumaret.presets":["20-5-5","8-2-2"],"lumaret.remindMe":false})");
}

}  // namespace
}  // namespace tockwell
