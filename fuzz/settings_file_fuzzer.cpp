// SPDX-License-Identifier: MIT
// Any bytes as the settings file, loaded through the whole start-up: the home state
// must end ready with a usable menu, and the first write must leave a file that is
// one JSON object, with the unusable original kept aside.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "timer/tockwell_home_state.h"
#include "platform/settings/json_settings_store.h"
#include "support/fake_services.h"

namespace {

namespace fs = std::filesystem;
using tockwell::testing::FakePlatform;

// Puts a real JSON settings file behind the start-up: both ways of asking open the same directory,
// and the callback handed to openFile drops whatever it is given.
class FileStoreProvider final : public tockwell::PreferenceStoreProvider {
public:
    FileStoreProvider(tockwell::Scheduler& scheduler, fs::path directory)
        : scheduler_(scheduler), directory_(std::move(directory)) {}
    void obtain(std::function<void(std::shared_ptr<tockwell::PreferenceStore>, const std::string&)>
                    done) override {
        // The task holds `this` and a reference to the scheduler is kept, so the provider must
        // outlive any pending task and the scheduler must outlive the provider.
        scheduler_.post([this, done = std::move(done)] {
            done(tockwell::JsonSettingsStore::openFile(directory_, [](std::string_view) {}), "");
        });
    }
    std::shared_ptr<tockwell::PreferenceStore> obtainNow(std::string&) override {
        return tockwell::JsonSettingsStore::openFile(directory_, [](std::string_view) {});
    }

private:
    tockwell::Scheduler& scheduler_;
    fs::path directory_;
};

// The process id in the name keeps fuzzer processes running side by side out of each other's
// files; the directory is made once, on the first call.
const fs::path& workDirectory() {
    static const fs::path directory = [] {
        fs::path path = fs::temp_directory_path() / ("tockwell-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path);
        return path;
    }();
    return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& directory = workDirectory();
    std::error_code ignored;
    // Clears what the previous input left, so that each run depends on its own bytes alone and a
    // crash can be reproduced.
    for (const auto& entry : fs::directory_iterator(directory)) fs::remove(entry.path(), ignored);
    const fs::path file = directory / "settings_store.json";
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the store opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                static_cast<std::streamsize>(size));

    FakePlatform platform;
    FileStoreProvider provider(platform.scheduler, directory);
    tockwell::HomeServices services = platform.services();
    // Takes everything from the fake platform except the store provider.
    tockwell::HomeServices withFile{services.scheduler, provider,        services.audio,
                                    services.wakeLock,  services.pip,    services.systemChrome,
                                    services.errorLog,  services.os};
    tockwell::TockwellHomeState home(withFile);
    home.initState();
    // No scheduler step is run here, so the state has to be ready once initState() returns.
    if (!home.ready()) std::abort();
    home.buildDropdownMenuIfNeeded();
    if (home.dropdownItems().empty() || home.dropdownItems().back().value != "Custom") std::abort();
    if (home.state().seconds != tockwell::minutesToSeconds(home.state().profile.talk)) std::abort();

    // The first write replaces the file with one JSON object holding the new value.
    home.onBellButtonPressed();
    std::ifstream in(file, std::ios::binary);
    // With exceptions off, malformed text gives a discarded value, which is_object() rejects
    // before value() could throw on it.
    const auto written = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!written.is_object() || written.value("lumaret.remindMe", true) != home.state().remindMe) {
        std::abort();
    }
    return 0;
}
