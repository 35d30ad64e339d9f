// SPDX-License-Identifier: MIT
// Measures how long the settings store takes to open and to save large files. Not a
// test: run it by hand (build target settings_store_benchmark) and read the times.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/settings/json_settings_store.h"
#include "platform/settings/settings_json.h"
#include "settings_test_files.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsFor(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One object of small members, `bytes` long: the shape that makes member-by-member
// insertion into ordered_json quadratic.
std::string wideObject(std::size_t bytes) {
    std::string text = R"({"lumaret.remindMe":false)";
    for (int member = 0; text.size() < bytes; ++member) {
        text += ",\"member" + std::to_string(member) + "\":\"value\"";
    }
    return text + "}";
}

// One long list of texts under a foreign key.
std::string longList(std::size_t bytes) {
    std::string text = R"({"lumaret.remindMe":false,"other":[)";
    for (int element = 0; text.size() < bytes; ++element) {
        text += element > 0 ? ",\"element\"" : "\"element\"";
    }
    return text + "]}";
}

void measure(const char* name, const std::string& text) {
    tockwell::testing::TemporaryDirectory temporary;
    tockwell::testing::writeFile(temporary.path() / "settings_store.json", text);
    std::shared_ptr<tockwell::JsonSettingsStore> store;
    const double open = secondsFor([&] {
        store = tockwell::JsonSettingsStore::openFile(temporary.path(), [](std::string_view) {});
    });
    const double save = secondsFor([&] { store->setBool("remindMe", true); });
    std::printf("%-28s %6.1f MB   open %7.3f s   save %7.3f s\n", name, text.size() / 1e6, open,
                save);
}

// The everyday case: a file of a few hundred bytes, one toggle after another. Each save
// locks, reads the file again, writes and flushes a new one; the flushes dominate.
void measureSmallSaves() {
    constexpr int kSaves = 200;
    tockwell::testing::TemporaryDirectory temporary;
    tockwell::testing::writeFile(
        temporary.path() / "settings_store.json",
        R"json({"lumaret.remindMe":false,"lumaret.presets":["20-5-5","16-4-4","12-3-3","8-2-2"],)json"
        R"json("lumaret.activeDropdownValue":"16+4 (4)","lumaret.timerIsPrimary":true})json");
    auto store = tockwell::JsonSettingsStore::openFile(temporary.path(), [](std::string_view) {});
    const double seconds = secondsFor([&] {
        for (int save = 0; save < kSaves; ++save) store->setBool("remindMe", save % 2 == 0);
    });
    std::printf("small file, %d saves          %7.3f ms per save\n", kSaves,
                seconds * 1000 / kSaves);
}

}  // namespace

int main() {
    measureSmallSaves();
    for (const std::size_t megabytes : {1, 10}) {
        measure(("wide object, " + std::to_string(megabytes) + " MB").c_str(),
                wideObject(megabytes * 1'000'000));
        measure(("long list, " + std::to_string(megabytes) + " MB").c_str(),
                longList(megabytes * 1'000'000));
    }
    // For comparison: nlohmann's own parser on a wide object (quadratic in the members).
    for (const std::size_t bytes : {100'000, 200'000, 400'000}) {
        const std::string text = wideObject(bytes);
        std::size_t members = 0;
        const double parse =
            secondsFor([&] { members = nlohmann::ordered_json::parse(text).size(); });
        const double decode =
            secondsFor([&] { members = tockwell::decodeSettingsText(text).object.size(); });
        std::printf(
            "wide object, %zu members: ordered_json::parse %7.3f s, decodeSettingsText "
            "%7.3f s\n",
            members, parse, decode);
    }
}
