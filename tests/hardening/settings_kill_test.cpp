// SPDX-License-Identifier: MIT
// A process that saves settings is killed (SIGKILL) at random moments, many times.
// Whenever it dies, the file must still be one JSON object holding a whole save: the
// list written by one save, never a mix of two or a cut-off text.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/settings/json_settings_store.h"

namespace tockwell {
namespace {

namespace fs = std::filesystem;

// One save: 400 presets that all carry the save's number, so a file that mixes two
// saves or ends early shows at once.
std::vector<std::string> presetsOfSave(long save) {
    return std::vector<std::string>(400, std::to_string(save) + "-5-5");
}

[[noreturn]] void saveForever(const fs::path& directory, long firstSave) {
    auto store = JsonSettingsStore::openFile(directory, [](std::string_view) {});
    for (long save = firstSave;; ++save) store->setStringList("presets", presetsOfSave(save));
}

class SettingsKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() /
                    ("tockwell-kill-" + std::to_string(getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    fs::path directory;
};

TEST_F(SettingsKillTest, EveryKillLeavesAWholeSave) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicroseconds(200, 20000);
    long lastSeen = -1;
    int killsAfterASave = 0;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        // Each process numbers its saves from a range of its own.
        const long firstSave = (round + 1) * 1'000'000'000L;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(directory, firstSave);
        // Mostly kills within the first saves; every tenth writer lives long enough to
        // save many times even on a slow (sanitizer) build or a loaded machine, so that
        // kills land after saves too.
        const auto delay = round % 10 == 9 ? std::chrono::microseconds(300'000)
                                           : std::chrono::microseconds(delayMicroseconds(random));
        std::this_thread::sleep_for(delay);
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const fs::path file = directory / "settings_store.json";
        if (!fs::exists(file)) {
            ASSERT_EQ(lastSeen, -1) << "the file vanished after a save";
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        const auto json = nlohmann::ordered_json::parse(in, nullptr, false);
        ASSERT_TRUE(json.is_object()) << "not one JSON object after the kill";
        ASSERT_TRUE(json.contains("lumaret.presets"));
        const auto& presets = json["lumaret.presets"];
        ASSERT_TRUE(presets.is_array());
        ASSERT_EQ(presets.size(), 400u);
        const std::string first = presets[0].get<std::string>();
        for (const auto& preset : presets) ASSERT_EQ(preset.get<std::string>(), first);
        const long save = std::stol(first);
        // Either what the previous process left (the old value) or a newer save.
        ASSERT_TRUE(save == lastSeen || save >= firstSave) << save << " after " << lastSeen;
        if (save != lastSeen) ++killsAfterASave;
        lastSeen = save;
    }
    EXPECT_GT(killsAfterASave, 0);

    // Killed writers leave their temporary files behind; the next start removes them.
    JsonSettingsStore::openFile(directory, [](std::string_view) {});
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "settings_store.json" || name == "settings_store.json.lock") << name;
    }
}

}  // namespace
}  // namespace tockwell
