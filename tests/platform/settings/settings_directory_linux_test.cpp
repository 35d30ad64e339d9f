// SPDX-License-Identifier: MIT
#include "platform/linux/settings_directory_linux.h"

#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/settings/settings_store_provider.h"
#include "settings_test_files.h"

namespace tockwell {
namespace {

namespace fs = std::filesystem;
using Status = SettingsDirectory::Status;
using testing::TemporaryDirectory;

// Sets or unsets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    // The old value is copied into a string before anything changes, because setenv and unsetenv
    // may invalidate the memory that getenv points to. An empty optional removes the variable,
    // while an empty string sets it to nothing; the lookup tests need both states.
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A copy would restore the variable a second time, at the end of its own life, and could undo
    // a change made in between.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    // A variable that did not exist before is removed again, not left behind as an empty one.
    ~ScopedEnvironment() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals passed in
    // below do.
    const char* name_;
    // Without a value when the variable was not set at the start, which differs from holding an
    // empty string.
    std::optional<std::string> old_;
};

// Each row passes its inputs as a struct, so no row has to change the process's environment.
TEST(LinuxSettingsDirectoryTest, FollowsTheDataHomeAndTheApplicationName) {
    constexpr const char* kUnset = nullptr;
    const struct {
        const char* name;
        const char* xdgDataHome;  // relative to the test folder, except ""
        const char* home;         // likewise
        const char* applicationId;
        const char* executable;
        // What already exists decides between two names: with only xdg/tockwell present that
        // folder wins over the application id, but once xdg/org.example.Tockwell exists too, the
        // id's folder wins.
        std::vector<const char*> existingFolders;  // made before the lookup
        Status status;
        // Compared only in rows that expect Found; the others leave it empty.
        const char* expected;  // the folder found, relative to the test folder
    } cases[] = {
        {"XDG_DATA_HOME",
         "xdg",
         "home",
         kUnset,
         "/usr/bin/tockwell",
         {},
         Status::Found,
         "xdg/tockwell"},
        {"empty XDG_DATA_HOME",
         "",
         "home",
         kUnset,
         "/usr/bin/tockwell",
         {},
         Status::Found,
         "home/.local/share/tockwell"},
        {"only HOME",
         kUnset,
         "home",
         kUnset,
         "/usr/bin/tockwell",
         {},
         Status::Found,
         "home/.local/share/tockwell"},
        {"XDG_DATA_HOME without HOME",
         "xdg",
         kUnset,
         kUnset,
         "/usr/bin/tockwell",
         {},
         Status::Found,
         "xdg/tockwell"},
        {"neither", kUnset, kUnset, kUnset, "/usr/bin/tockwell", {}, Status::CannotOpen, ""},
        {"both empty", "", "", kUnset, "/usr/bin/tockwell", {}, Status::CannotOpen, ""},
        {"no extension in the name",
         "xdg",
         kUnset,
         kUnset,
         "/opt/tockwell/tockwell.bin",
         {},
         Status::Found,
         "xdg/tockwell"},
        {"application id",
         "xdg",
         kUnset,
         "org.example.Tockwell",
         "/usr/bin/tockwell",
         {},
         Status::Found,
         "xdg/org.example.Tockwell"},
        {"empty application id",
         "xdg",
         kUnset,
         "",
         "/usr/bin/tockwell",
         {},
         Status::Found,
         "xdg/tockwell"},
        {"older folder named after the program",
         "xdg",
         kUnset,
         "org.example.Tockwell",
         "/usr/bin/tockwell",
         {"xdg/tockwell"},
         Status::Found,
         "xdg/tockwell"},
        {"application id folder before the older one",
         "xdg",
         kUnset,
         "org.example.Tockwell",
         "/usr/bin/tockwell",
         {"xdg/tockwell", "xdg/org.example.Tockwell"},
         Status::Found,
         "xdg/org.example.Tockwell"},
        {"no name at all", "xdg", kUnset, kUnset, "", {}, Status::NoDirectory, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row needs a fresh folder. If xdg/tockwell from the first row were still there, the
        // "application id" row would find it as an older folder and not get
        // xdg/org.example.Tockwell.
        TemporaryDirectory temporary;
        // Keeps the three kinds of input apart: null becomes an unset value, "" stays empty, and
        // "xdg" becomes an absolute path in the test folder. Joining "" to the folder would give a
        // non-empty path and lose the empty case.
        const auto inTest = [&](const char* path) -> std::optional<std::string> {
            if (path == nullptr) return std::nullopt;
            if (*path == '\0') return std::string();
            return (temporary.path() / path).string();
        };
        for (const char* folder : c.existingFolders)
            fs::create_directories(temporary.path() / folder);

        const SettingsDirectory found = locateLinuxSettingsDirectory({
            .xdgDataHome = inTest(c.xdgDataHome),
            .home = inTest(c.home),
            .applicationId =
                c.applicationId ? std::optional<std::string>(c.applicationId) : std::nullopt,
            .executable = c.executable,
        });
        EXPECT_EQ(found.status, c.status) << found.error;
        if (c.status == Status::Found) {
            EXPECT_EQ(found.path, temporary.path() / c.expected);
            // Most rows make no folder beforehand, so this also shows that the lookup creates it,
            // with missing parents such as home/.local/share.
            EXPECT_TRUE(fs::is_directory(found.path));
            EXPECT_TRUE(found.error.empty());
        } else {
            // A failed lookup must give no path that a caller could use by mistake, and must say
            // why.
            EXPECT_TRUE(found.path.empty());
            EXPECT_FALSE(found.error.empty());
        }
    }
}

TEST(LinuxSettingsDirectoryTest, AFolderThatCannotBeMadeMeansNoDirectory) {
    TemporaryDirectory temporary;
    // A regular file in the parent's place makes creating xdg/tockwell fail even for root, whom
    // missing permissions would not stop.
    testing::writeFile(temporary.path() / "xdg", "a file where the data home should be");
    const SettingsDirectory found = locateLinuxSettingsDirectory({
        .xdgDataHome = (temporary.path() / "xdg").string(),
        .home = std::nullopt,
        .applicationId = std::nullopt,
        .executable = "/usr/bin/tockwell",
    });
    EXPECT_EQ(found.status, Status::NoDirectory);
    // The message has to name the full folder that could not be made, not just its parent.
    EXPECT_NE(found.error.find((temporary.path() / "xdg" / "tockwell").string()), std::string::npos)
        << found.error;
}

// A relative XDG_DATA_HOME would move the settings with the working directory; such a
// value is ignored as if unset.
TEST(LinuxSettingsDirectoryTest, ARelativeDataHomeIsIgnored) {
    TemporaryDirectory temporary;
    const fs::path workingDirectory = fs::current_path();
    // The working directory belongs to the whole process. Moving it here means that a relative
    // value used by mistake would create its folder inside the test folder, where the checks at
    // the end look.
    fs::current_path(temporary.path());
    // The last value counts as relative too, since only a shell expands the tilde; to the file
    // system it is a folder named "~".
    for (const char* relative : {"xdg", "./xdg", "xdg/", "~/xdg"}) {
        SCOPED_TRACE(relative);
        const SettingsDirectory withHome = locateLinuxSettingsDirectory({
            .xdgDataHome = relative,
            .home = (temporary.path() / "home").string(),
            .applicationId = std::nullopt,
            .executable = "/usr/bin/tockwell",
        });
        EXPECT_EQ(withHome.status, Status::Found) << withHome.error;
        EXPECT_EQ(withHome.path, temporary.path() / "home" / ".local" / "share" / "tockwell");

        // With the relative value ignored and no home, nothing is left to build a path from, so
        // the outcome equals that of the "neither" row above.
        const SettingsDirectory withoutHome = locateLinuxSettingsDirectory({
            .xdgDataHome = relative,
            .home = std::nullopt,
            .applicationId = std::nullopt,
            .executable = "/usr/bin/tockwell",
        });
        EXPECT_EQ(withoutHome.status, Status::CannotOpen);
    }
    EXPECT_FALSE(fs::exists(temporary.path() / "xdg"));
    EXPECT_FALSE(fs::exists(temporary.path() / "~"));
    // The checks above are EXPECT, not ASSERT, so a failed one still reaches this line and later
    // tests start in the original working directory.
    fs::current_path(workingDirectory);
}

// The same rules, read from this process's own environment and program name.
TEST(LinuxSettingsDirectoryTest, ReadsTheEnvironmentOfTheProcess) {
    TemporaryDirectory temporary;
    const std::string program = currentLinuxSettingsInputs().executable.stem().string();
    // The paths below are built from this name, so a mismatch ends the test at once. Renaming the
    // test executable means changing this text as well.
    ASSERT_EQ(program, "settings_tests");
    {
        // Each block restores both variables at its closing brace, before the next block sets its
        // own.
        ScopedEnvironment xdg("XDG_DATA_HOME", (temporary.path() / "xdg").string());
        ScopedEnvironment home("HOME", (temporary.path() / "home").string());
        EXPECT_EQ(locatePlatformSettingsDirectory().path, temporary.path() / "xdg" / program);
    }
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", "");
        ScopedEnvironment home("HOME", (temporary.path() / "home").string());
        EXPECT_EQ(locatePlatformSettingsDirectory().path,
                  temporary.path() / "home" / ".local" / "share" / program);
    }
    {
        // Removes the variables altogether, unlike the empty string in the block before.
        ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
        ScopedEnvironment home("HOME", std::nullopt);
        EXPECT_EQ(locatePlatformSettingsDirectory().status, Status::CannotOpen);
    }
}

}  // namespace
}  // namespace tockwell
