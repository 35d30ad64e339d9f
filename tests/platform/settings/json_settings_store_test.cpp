// SPDX-License-Identifier: MIT
#include "platform/settings/json_settings_store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings_test_files.h"

namespace tockwell {
namespace {

namespace fs = std::filesystem;
using testing::DiagnosticLines;
using testing::fileNames;
using testing::readFile;
using testing::TemporaryDirectory;
using testing::writeFile;
using StringList = std::vector<std::string>;

// Every write takes the lock on this file beside the settings file.
constexpr const char* kLock = "settings_store.json.lock";

class JsonSettingsStoreTest : public ::testing::Test {
protected:
    // Uses `directory` as it is at the time of the call, so a test may change it first. A second
    // call plays the part of a restart, and the stores a test opens report into the same
    // `diagnostics`.
    std::shared_ptr<JsonSettingsStore> open() {
        return JsonSettingsStore::openFile(directory, diagnostics.sink());
    }
    fs::path file() const { return directory / "settings_store.json"; }
    std::string fileText() const { return readFile(file()); }

    // Must stay above `directory`, whose initialiser takes its path: members are initialised in
    // the order they are declared.
    TemporaryDirectory temporary;
    fs::path directory = temporary.path() / "tockwell";
    DiagnosticLines diagnostics;
};

TEST_F(JsonSettingsStoreTest, FirstStartHasNoValuesAndWritesNothingUntilASettingChanges) {
    auto store = open();
    EXPECT_EQ(store->getStringList("presets"), std::nullopt);
    EXPECT_EQ(store->getString("activeDropdownValue"), std::nullopt);
    EXPECT_EQ(store->getBool("remindMe"), std::nullopt);
    // Not even the folder is created by opening the store and reading from it.
    EXPECT_FALSE(fs::exists(directory));
    EXPECT_TRUE(diagnostics.lines.empty());

    store->setBool("showSecondaryClock", true);
    // The key in the file is the caller's key behind "lumaret.". The comparison is exact, so the
    // text has no spaces and no newline at its end.
    EXPECT_EQ(fileText(), R"({"lumaret.showSecondaryClock":true})");
}

TEST_F(JsonSettingsStoreTest, BellOffThenSavedPresetGivesTheExactFile) {
    auto store = open();
    store->setBool("remindMe", false);
    store->setStringList("presets", {"20-5-5", "16-4-4", "12-3-3", "8-2-2", "10-2-2"});
    // Members stand in the order in which they were first set, the bell before the presets.
    EXPECT_EQ(fileText(),
              R"({"lumaret.remindMe":false,"lumaret.presets":["20-5-5","16-4-4","12-3-3",)"
              R"("8-2-2","10-2-2"]})");
    EXPECT_TRUE(diagnostics.lines.empty());
}

TEST_F(JsonSettingsStoreTest, ValuesSurviveARestart) {
    {
        // The inner scope lets go of this store before the next one is opened, so the values below
        // have to come from the file.
        auto store = open();
        store->setStringList("presets", {});
        store->setString("activeDropdownValue", "Custom");
        store->setBool("timerIsPrimary", false);
        // Set twice on purpose: the later value must be the one found after the restart.
        store->setBool("timerIsPrimary", true);
    }
    auto store = open();
    // An empty list is a stored value, not an absent one.
    EXPECT_EQ(store->getStringList("presets"), StringList{});
    EXPECT_EQ(store->getString("activeDropdownValue"), "Custom");
    EXPECT_EQ(store->getBool("timerIsPrimary"), true);
}

TEST_F(JsonSettingsStoreTest, MembersKeepTheirOrderAndNewKeysAreAppended) {
    writeFile(file(), R"({"lumaret.timerIsPrimary":true,"other":1,"lumaret.presets":["8-2-2"]})");
    auto store = open();
    // The keys are set in another order than the file has them. "presets" and "timerIsPrimary"
    // change where they stand, and only "remindMe", which the file lacks, goes to the end.
    store->setStringList("presets", {"8-2-2", "6-2-2"});
    store->setBool("remindMe", true);
    store->setBool("timerIsPrimary", false);
    EXPECT_EQ(fileText(),
              R"({"lumaret.timerIsPrimary":false,"other":1,"lumaret.presets":["8-2-2","6-2-2"],)"
              R"("lumaret.remindMe":true})");
}

// The foreign members include near misses, "remindMe" with no prefix and "lumaretremindMe" without
// the dot, as well as escapes, numbers and empty objects that a careless rewrite could alter.
TEST_F(JsonSettingsStoreTest, MembersWithoutThePrefixAreInvisibleAndWrittenBackUnchanged) {
    const std::string foreign =
        R"("remindMe":false,"lumaretremindMe":false,"org.example/ünïcode":{"list":[1,-2,2.5,null,)"
        R"(true,"\u0001"],"empty":{}},)";
    writeFile(file(), "{" + foreign + R"("lumaret.remindMe":true})");
    auto store = open();
    EXPECT_EQ(store->getBool("remindMe"), true);
    // The prefix is put before whatever key the caller gives, so this asks for
    // "lumaret.lumaret.remindMe", which does not exist.
    EXPECT_EQ(store->getBool("lumaret.remindMe"), std::nullopt);
    EXPECT_EQ(store->getBool("lumaretremindMe"), std::nullopt);

    store->setBool("remindMe", false);
    // Everything but the app's own value must come back byte for byte, including the order of the
    // members.
    EXPECT_EQ(fileText(), "{" + foreign + R"("lumaret.remindMe":false})");
}

TEST_F(JsonSettingsStoreTest, AValueOfAnotherTypeReadsAsAbsent) {
    const struct {
        const char* stored;  // JSON text of the member's value
        std::optional<bool> asBool;
        std::optional<std::string> asString;
        std::optional<StringList> asList;
    } cases[] = {
        {"true", true, std::nullopt, std::nullopt},
        {R"("true")", std::nullopt, "true", std::nullopt},
        {R"("")", std::nullopt, "", std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt},
        {"0", std::nullopt, std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt, std::nullopt},
        {R"({"20-5-5":true})", std::nullopt, std::nullopt, std::nullopt},
        {"[]", std::nullopt, std::nullopt, StringList{}},
        {R"(["20-5-5","8-2-2"])", std::nullopt, std::nullopt, StringList{"20-5-5", "8-2-2"}},
        // Elements that are no texts are dropped; the texts stay.
        {R"(["20-5-5",8,"7-1-1"])", std::nullopt, std::nullopt, StringList{"20-5-5", "7-1-1"}},
        {R"(["20-5-5",null])", std::nullopt, std::nullopt, StringList{"20-5-5"}},
        {R"([["20-5-5"],{},true])", std::nullopt, std::nullopt, StringList{}},
        // Texts that are not presets are the caller's to skip.
        {R"(["x-y-z","",""])", std::nullopt, std::nullopt, StringList{"x-y-z", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The row `0`, for example, gives the file {"lumaret.value":0}. All three getters are then
        // asked for the same member, which shows that nothing is converted: 0 is not false, and
        // the text "true" is not a bool.
        writeFile(file(), std::string(R"({"lumaret.value":)") + c.stored + "}");
        auto store = open();
        EXPECT_EQ(store->getBool("value"), c.asBool);
        EXPECT_EQ(store->getString("value"), c.asString);
        EXPECT_EQ(store->getStringList("value"), c.asList);
    }
}

TEST_F(JsonSettingsStoreTest, UnusableFilesStartEmptyAndAreKeptAsideAtTheFirstWrite) {
    // A parser or destructor that calls itself once per level could run out of stack at this
    // depth, so these rows also check that the store survives such input.
    const std::string deepArrays(100000, '[');
    std::string deepObjects;
    for (int level = 0; level < 100000; ++level) deepObjects += R"({"a":)";
    const struct {
        const char* name;
        // A std::string and not a plain pointer, because the binary row starts with a zero byte,
        // where a C string would end. That row gives its length, 5, for the same reason.
        std::string bytes;
    } cases[] = {
        {"cut short", R"({"lumaret.remindMe":false)"},
        {"white space only", " \n\t"},
        {"text after the object", R"({"lumaret.remindMe":false} {})"},
        {"comments", "{/* bell */\"lumaret.remindMe\":false}"},
        {"binary bytes", std::string("\x00\x01\xfe\xff{", 5)},
        {"a list", R"(["lumaret.remindMe",false])"},
        {"a text", R"("lumaret.remindMe")"},
        {"a number", "42"},
        {"null", "null"},
        {"invalid UTF-8 in a text", "{\"lumaret.activeDropdownValue\":\"20+5 \xff(5)\"}"},
        {"invalid UTF-8 in a key", "{\"lumaret.remindMe\xc3\":false}"},
        {"overlong UTF-8", "{\"lumaret.activeDropdownValue\":\"\xc0\xaf\"}"},
        {"UTF-8 encoded surrogate", "{\"lumaret.activeDropdownValue\":\"\xed\xa0\x80\"}"},
        {"lone escaped surrogate", R"({"lumaret.activeDropdownValue":"\ud800"})"},
        {"number too large", R"({"lumaret.remindMe":1e999})"},
        {"100000 nested lists", R"({"lumaret.remindMe":false,"x":)" + deepArrays},
        {"100000 nested lists, closed", deepArrays + std::string(100000, ']')},
        {"100000 nested objects", deepObjects + "1" + std::string(100000, '}')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder: a .bad file left by the one before would push the next
        // to the name .bad-1. The diagnostics are cleared so that the count of one holds for each
        // case.
        fs::remove_all(directory);
        diagnostics.lines.clear();
        writeFile(file(), c.bytes);

        auto store = open();
        // Nothing is rescued from a damaged file. The row that is cut short has a readable
        // "remindMe":false, yet the value counts as absent.
        EXPECT_EQ(store->getBool("remindMe"), std::nullopt);
        EXPECT_EQ(store->getString("activeDropdownValue"), std::nullopt);
        EXPECT_EQ(diagnostics.lines.size(), 1u);
        // Nothing happens to the file until the app writes.
        EXPECT_EQ(fileText(), c.bytes);

        // The first write moves the old file to the .bad name and starts a new one holding just
        // this value.
        store->setBool("remindMe", true);
        EXPECT_EQ(fileText(), R"({"lumaret.remindMe":true})");
        EXPECT_EQ(readFile(directory / "settings_store.json.bad"), c.bytes);
        // The user can learn from the diagnostics where the old contents went.
        EXPECT_TRUE(diagnostics.anyContains("settings_store.json.bad"));

        // Kept aside once: the next write only replaces the new file.
        store->setBool("remindMe", false);
        EXPECT_EQ(fileNames(directory),
                  (StringList{"settings_store.json", "settings_store.json.bad", kLock}));
    }
}

// A file of zero bytes is treated like a missing one. It differs from the file of white space
// above, which is reported and kept aside.
TEST_F(JsonSettingsStoreTest, AnEmptyFileHasNoValuesAndIsNotKeptAside) {
    writeFile(file(), "");
    auto store = open();
    EXPECT_EQ(store->getBool("remindMe"), std::nullopt);
    store->setBool("remindMe", true);
    EXPECT_EQ(fileNames(directory), (StringList{"settings_store.json", kLock}));
    EXPECT_TRUE(diagnostics.lines.empty());
}

TEST_F(JsonSettingsStoreTest, AKeptAsideFileNeverReplacesAnEarlierOne) {
    // With .bad and .bad-1 both taken, the third file must go to .bad-2 and leave the other two as
    // they were.
    writeFile(directory / "settings_store.json.bad", "first");
    writeFile(directory / "settings_store.json.bad-1", "second");
    writeFile(file(), "third");
    open()->setBool("remindMe", true);
    EXPECT_EQ(readFile(directory / "settings_store.json.bad"), "first");
    EXPECT_EQ(readFile(directory / "settings_store.json.bad-1"), "second");
    EXPECT_EQ(readFile(directory / "settings_store.json.bad-2"), "third");
}

TEST_F(JsonSettingsStoreTest, AFolderInThePlaceOfTheFileIsMovedAside) {
    // Here the settings file's name is used for a folder, with one file in it to show that the
    // contents move along.
    writeFile(file() / "inside", "kept");
    auto store = open();
    EXPECT_EQ(diagnostics.lines.size(), 1u);
    store->setBool("remindMe", true);
    EXPECT_EQ(fileText(), R"({"lumaret.remindMe":true})");
    EXPECT_EQ(readFile(directory / "settings_store.json.bad" / "inside"), "kept");
}

TEST_F(JsonSettingsStoreTest, AFileOverTheSizeBoundIsKeptAside) {
    std::string huge = R"({"lumaret.remindMe":false,"padding":")";
    // The padding alone is as long as the bound, so the text around it takes the file over. The
    // JSON is otherwise valid, which leaves the size as the reason for refusing it.
    huge.append(SettingsFile::kMaxFileSize, 'x');
    huge += "\"}";
    writeFile(file(), huge);
    auto store = open();
    EXPECT_EQ(store->getBool("remindMe"), std::nullopt);
    store->setBool("remindMe", true);
    EXPECT_EQ(fs::file_size(directory / "settings_store.json.bad"), huge.size());
}

// 10 MB of other programs' members around the app's values: one large object (which a
// member-by-member insertion into ordered_json turns quadratic) and long lists.
TEST_F(JsonSettingsStoreTest, ATenMegabyteFileLoadsAndIsWrittenBackWhole) {
    std::string text = R"({"lumaret.remindMe":false,"other.members":{)";
    int members = 0;
    // The object is filled up to 6,000,000 bytes and the list after it up to 10,000,000. Each loop
    // may pass its limit by one element at most.
    while (text.size() < 6'000'000) {
        if (members > 0) text += ',';
        text += "\"member" + std::to_string(members++) + "\":\"value\"";
    }
    text += R"(},"other.list":[)";
    for (int element = 0; text.size() < 10'000'000; ++element) {
        if (element > 0) text += ',';
        text += R"("element")";
    }
    text += R"(],"lumaret.presets":["20-5-5","8-2-2"]})";
    writeFile(file(), text);

    auto store = open();
    EXPECT_EQ(store->getBool("remindMe"), false);
    EXPECT_EQ(store->getStringList("presets"), (StringList{"20-5-5", "8-2-2"}));
    EXPECT_TRUE(diagnostics.lines.empty());

    store->setBool("remindMe", true);
    std::string expected = text;
    // The first "false" in the text is the value of "remindMe", as the filler holds only the words
    // "member", "value" and "element". Everything after it must be unchanged.
    expected.replace(expected.find("false"), 5, "true");
    EXPECT_TRUE(fileText() == expected);  // not EXPECT_EQ: a failure would print 10 MB
}

TEST_F(JsonSettingsStoreTest, ABadTextFromTheAppIsWrittenWithReplacementCharacters) {
    auto store = open();
    store->setString("activeDropdownValue", "20+5 \xff(5)");
    // Memory keeps the bytes the app gave, while the file gets U+FFFD (ef bf bd) in place of \xff,
    // because JSON text must be valid UTF-8. The two differ from here on.
    EXPECT_EQ(store->getString("activeDropdownValue"), "20+5 \xff(5)");
    EXPECT_EQ(fileText(), "{\"lumaret.activeDropdownValue\":\"20+5 \xef\xbf\xbd(5)\"}");
}

TEST_F(JsonSettingsStoreTest, WritesCreateMissingParentsAndLeaveNoTemporaryFiles) {
    // None of these three folders exists yet. The change has to come before open(), which reads
    // the member.
    directory = temporary.path() / "data" / "home" / "tockwell";
    auto store = open();
    // The presses 0 to 4 write true, false, true, false, true, so the file ends with true.
    for (int press = 0; press < 5; ++press) store->setBool("remindMe", press % 2 == 0);
    store->setString("activeDropdownValue", "8+2 (2)");
    // After six writes only the settings file and its lock remain.
    EXPECT_EQ(fileNames(directory), (StringList{"settings_store.json", kLock}));
    EXPECT_EQ(fileText(),
              R"json({"lumaret.remindMe":true,"lumaret.activeDropdownValue":"8+2 (2)"})json");
}

TEST_F(JsonSettingsStoreTest, AFailedWriteIsReportedAndTheValueStaysInMemory) {
    const struct {
        const char* name;
        // Runs between two writes: the first one succeeds and creates the folder and the file, and
        // the second meets the damage.
        std::function<void(const fs::path& directory, const fs::path& file)> breakIt;
        const char* reported;
    } cases[] = {
        {"the directory became a file",
         [](const fs::path& directory, const fs::path&) {
             fs::remove_all(directory);
             writeFile(directory, "in the way");
         },
         "cannot create"},
        {"the file became a link to itself",
         [](const fs::path&, const fs::path& file) {
             fs::remove(file);
             // The target is the link's own name, relative to its folder, so following it leads
             // back to the link without end.
             fs::create_symlink(file.filename(), file);
         },
         "cannot follow the link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(directory);
        diagnostics.lines.clear();
        auto store = open();
        store->setBool("remindMe", true);
        c.breakIt(directory, file());

        store->setBool("remindMe", false);
        // The new value counts for the running program even though it could not be stored.
        EXPECT_EQ(store->getBool("remindMe"), false);
        ASSERT_EQ(diagnostics.lines.size(), 1u);
        EXPECT_NE(diagnostics.lines[0].find(c.reported), std::string::npos) << diagnostics.lines[0];
        // The report names the key as the app knows it, without the prefix.
        EXPECT_NE(diagnostics.lines[0].find("\"remindMe\""), std::string::npos);
        // In the first case the folder is now a plain file and cannot be listed. In the second,
        // the listing shows that the failed write left no temporary file.
        if (fs::is_directory(directory)) {
            EXPECT_EQ(fileNames(directory), (StringList{"settings_store.json", kLock}));
        }
    }
}

// Root may write into any folder, so the check runs in a child process that has given
// up root for the "nobody" user.
TEST_F(JsonSettingsStoreTest, AWriteIntoAReadOnlyDirectoryFails) {
    if (::geteuid() == 0) {
        // The "nobody" user must be able to pass through the temporary folder and list it, or the
        // child would fail for another reason than the one tested.
        fs::permissions(temporary.path(), fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    }
    auto store = open();
    // Written while the folder still allows it, so that there is an earlier value whose survival
    // can be checked.
    store->setBool("remindMe", true);
    fs::permissions(directory, fs::perms::owner_write, fs::perm_options::remove);

    // The child has its own copy of the store and the diagnostics, and gtest failures recorded
    // there would not reach the parent. The result therefore travels as the exit code: 0 as
    // expected, 1 not as expected, 2 no change of user. Leaving by _exit skips the destructors, so
    // the child does not clean up the temporary folder the parent still uses.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first, since after giving up root the process may no longer change it.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
        store->setBool("remindMe", false);
        // Memory has the new value, the file still has the old one, one line was reported and no
        // temporary file is left.
        const bool failedAsExpected =
            store->getBool("remindMe") == false && diagnostics.lines.size() == 1 &&
            diagnostics.anyContains("cannot create") &&
            readFile(file()) == R"({"lumaret.remindMe":true})" &&
            fileNames(directory) == StringList{"settings_store.json", kLock};
        ::_exit(failedAsExpected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only if the child ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot switch to an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(JsonSettingsStoreInMemoryTest, KeepsValuesAndReportsEveryWrite) {
    DiagnosticLines diagnostics;
    // The text given here is the reason why there is no file; it is repeated in the report of a
    // write.
    auto store = JsonSettingsStore::inMemory("HOME is not set", diagnostics.sink());
    EXPECT_EQ(store->getBool("remindMe"), std::nullopt);
    store->setBool("remindMe", false);
    store->setStringList("presets", {"8-2-2"});
    EXPECT_EQ(store->getBool("remindMe"), false);
    EXPECT_EQ(store->getStringList("presets"), StringList{"8-2-2"});
    ASSERT_EQ(diagnostics.lines.size(), 2u);
    EXPECT_NE(diagnostics.lines[1].find("HOME is not set"), std::string::npos);
    EXPECT_NE(diagnostics.lines[1].find("\"presets\""), std::string::npos);
}

}  // namespace
}  // namespace tockwell
