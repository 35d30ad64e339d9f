// SPDX-License-Identifier: MIT
#include "fleet/fleet_form.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

namespace tockwell::fleet {
namespace {

namespace fs = std::filesystem;

// A form with these fields, the others empty.
FleetChoice form(std::string address, std::string caFile = {}, std::string credentialsFile = {}) {
    FleetChoice choice;
    choice.address = std::move(address);
    choice.caFile = std::move(caFile);
    choice.credentialsFile = std::move(credentialsFile);
    return choice;
}

// Gives each test a fresh folder with real files, since the form holds paths and the result
// depends on what is on disk. The two credentials files have the same text and differ only in
// mode, 0600 against 0644, so a refusal of the second comes from its permissions.
class FleetForm : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Removing the folder first clears what a run with the same id left if it died before
        // TearDown.
        dir_ = fs::temp_directory_path() / ("tockwell-fleet-form-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ca_ = make("ca.crt", "-----BEGIN CERTIFICATE-----\n", 0644);
        credentials_ = make("credentials", "hall-a\nsecret\n", 0600);
        openCredentials_ = make("open-credentials", "hall-a\nsecret\n", 0644);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string make(const char* name, const char* text, mode_t mode) {
        const fs::path file = dir_ / name;
        // The stream is a temporary, flushed and closed at the end of this statement, so the file
        // is complete before its mode changes. chmod sets the mode because the one a new file gets
        // depends on the umask.
        std::ofstream(file, std::ios::binary) << text;
        ::chmod(file.c_str(), mode);
        return file.string();
    }

    fs::path dir_;
    std::string ca_;
    std::string credentials_;
    std::string openCredentials_;
};

TEST_F(FleetForm, RefusesWhatCannotJoinAndSaysWhere) {
    // Each row has one thing wrong, so problem and field point at a single cause. The folder given
    // as a CA does exist, which shows that existence is not enough. The CA without TLS is a real
    // file, refused because the scheme is mqtt.
    const struct {
        const char* name;
        FleetChoice form;
        FleetFormProblem problem;
        FleetField field;
    } cases[] = {
        {"no address", form("  "), FleetFormProblem::NoAddress, FleetField::Address},
        {"another scheme", form("http://broker/conf"), FleetFormProblem::BadAddress,
         FleetField::Address},
        {"no conference", form("mqtt://broker"), FleetFormProblem::BadAddress, FleetField::Address},
        {"a CA without TLS", form("mqtt://broker/conf", ca_), FleetFormProblem::CaWithoutTls,
         FleetField::CaFile},
        {"a CA that is not there", form("mqtts://broker/conf", (dir_ / "none.crt").string()),
         FleetFormProblem::CaUnreadable, FleetField::CaFile},
        {"a CA that is a folder", form("mqtts://broker/conf", dir_.string()),
         FleetFormProblem::CaUnreadable, FleetField::CaFile},
        {"credentials others may read", form("mqtt://broker/conf", "", openCredentials_),
         FleetFormProblem::CredentialsRefused, FleetField::CredentialsFile},
        {"credentials that are not there", form("mqtt://broker/conf", "", (dir_ / "none").string()),
         FleetFormProblem::CredentialsRefused, FleetField::CredentialsFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FleetFormCheck check = checkFleetForm(c.form);
        EXPECT_FALSE(check.join.has_value());
        EXPECT_EQ(check.problem, c.problem);
        EXPECT_EQ(check.field, c.field);
    }
}

TEST_F(FleetForm, ReadsAFormThatCanJoin) {
    // The blanks and the newline around the address are dropped, and without a port mqtt takes
    // 1883.
    const FleetFormCheck plain = checkFleetForm(form(" mqtt://broker.lan/conf \n"));
    ASSERT_TRUE(plain.join.has_value());
    EXPECT_EQ(plain.join->address, (FleetAddress{false, "broker.lan", 1883, "conf"}));
    EXPECT_TRUE(plain.join->room.empty()) << "empty: the programme's room";
    EXPECT_FALSE(plain.join->credentials.has_value());

    FleetChoice filled = form("mqtts://broker.lan:9883/conf", ca_, credentials_);
    filled.room = "  Hall A ";
    filled.allowControl = true;
    const FleetFormCheck full = checkFleetForm(filled);
    ASSERT_TRUE(full.join.has_value()) << full.detail;
    EXPECT_EQ(full.join->room, "Hall A");
    EXPECT_EQ(full.join->caFile, ca_);
    ASSERT_TRUE(full.join->credentials.has_value());
    EXPECT_EQ(full.join->credentials->user, "hall-a");
    EXPECT_TRUE(full.join->allowControl);

    // Remembered with the credentials' path, and read back to the same join.
    const FleetChoice remembered = fleetChoiceOf(*full.join, true);
    // The join holds the credentials that were read, but a choice holds the file's path, so the
    // join has to keep the path as well.
    EXPECT_EQ(remembered.credentialsFile, credentials_);
    EXPECT_TRUE(remembered.joined);
    const FleetFormCheck again = checkFleetForm(remembered);
    ASSERT_TRUE(again.join.has_value());
    // The address went from its parsed form to text and through the parser again, so the TLS flag
    // and port 9883 have to survive in that text.
    EXPECT_EQ(again.join->address, full.join->address);
    EXPECT_EQ(again.join->room, full.join->room);
}

}  // namespace
}  // namespace tockwell::fleet
