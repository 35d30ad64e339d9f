// SPDX-License-Identifier: MIT
#include "fleet/fleet_credentials.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

namespace tockwell::fleet {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder named after its process and itself, emptied before use and removed
// afterwards.
class FleetCredentialsFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tockwell-credentials-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Puts the text into a file with exactly the given mode. It is set with chmod after writing,
    // because the mode of a newly created file depends on the umask.
    fs::path write(const std::string& text, mode_t mode) {
        const fs::path file = dir_ / "credentials";
        // The file of the case before may be 0400, which its owner cannot open for writing.
        // Removing it needs rights on the folder only.
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << text;
        ::chmod(file.c_str(), mode);
        return file;
    }

    fs::path dir_;
};

// A permission for the group or for others refuses the file, even one that does not let them read
// it, such as 0620 or 0610. The owner does not need to be able to write, so 0400 passes.
TEST_F(FleetCredentialsFile, IsReadOnlyWhenOnlyItsOwnerMayReadIt) {
    const struct {
        const char* name;
        mode_t mode;
        bool accepted;
    } cases[] = {
        {"0600", 0600, true},  {"0400", 0400, true},  {"0640", 0640, false},
        {"0604", 0604, false}, {"0620", 0620, false}, {"0602", 0602, false},
        {"0610", 0610, false}, {"0644", 0644, false}, {"0666", 0666, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FleetCredentialsRead read = readFleetCredentials(write("room-a\nsecret\n", c.mode));
        EXPECT_EQ(read.credentials.has_value(), c.accepted) << read.error;
        if (!c.accepted) {
            // The message has to tell the user how to put it right, but must not repeat what the
            // file holds: "secret" is the password written above.
            EXPECT_NE(read.error.find("chmod 600"), std::string::npos) << read.error;
            EXPECT_EQ(read.error.find("secret"), std::string::npos) << "the password in the error";
        }
    }
}

TEST_F(FleetCredentialsFile, RefusesWhatIsNotAFileOfItsOwn) {
    // Mode 0600 would be accepted if read directly, so the link itself must be the reason for the
    // refusal.
    const fs::path file = write("room-a\nsecret\n", 0600);
    const fs::path link = dir_ / "link";
    fs::create_symlink(file, link);
    EXPECT_FALSE(readFleetCredentials(link).credentials) << "a link";
    EXPECT_FALSE(readFleetCredentials(dir_).credentials) << "a folder";
    EXPECT_FALSE(readFleetCredentials(dir_ / "missing").credentials) << "no file";
}

// Tests the text alone, without a file or its mode. Exactly two lines that are not empty are
// needed; the last line break may be missing and a CR before a line break is dropped, but blanks
// stay, as they may belong to the password.
TEST(FleetCredentials, TheFileHoldsAUserAndAPassword) {
    const struct {
        const char* name;
        // The case with a NUL gives its length, 15, because a string made from the bare literal
        // would end at the NUL and leave "room-a" and "s3", which is a valid file.
        std::string text;
        std::optional<std::pair<std::string, std::string>> expected;
    } cases[] = {
        {"two lines", "room-a\ns3cret\n", std::pair{"room-a", "s3cret"}},
        {"no final line break", "room-a\ns3cret", std::pair{"room-a", "s3cret"}},
        {"Windows line ends", "room-a\r\ns3cret\r\n", std::pair{"room-a", "s3cret"}},
        {"blanks are part of the password", "room-a\n s3 cret \n",
         std::pair{"room-a", " s3 cret "}},
        {"empty", "", std::nullopt},
        {"only a user", "room-a\n", std::nullopt},
        {"an empty password", "room-a\n\n", std::nullopt},
        {"a third line", "room-a\ns3cret\nmore\n", std::nullopt},
        {"a NUL", std::string("room-a\ns3\0cret\n", 15), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FleetCredentialsRead read = parseFleetCredentials(c.text);
        // Fatal on a mismatch, so that the credentials are not read below when there are none.
        ASSERT_EQ(read.credentials.has_value(), c.expected.has_value()) << read.error;
        if (c.expected) {
            EXPECT_EQ(read.credentials->user, c.expected->first);
            EXPECT_EQ(read.credentials->password, c.expected->second);
        }
    }
}

}  // namespace
}  // namespace tockwell::fleet
