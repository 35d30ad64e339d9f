// SPDX-License-Identifier: MIT
#include "controllers/fleet_panel_controller.h"

#include <sys/stat.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

namespace tockwell {
namespace {

namespace fs = std::filesystem;

// Reads the raw bytes, so a search of the result covers exactly what is on disk. A file that
// cannot be opened gives empty text, in which nothing can be found; the join test therefore also
// reads the choice back with readFleetChoice.
std::string textOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The panel's controller on a folder of its own, its joins and leaves recorded.
class FleetPanelControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        choiceFile_ = fs::path(folder_.path().toStdString()) / "fleet.json";
        credentials_ = folder_.filePath(QStringLiteral("credentials"));
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its mode is set and before a join reads it. The user stands on the first
        // line, the password on the second.
        std::ofstream(credentials_.toStdString()) << "hall-a\nthe-secret-password\n";
        ::chmod(credentials_.toLocal8Bit().constData(), 0600);
        panel_ = std::make_unique<FleetPanelController>(choiceFile_);
        panel_->setActions(
            [this](const fleet::FleetJoin& join) {
                // Recorded before the answer is given, so a join that refusal_ turns down is in
                // joins_ too; an empty joins_ means the action was not called at all.
                joins_.push_back(join);
                // Read at the time of the call, so a test can set it after SetUp. Empty, as it
                // starts, it accepts the join; other text refuses it and becomes the panel's
                // message.
                return refusal_;
            },
            [this] { ++leaves_; });
    }

    // Declared first and so destroyed last: the folder is removed only after the controller that
    // uses paths in it is gone.
    QTemporaryDir folder_;
    fs::path choiceFile_;
    QString credentials_;
    std::unique_ptr<FleetPanelController> panel_;
    std::vector<fleet::FleetJoin> joins_;
    int leaves_ = 0;
    QString refusal_;
};

TEST_F(FleetPanelControllerTest, ARefusedFormJoinsAndRemembersNothing) {
    const struct {
        const char* name;
        QString address;
        QString credentials;
        QString field;
    } cases[] = {
        {"no address", QString(), QString(), QStringLiteral("address")},
        {"a bad address", QStringLiteral("mqtt://broker"), QString(), QStringLiteral("address")},
        {"credentials not there", QStringLiteral("mqtt://broker/conf"),
         QStringLiteral("/nonexistent/credentials"), QStringLiteral("credentialsFile")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel_->openPanel();
        EXPECT_FALSE(panel_->join(c.address, QString(), QString(), c.credentials, false));
        EXPECT_TRUE(panel_->failed());
        EXPECT_FALSE(panel_->message().isEmpty());
        // The second address has no path after the host and fails on the address; the third adds
        // "/conf", passes that check and fails on the credentials file instead.
        EXPECT_EQ(panel_->problemField(), c.field);
        EXPECT_TRUE(panel_->panelOpen()) << "the panel stays open to say why";
        EXPECT_FALSE(panel_->joined());
    }
    EXPECT_TRUE(joins_.empty());
    EXPECT_FALSE(fs::exists(choiceFile_));
}

TEST_F(FleetPanelControllerTest, AJoinIsRememberedWithoutThePassword) {
    panel_->openPanel();
    ASSERT_TRUE(panel_->join(QStringLiteral(" mqtt://broker.lan/conf "), QStringLiteral("Hall A"),
                             QString(), credentials_, true))
        << panel_->message().toStdString();
    ASSERT_EQ(joins_.size(), 1u);
    ASSERT_TRUE(joins_[0].credentials.has_value());
    EXPECT_EQ(joins_[0].credentials->user, "hall-a");
    EXPECT_TRUE(panel_->joined());
    EXPECT_FALSE(panel_->panelOpen()) << "a join closes the panel";

    const std::string text = textOf(choiceFile_);
    EXPECT_EQ(text.find("the-secret-password"), std::string::npos) << text;
    const fleet::FleetChoiceRead read = fleet::readFleetChoice(choiceFile_);
    ASSERT_TRUE(read.choice.has_value()) << read.problem;
    EXPECT_TRUE(read.choice->joined);
    EXPECT_EQ(read.choice->credentialsFile, credentials_.toStdString());
    EXPECT_EQ(read.choice->room, "Hall A");

    panel_->leave();
    EXPECT_EQ(leaves_, 1);
    EXPECT_FALSE(panel_->joined());
    EXPECT_FALSE(fleet::readFleetChoice(choiceFile_).choice->joined) << "left: kept, not joined";
    EXPECT_EQ(fleet::readFleetChoice(choiceFile_).choice->address, "mqtt://broker.lan:1883/conf");
}

TEST_F(FleetPanelControllerTest, AJoinTheAppRefusesIsNotRemembered) {
    refusal_ = QStringLiteral("This build has no conference fleet.");
    panel_->openPanel();
    // The form itself is valid here, so the refusal can only come from the join action, after the
    // panel's own checks.
    EXPECT_FALSE(panel_->join(QStringLiteral("mqtt://broker.lan/conf"), QString(), QString(),
                              QString(), false));
    EXPECT_EQ(panel_->message(), refusal_);
    EXPECT_FALSE(panel_->joined());
    EXPECT_FALSE(fs::exists(choiceFile_));
}

}  // namespace
}  // namespace tockwell
