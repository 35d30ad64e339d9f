// SPDX-License-Identifier: MIT
// The home state on the real settings file: what start-up reads and the handlers
// write, byte for byte.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/settings/settings_store_provider.h"
#include "timer/home_fixture.h"

namespace tockwell::testing {
namespace {

namespace fs = std::filesystem;

// Drives the home state's handlers over a real settings provider in a temporary directory, while
// the other services are fakes. A test that needs stored settings calls writeFile() before
// start(), which builds the provider and then the home state that reads through it. The handlers
// then change settings, and fileText() gives the bytes on disk. Whole texts are compared, so key
// order and untouched entries count as much as the values.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps simultaneous runs apart, and the test's name keeps the tests of one
        // run apart.
        directory = fs::temp_directory_path() /
                    ("tockwell-home-" + std::to_string(getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    void start() {
        provider = std::make_unique<SettingsStoreProvider>(
            platform.scheduler,
            [this] {
                return SettingsDirectory{SettingsDirectory::Status::Found, directory, ""};
            },
            [](std::string_view) {});
        HomeServices services = platform.services();
        // Only the settings service is the real one, so the provider must exist by now. As home is
        // declared after provider and platform, it is destroyed before them.
        home = std::make_unique<TockwellHomeState>(
            HomeServices{services.scheduler, *provider, services.audio, services.wakeLock,
                         services.pip, services.systemChrome, services.errorLog, services.os});
        home->initState();
        // A failed assertion here leaves only start(), not the test that called it.
        ASSERT_TRUE(home->ready());
    }

    std::string fileText() {
        std::ifstream in(directory / "settings_store.json", std::ios::binary);
        std::stringstream text;
        // A file that did not open gives an empty text.
        text << in.rdbuf();
        return text.str();
    }
    void writeFile(const std::string& text) {
        fs::create_directories(directory);
        // The unnamed stream closes at the end of this statement, so the text is complete before
        // start() reads it.
        std::ofstream(directory / "settings_store.json", std::ios::binary) << text;
    }

    fs::path directory;
    FakePlatform platform;
    std::unique_ptr<SettingsStoreProvider> provider;
    std::unique_ptr<TockwellHomeState> home;
};

TEST_F(SettingsFileTest, FirstStartThenBellOffThenANewPreset) {
    start();
    // Starting on defaults writes nothing; the first change creates the file.
    EXPECT_FALSE(fs::exists(directory / "settings_store.json"));
    home->onBellButtonPressed();
    home->textField("Talk").setText("10");
    home->onAnyTextFieldChanged("Talk", "10");
    home->textField("Discussion").setText("2");
    home->onAnyTextFieldChanged("Discussion", "2");
    home->textField("Reminder@").setText("");
    home->onAnyTextFieldChanged("Reminder@", "");  // left empty: reminder 5 stays
    home->onFieldFocusChanged(false);
    home->textField("Reminder@").setText("2");
    home->onAnyTextFieldChanged("Reminder@", "2");
    home->onSaveButtonPressed();
    EXPECT_EQ(
        fileText(),
        R"json({"lumaret.remindMe":false,"lumaret.presets":["20-5-5","16-4-4","12-3-3","8-2-2","10-2-2"]})json");
}

TEST_F(SettingsFileTest, WhatWasSavedComesBackAtTheNextStart) {
    writeFile(
        R"json({"other":1,"lumaret.presets":["12-3-3","20-5-0","x"],)json"
        R"json("lumaret.activeDropdownValue":"20+5 (5)","lumaret.showSecondaryClock":true})json");
    start();
    home->buildDropdownMenuIfNeeded();
    ASSERT_EQ(home->dropdownItems().size(), 3u);
    EXPECT_EQ(home->activeDropdownValue(), "20+5 (5)");
    EXPECT_TRUE(home->state().showSecondaryClock);
    home->onBellButtonPressed();
    home->onBellButtonPressed();
    // Two presses turn the bell off and on again, so its key ends as true, after the stored ones.
    // The key "other" and the preset text "x" survive the rewrite.
    EXPECT_EQ(
        fileText(),
        R"json({"other":1,"lumaret.presets":["12-3-3","20-5-0","x"],)json"
        R"json("lumaret.activeDropdownValue":"20+5 (5)","lumaret.showSecondaryClock":true,)json"
        R"json("lumaret.remindMe":true})json");
}

// Another program may have put a number among the presets: the texts around it are
// still the user's presets, and the next delete must not bring the defaults back.
TEST_F(SettingsFileTest, AStoredListWithANonTextKeepsItsTexts) {
    writeFile(R"json({"lumaret.presets":["20-5-5",8,"7-1-1"]})json");
    start();
    home->buildDropdownMenuIfNeeded();
    ASSERT_EQ(home->dropdownItems().size(), 3u);
    // The 8 gives no item, so 7-1-1 directly follows 20-5-5.
    EXPECT_EQ(home->dropdownItems()[1].value, "7+1 (1)");
    EXPECT_EQ(home->activeDropdownValue(), "20+5 (5)");
    home->onDeleteButtonPressed();
    EXPECT_EQ(fileText(), R"json({"lumaret.presets":["7-1-1"]})json");
}

TEST_F(SettingsFileTest, AFileThatIsNoJsonStartsOnDefaultsAndIsKeptAside) {
    writeFile("{\"lumaret.remindMe\": fals");
    start();
    EXPECT_EQ(home->state().profiles.size(), 4u);
    // The broken text breaks off inside "false", yet nothing of it is used: the bell is on by
    // default.
    EXPECT_TRUE(home->state().remindMe);
    home->onArrowButtonPressed();
    EXPECT_EQ(fileText(), R"json({"lumaret.showSecondaryClock":true})json");
    std::ifstream bad(directory / "settings_store.json.bad", std::ios::binary);
    std::stringstream kept;
    kept << bad.rdbuf();
    EXPECT_EQ(kept.str(), "{\"lumaret.remindMe\": fals");
}

}  // namespace
}  // namespace tockwell::testing
