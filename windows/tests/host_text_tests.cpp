// SPDX-License-Identifier: MIT
// The host's pure helpers: UTF-8 conversion, command-line splitting, DPI scaling, data paths.
#include <string>
#include <vector>

#include "command_line.h"
#include "engine_project.h"
#include "table_runner.h"
#include "window_geometry.h"

TEST_CASE(ToUtf8ConvertsValidTextAndEmptiesInvalidText) {
    const wchar_t unpairedHigh[] = {L'a', 0xD800, L'b', 0};
    const wchar_t unpairedLow[] = {0xDC00, 0};
    const wchar_t pair[] = {0xD83D, 0xDD14, 0};  // U+1F514, a bell
    const struct {
        const char* what;
        const wchar_t* input;
        std::string expected;
    } cases[] = {
        {"nothing", nullptr, ""},
        {"empty", L"", ""},
        {"ASCII", L"two words", "two words"},
        {"Latin-1", L"\u00fcn\u00ef",
         "\xC3\xBC"
         "n\xC3\xAF"},
        {"three-byte UTF-8", L"\u20ac", "\xE2\x82\xAC"},
        {"surrogate pair", pair, "\xF0\x9F\x94\x94"},
        {"unpaired high surrogate", unpairedHigh, ""},
        {"unpaired low surrogate", unpairedLow, ""},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(c.what);
        CHECK_EQ(ToUtf8(c.input), c.expected);
    }
}

TEST_CASE(ArgumentsDropTheProgramNameAndKeepPositions) {
    const std::wstring withUnpaired =
        std::wstring(L"tockwell.exe one ") + wchar_t(0xD800) + L" three";
    const struct {
        const char* what;
        std::wstring commandLine;
        std::vector<std::string> expected;
    } cases[] = {
        {"no arguments", L"tockwell.exe", {}},
        {"quoted program path", L"\"C:\\Program Files\\Tockwell\\tockwell.exe\"", {}},
        {"quoted blank kept, quotes gone", L"tockwell.exe one \"two words\"", {"one", "two words"}},
        {"non-ASCII",
         L"tockwell.exe \u00fcn\u00ef",
         {"\xC3\xBC"
          "n\xC3\xAF"}},
        {"empty quoted argument", L"tockwell.exe \"\" x", {"", "x"}},
        {"unpaired surrogate keeps its place", withUnpaired, {"one", "", "three"}},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(c.what);
        CHECK_EQ(ArgumentsFromCommandLine(c.commandLine.c_str()), c.expected);
    }
}

TEST_CASE(LogicalValuesScaleWithTruncation) {
    // The host's origin (10, 10) and size 1280 x 720 at the common DPIs.
    const struct {
        int dpi;
        int origin;
        int width;
        int height;
    } cases[] = {
        {96, 10, 1280, 720},
        {120, 12, 1600, 900},  // 12.5 is cut to 12
        {144, 15, 1920, 1080},
        {168, 17, 2240, 1260},  // 17.5 is cut to 17
    };
    for (const auto& c : cases) {
        SCOPED_CASE("dpi " + std::to_string(c.dpi));
        const double scale = c.dpi / 96.0;
        CHECK_EQ(ScaleToPhysical(10, scale), c.origin);
        CHECK_EQ(ScaleToPhysical(1280, scale), c.width);
        CHECK_EQ(ScaleToPhysical(720, scale), c.height);
    }
    CHECK_EQ(ScaleToPhysical(-10, 1.25), -12);  // toward zero, also left of the main monitor
}

TEST_CASE(ProjectPathsLieInTheDataFolder) {
    const EngineProject project(L"data");
    CHECK_EQ(project.assetsFolder, std::wstring(L"data\\lumaret_assets"));
    CHECK_EQ(project.icuDataFile, std::wstring(L"data\\icudtl.dat"));
    CHECK_EQ(project.aotLibraryFile, std::wstring(L"data\\app.so"));
    CHECK(project.entryPointName.empty());
    CHECK(project.entryPointArguments.empty());
}
