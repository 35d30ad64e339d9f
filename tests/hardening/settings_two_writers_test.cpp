// SPDX-License-Identifier: MIT
// Two processes share one settings folder, as two running instances of the app do, and
// save as fast as they can, each its own keys. No save of either may be lost.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/settings/json_settings_store.h"

namespace tockwell {
namespace {

namespace fs = std::filesystem;

constexpr int kSavesPerWriter = 200;

// Each writer toggles a switch of its own and, between toggles, adds a key of its own
// ("<writer>.<n>"), so that a lost save shows as a missing key or a wrong last value.
[[noreturn]] void saveInTurn(const fs::path& directory, const std::string& writer,
                             const std::string& toggle, int startSignal) {
    auto store = JsonSettingsStore::openFile(directory, [](std::string_view line) {
        ADD_FAILURE() << line;  // reaches nobody, but the exit status below does
        ::_exit(3);
    });
    char go = 0;
    if (::read(startSignal, &go, 1) != 1) ::_exit(2);
    for (int save = 0; save < kSavesPerWriter; ++save) {
        store->setBool(toggle, save % 2 == 0);
        store->setBool(writer + "." + std::to_string(save), true);
    }
    ::_exit(0);
}

TEST(SettingsTwoWritersTest, TwoProcessesSavingDifferentKeysLoseNothing) {
    const fs::path directory =
        fs::temp_directory_path() / ("tockwell-two-writers-" + std::to_string(::getpid()));
    fs::remove_all(directory);
    fs::create_directories(directory);
    std::ofstream(directory / "settings_store.json") << R"({"other":1})";

    int startSignal[2];
    ASSERT_EQ(::pipe(startSignal), 0);
    const struct {
        const char* name;
        const char* toggle;
    } writers[] = {{"first", "remindMe"}, {"second", "showSecondaryClock"}};
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            ::close(startSignal[1]);
            saveInTurn(directory, writers[i].name, writers[i].toggle, startSignal[0]);
        }
    }
    // Both have opened the store (read the file) before either saves.
    ASSERT_EQ(::write(startSignal[1], "gg", 2), 2);
    ::close(startSignal[0]);
    ::close(startSignal[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "3: a save failed";
    }

    std::ifstream in(directory / "settings_store.json", std::ios::binary);
    const auto json = nlohmann::ordered_json::parse(in, nullptr, false);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.value("other", 0), 1);
    constexpr bool kLastToggle = (kSavesPerWriter - 1) % 2 == 0;
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        EXPECT_EQ(json.value(std::string("lumaret.") + writer.toggle, !kLastToggle), kLastToggle);
        int missing = 0;
        for (int save = 0; save < kSavesPerWriter; ++save) {
            const std::string key =
                std::string("lumaret.") + writer.name + "." + std::to_string(save);
            if (!json.contains(key)) ++missing;
        }
        EXPECT_EQ(missing, 0) << "saves lost of " << kSavesPerWriter;
    }
    EXPECT_EQ(json.size(), 1u + 2u + 2u * kSavesPerWriter);
    fs::remove_all(directory);
}

}  // namespace
}  // namespace tockwell
