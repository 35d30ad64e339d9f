// SPDX-License-Identifier: MIT
#include "fleet/fleet_choice.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tockwell::fleet {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own. The process id and the test's name are part of the
// folder's name, so tests that run at the same time do not share files.
class FleetChoiceFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tockwell-fleet-choice-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder of this name behind; its files would
        // upset the tests that expect none.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Only the path is set here. The file does not exist until a test writes it.
        file_ = dir_ / kFleetChoiceFileName;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the next call reads it.
    void write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
    // Returns an empty string for a file that cannot be opened, so a missing file shows up as a
    // failed comparison.
    static std::string textOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    fs::path file_;
};

// Each member differs from its default, so one that is not written or not read back makes the
// comparison fail.
const FleetChoice kChoice{"mqtts://broker.lan:8883/fosdem", "Hall A", "/etc/tockwell/ca.crt",
                          "/home/av/.fleet-credentials",    true,     true};

FleetChoice joinedOnly() {
    FleetChoice choice;
    choice.joined = true;
    return choice;
}

FleetChoice addressOnly(std::string address) {
    FleetChoice choice;
    choice.address = std::move(address);
    return choice;
}

TEST_F(FleetChoiceFile, ReadsWhatItWrote) {
    // The second round writes the default choice over the file of the first. As members already in
    // the file can survive a write, this also shows that the old values of known members do not.
    for (const FleetChoice& choice : {kChoice, FleetChoice{}}) {
        ASSERT_EQ(writeFleetChoice(file_, choice), std::nullopt);
        const FleetChoiceRead read = readFleetChoice(file_);
        ASSERT_TRUE(read.choice.has_value()) << read.problem;
        EXPECT_EQ(*read.choice, choice);
        EXPECT_TRUE(read.problem.empty());
    }
}

TEST_F(FleetChoiceFile, ReadsEachFileAsItCan) {
    const struct {
        const char* name;
        // No text and empty text are different cases: a missing file gives no choice and no
        // problem, while an empty one is reported as a problem.
        std::optional<std::string> text;  // nothing: no file
        bool hasChoice;
        bool hasProblem;
        FleetChoice expected;
    } cases[] = {
        {"no file", std::nullopt, false, false, {}},
        {"empty file", "", false, true, {}},
        {"not JSON", "{\"address\": \"mqtt://a/b\"", false, true, {}},
        {"not an object", "[\"mqtt://a/b\"]", false, true, {}},
        {"an empty object", "{}", true, false, {}},
        {"every member",
         nlohmann::json{{"address", "mqtt://a/b"},
                        {"room", "R"},
                        {"caFile", "/ca"},
                        {"credentialsFile", "/c"},
                        {"allowControl", true},
                        {"joined", true}}
             .dump(),
         true, false, FleetChoice{"mqtt://a/b", "R", "/ca", "/c", true, true}},
        {"members of the wrong type are left out",
         R"({"address": 5, "room": ["R"], "allowControl": "yes", "joined": true})", true, false,
         joinedOnly()},
        {"unknown members are read past", R"({"address": "mqtt://a/b", "colour": "red"})", true,
         false, addressOnly("mqtt://a/b")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file of the case before, so that "no file" holds wherever that case stands in
        // the table.
        fs::remove(file_);
        if (c.text) write(*c.text);
        const FleetChoiceRead read = readFleetChoice(file_);
        EXPECT_EQ(read.choice.has_value(), c.hasChoice);
        EXPECT_EQ(!read.problem.empty(), c.hasProblem) << read.problem;
        // The expected choice is compared only when there is one; for the others the {} in the
        // table has no meaning.
        if (read.choice) {
            EXPECT_EQ(*read.choice, c.expected);
        }
    }
}

TEST_F(FleetChoiceFile, KeepsMembersItDoesNotKnow) {
    write(R"({"note": "the booth's laptop", "address": "mqtt://old/x", "extra": {"a": 1}})");
    ASSERT_EQ(writeFleetChoice(file_, kChoice), std::nullopt);
    // ordered_json keeps the order of the file. The plain json type sorts its keys, so "address"
    // would come first and the check on "note" below could not work.
    const auto document = nlohmann::ordered_json::parse(textOf(file_));
    EXPECT_EQ(document["note"], "the booth's laptop");
    EXPECT_EQ(document["extra"]["a"], 1);
    EXPECT_EQ(document["address"], kChoice.address);
    EXPECT_EQ(document.begin().key(), "note") << "the file's order is kept";
}

TEST_F(FleetChoiceFile, SetsAnUnreadableFileAsideBeforeWriting) {
    write("{ not json");
    ASSERT_EQ(writeFleetChoice(file_, kChoice), std::nullopt);
    fs::path aside = file_;
    // Appends to the file name itself; operator/= would name an entry in a folder instead.
    aside += ".unreadable";
    EXPECT_EQ(textOf(aside), "{ not json");
    EXPECT_EQ(readFleetChoice(file_).choice, kChoice);
}

TEST_F(FleetChoiceFile, HoldsNoSecretAndLeavesNoTemporaryFile) {
    ASSERT_EQ(writeFleetChoice(file_, kChoice), std::nullopt);
    const auto document = nlohmann::ordered_json::parse(textOf(file_));
    // Looks at the names of the members, not their values: the path of the credentials file may be
    // stored, but no user or password.
    for (const auto& [key, value] : document.items()) {
        EXPECT_EQ(key.find("password"), std::string::npos) << key;
        EXPECT_EQ(key.find("user"), std::string::npos) << key;
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++files;
    // Only the choice itself may remain, so a temporary file left by the write would make this 2.
    EXPECT_EQ(files, 1);
}

TEST_F(FleetChoiceFile, ReportsAFolderItCannotWriteTo) {
    // The writer does not create the missing parent folder; it returns a problem, where nullopt
    // would mean success.
    EXPECT_NE(writeFleetChoice(dir_ / "missing-folder" / "fleet.json", kChoice), std::nullopt);
}

}  // namespace
}  // namespace tockwell::fleet
