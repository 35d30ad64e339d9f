// SPDX-License-Identifier: MIT
// The settings file as other parties see it: a second instance of the app on the same
// folder, a link into a dotfiles folder, the file's permissions, a crashed writer's
// leftovers.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/settings/json_settings_store.h"
#include "platform/settings/temporary_file_name.h"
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

constexpr const char* kLockName = "settings_store.json.lock";

// The process ids of a child that has ended: no process has them (until the system
// hands them out again, which takes a full round of all ids).
pid_t idOfAnEndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

class SettingsFileSharingTest : public ::testing::Test {
protected:
    std::shared_ptr<JsonSettingsStore> open() {
        return JsonSettingsStore::openFile(directory, diagnostics.sink());
    }
    fs::path file() const { return directory / "settings_store.json"; }
    std::string fileText() const { return readFile(file()); }
    // The names in the settings folder, without the lock file that every write leaves.
    StringList namesBesideTheLock(const fs::path& folder) const {
        StringList names = fileNames(folder);
        std::erase(names, kLockName);
        return names;
    }

    TemporaryDirectory temporary;
    fs::path directory = temporary.path() / "tockwell";
    DiagnosticLines diagnostics;
};

TEST_F(SettingsFileSharingTest, TwoStoresOnOneFolderKeepEachOthersSaves) {
    writeFile(file(), R"({"other":1,"lumaret.remindMe":true})");
    auto first = open();
    auto second = open();

    first->setBool("remindMe", false);
    second->setBool("showSecondaryClock", true);
    first->setStringList("presets", {"20-5-5", "7-1-1"});
    // Another program adds a member of its own in the meantime.
    writeFile(file(), R"({"other":1,"lumaret.remindMe":false,"mine":[2],)"
                      R"("lumaret.showSecondaryClock":true,"lumaret.presets":["20-5-5","7-1-1"]})");
    second->setBool("timerIsPrimary", false);
    first->setBool("remindMe", true);

    EXPECT_EQ(fileText(),
              R"({"other":1,"lumaret.remindMe":true,"mine":[2],"lumaret.showSecondaryClock":true,)"
              R"("lumaret.presets":["20-5-5","7-1-1"],"lumaret.timerIsPrimary":false})");
    EXPECT_TRUE(diagnostics.lines.empty());
    // Each store goes on with what it read at its start and what it wrote itself.
    EXPECT_EQ(second->getBool("remindMe"), true);
    EXPECT_EQ(second->getStringList("presets"), std::nullopt);
    EXPECT_EQ(open()->getStringList("presets"), (StringList{"20-5-5", "7-1-1"}));
}

TEST_F(SettingsFileSharingTest, AFileThatTurnedUnusableMeanwhileIsKeptAsideAndRewritten) {
    writeFile(file(), R"({"other":1,"lumaret.remindMe":false})");
    auto store = open();
    store->setBool("showSecondaryClock", true);
    writeFile(file(), "{{{");

    store->setBool("timerIsPrimary", false);
    EXPECT_EQ(readFile(directory / "settings_store.json.bad"), "{{{");
    EXPECT_TRUE(diagnostics.anyContains("settings_store.json.bad"));
    // The store's own copy is the best that is left of the settings.
    EXPECT_EQ(fileText(), R"({"other":1,"lumaret.remindMe":false,)"
                          R"("lumaret.showSecondaryClock":true,"lumaret.timerIsPrimary":false})");
}

TEST_F(SettingsFileSharingTest, WritesGoThroughALinkToTheFileItNames) {
    const fs::path dotfiles = temporary.path() / "dotfiles";
    const struct {
        const char* name;
        fs::path linkText;    // what the link in the settings folder holds
        fs::path secondLink;  // when set: a link in dotfiles that the first one names
        fs::path target;      // the file that holds the settings in the end
        bool targetExists;
    } cases[] = {
        {"absolute", dotfiles / "tockwell.json", {}, dotfiles / "tockwell.json", true},
        {"relative", "../dotfiles/tockwell.json", {}, dotfiles / "tockwell.json", true},
        {"a link to a link", dotfiles / "current.json", "tockwell.json", dotfiles / "tockwell.json",
         true},
        {"target not yet made", "../dotfiles/tockwell.json", {}, dotfiles / "tockwell.json", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(directory);
        fs::remove_all(dotfiles);
        fs::create_directories(directory);
        fs::create_directories(dotfiles);
        if (c.targetExists) writeFile(c.target, R"({"lumaret.remindMe":false})");
        // A save through the link that crashed left its temporary file beside the target.
        writeFile(temporaryFilePath(c.target, idOfAnEndedProcess(), 0), "{");
        if (!c.secondLink.empty()) fs::create_symlink(c.secondLink, dotfiles / "current.json");
        fs::create_symlink(c.linkText, file());

        auto store = open();
        EXPECT_EQ(store->getBool("remindMe"), c.targetExists ? std::optional(false) : std::nullopt);
        store->setBool("showSecondaryClock", true);

        ASSERT_TRUE(fs::is_symlink(file()));
        EXPECT_EQ(fs::read_symlink(file()), c.linkText);
        EXPECT_EQ(readFile(c.target),
                  c.targetExists ? R"({"lumaret.remindMe":false,"lumaret.showSecondaryClock":true})"
                                 : R"({"lumaret.showSecondaryClock":true})");
        EXPECT_EQ(namesBesideTheLock(directory), StringList{"settings_store.json"});
        EXPECT_EQ(fileNames(dotfiles), c.secondLink.empty()
                                           ? StringList{"tockwell.json"}
                                           : (StringList{"current.json", "tockwell.json"}));
        ASSERT_EQ(diagnostics.lines.size(), 1u);
        EXPECT_NE(diagnostics.lines[0].find("removed 1 temporary file"), std::string::npos)
            << diagnostics.lines[0];
        diagnostics.lines.clear();
    }
}

TEST_F(SettingsFileSharingTest, AnUnusableFileBehindALinkIsKeptAsideBesideIt) {
    const fs::path dotfiles = temporary.path() / "dotfiles";
    writeFile(dotfiles / "tockwell.json", "not json");
    fs::create_directories(directory);
    fs::create_symlink(dotfiles / "tockwell.json", file());

    open()->setBool("remindMe", false);
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(readFile(dotfiles / "tockwell.json"), R"({"lumaret.remindMe":false})");
    EXPECT_EQ(readFile(dotfiles / "tockwell.json.bad"), "not json");
}

TEST_F(SettingsFileSharingTest, SavesKeepTheModeOfTheFile) {
    const mode_t oldMask = ::umask(022);
    for (const fs::perms mode :
         {fs::perms(0600), fs::perms(0640), fs::perms(0604), fs::perms(0644), fs::perms(0400)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        writeFile(file(), "{}");
        fs::permissions(file(), mode);
        open()->setBool("remindMe", false);
        EXPECT_EQ(fs::status(file()).permissions(), mode);
        EXPECT_EQ(fileText(), R"({"lumaret.remindMe":false})");
        fs::permissions(file(), fs::perms(0600));
        fs::remove(file());
    }
    // A new file gets what the process's mask leaves of read-write for all.
    for (const mode_t mask : {022, 077, 002}) {
        SCOPED_TRACE(mask);
        ::umask(mask);
        fs::remove(file());
        open()->setBool("remindMe", true);
        EXPECT_EQ(static_cast<mode_t>(fs::status(file()).permissions()), 0666 & ~mask);
    }
    ::umask(oldMask);
}

TEST_F(SettingsFileSharingTest, LeftoversOfEndedWritersAreRemovedAtStart) {
    const std::string ended = std::to_string(idOfAnEndedProcess());
    const std::string living = std::to_string(::getpid());
    const StringList leftovers = {
        "settings_store.json.tmp-" + ended + "-0", "settings_store.json.tmp-" + ended + "-17",
        "settings_store.json.tmp-4000000000-3",  // above any process id
    };
    const StringList kept = {
        "settings_store.json",
        "settings_store.json.bad",
        "settings_store.json.tmp-" + living + "-0",  // a living writer's
        "settings_store.json.tmp-1-2",               // init never ends
        "settings_store.json.tmp-" + ended,          // not a name the app makes
        "settings_store.json.tmp-x-1",
        "settings_store.json.tmp-" + ended + "-1-old",
        "other.json.tmp-" + ended + "-0",
    };
    writeFile(file(), R"({"lumaret.remindMe":false})");
    for (const auto& name : leftovers) writeFile(directory / name, R"({"lumaret.remindMe":tr)");
    for (const auto& name : kept) {
        if (name != "settings_store.json") writeFile(directory / name, "kept");
    }

    auto store = open();
    EXPECT_EQ(store->getBool("remindMe"), false);
    StringList expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesBesideTheLock(directory), expected);
    ASSERT_EQ(diagnostics.lines.size(), 1u);
    EXPECT_NE(diagnostics.lines[0].find("removed 3 temporary file"), std::string::npos)
        << diagnostics.lines[0];
}

// Runs `check` in a child process that cannot read files that only their owner may read
// (root can: the child gives up root for the "nobody" user). Gives the child's verdict.
void runWithoutPrivileges(const fs::path& folder, const std::function<bool()>& check) {
    if (::geteuid() == 0) {
        for (fs::path path = folder; path != path.root_path(); path = path.parent_path()) {
            fs::permissions(path, fs::perms::others_exec, fs::perm_options::add);
            if (path == fs::temp_directory_path()) break;
        }
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot switch to an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(SettingsFileSharingTest, AFileThatMayNotBeReadIsLeftAloneAndTheStoreRunsInMemory) {
    const std::string stored = R"({"lumaret.remindMe":false,"lumaret.presets":["7-1-1"]})";
    writeFile(file(), stored);
    fs::permissions(file(), fs::perms(0600));
    // The folder itself is open to all, so that only the file's permission stops a write.
    fs::permissions(directory, fs::perms::all);

    runWithoutPrivileges(directory, [&] {
        auto store = open();
        const bool startedEmpty = !store->getBool("remindMe") && !store->getStringList("presets");
        const bool saidOnce = diagnostics.lines.size() == 1 &&
                              diagnostics.anyContains("settings_store.json") &&
                              diagnostics.anyContains("in memory");
        store->setBool("remindMe", true);
        store->setStringList("presets", {"8-2-2"});
        store->setBool("remindMe", false);
        return startedEmpty && saidOnce && diagnostics.lines.size() == 1 &&
               store->getStringList("presets") == StringList{"8-2-2"} &&
               store->getBool("remindMe") == false;
    });
    EXPECT_EQ(fileText(), stored);
    EXPECT_EQ(namesBesideTheLock(directory), StringList{"settings_store.json"});
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms(0600));
}

}  // namespace
}  // namespace tockwell
