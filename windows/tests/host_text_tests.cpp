// SPDX-License-Identifier: MIT
// The host's pure helpers: UTF-8 conversion, command-line splitting, DPI scaling, fitting the
// first window into the work area, data paths, the start failure's text and where it can be
// seen.
#include <string>
#include <vector>

#include "command_line.h"
#include "console.h"
#include "engine_project.h"
#include "engine_view_controller.h"
#include "table_runner.h"
#include "test_support.h"
#include "window_geometry.h"

// Calls small helper functions with fixed inputs and compares each result with a value written out
// by hand. Where a test has a table, its loop labels the current row through SCOPED_CASE, so a
// failed check names the row and the remaining rows still run. The tests share no variables and do
// not depend on one another's order. The last one needs real system objects, a file and a pipe,
// which it creates and closes itself.
TEST_CASE(ToUtf8ConvertsValidTextAndEmptiesInvalidText) {
    const wchar_t unpairedHigh[] = {L'a', 0xD800, L'b', 0};
    const wchar_t unpairedLow[] = {0xDC00, 0};
    const wchar_t pair[] = {0xD83D, 0xDD14, 0};  // U+1F514, a bell
    const struct {
        const char* what;
        const wchar_t* input;
        // A std::string rather than a pointer, so that CHECK_EQ compares the characters and not
        // two addresses.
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
        // One bad code unit empties the whole result: 'a', 0xD800, 'b' must give "", not "ab".
        // Null input is allowed and also gives "".
        CHECK_EQ(ToUtf8(c.input), c.expected);
    }
}

TEST_CASE(ArgumentsDropTheProgramNameAndKeepPositions) {
    // The second argument consists of the lone surrogate alone, so its conversion fails while its
    // neighbours convert normally.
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
        // An argument that cannot be converted becomes "" instead of being dropped; otherwise
        // "three" would slide from index 2 to index 1. The program name is removed even when it is
        // quoted and contains blanks.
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
        // Dividing by 96.0 keeps the fraction: 120 gives 1.25, where integer division would give
        // 1. The four factors 1, 1.25, 1.5 and 1.75 are exact in binary, so the truncated results
        // do not hang on rounding errors.
        const double scale = c.dpi / 96.0;
        CHECK_EQ(ScaleToPhysical(10, scale), c.origin);
        CHECK_EQ(ScaleToPhysical(1280, scale), c.width);
        CHECK_EQ(ScaleToPhysical(720, scale), c.height);
    }
    // -10 * 1.25 is -12.5; rounding down would give -13.
    CHECK_EQ(ScaleToPhysical(-10, 1.25), -12);  // toward zero, also left of the main monitor
}

TEST_CASE(ProjectPathsLieInTheDataFolder) {
    // The folder is given as a relative path and must come back as the unchanged prefix of each
    // file path. The entry point name and arguments start out empty.
    const EngineProject project(L"data");
    CHECK_EQ(project.assetsFolder, std::wstring(L"data\\lumaret_assets"));
    CHECK_EQ(project.icuDataFile, std::wstring(L"data\\icudtl.dat"));
    CHECK_EQ(project.aotLibraryFile, std::wstring(L"data\\app.so"));
    CHECK(project.entryPointName.empty());
    CHECK(project.entryPointArguments.empty());
}

TEST_CASE(FirstWindowIsKeptInsideTheWorkArea) {
    // The host's first window: origin (10, 10), 1280 x 720 logical units.
    const Point origin(10, 10);
    // Logical units: FitInWorkArea receives the scale separately, while the work areas and the
    // expected frames are in physical pixels.
    const Size size(1280, 720);
    const PixelRect fullHd{0, 0, 1920, 1040};        // 1920 x 1080 with a 40-pixel task bar
    const PixelRect small{0, 0, 1280, 680};          // 1280 x 720 with a task bar
    const PixelRect leftBar{60, 0, 1280, 720};       // a task bar on the left
    const PixelRect secondary{1920, 0, 3840, 1080};  // right of the main monitor
    const PixelRect above{0, -1440, 2560, 0};        // above the main monitor
    const struct {
        const char* what;
        int dpi;
        PixelRect workArea;
        // Edges rather than a size: the first row's right edge is 10 + 1280 = 1290 and its bottom
        // edge 10 + 720 = 730.
        PixelRect expected;
    } cases[] = {
        {"fits at 100 %", 96, fullHd, {10, 10, 1290, 730}},
        {"fits at 125 %", 120, fullHd, {12, 12, 1612, 912}},
        {"as wide as the work area at 150 %: from its left edge", 144, fullHd, {0, 0, 1920, 1040}},
        {"only too tall: the height shrinks, the left stays",
         96,
         {0, 0, 2560, 700},
         {10, 0, 1290, 700}},
        {"too large at 175 %: both shrink", 168, fullHd, {0, 0, 1920, 1040}},
        {"1280 wide at 100 %: moves left, shrinks in height", 96, small, {0, 0, 1280, 680}},
        {"1280 wide at 125 %", 120, small, {0, 0, 1280, 680}},
        {"task bar on the left: the origin moves right of it", 96, leftBar, {60, 0, 1280, 720}},
        {"work area far right: moves in", 96, secondary, {1920, 10, 3200, 730}},
        {"work area above: moves up into it", 96, above, {10, -720, 1290, 0}},
        {"at 300 %", 288, {0, 0, 3840, 2120}, {0, 0, 3840, 2120}},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(c.what);
        // The scaled frame is moved first and shrunk only as far as needed. At 144 DPI it is 1920
        // x 1080 from (15, 15) and would end at 1935, so it moves to the left edge and its height
        // is cut to 1040. In the area above the main monitor the height of 720 fits, so the top
        // moves from 10 to -720 and nothing shrinks.
        const PixelRect frame = FitInWorkArea(origin, size, c.dpi / 96.0, c.workArea);
        CHECK_EQ(frame.left, c.expected.left);
        CHECK_EQ(frame.top, c.expected.top);
        CHECK_EQ(frame.right, c.expected.right);
        CHECK_EQ(frame.bottom, c.expected.bottom);
        // Whatever the case: inside the work area.
        CHECK(frame.left >= c.workArea.left && frame.top >= c.workArea.top);
        // Tested apart from the exact edges, so a new row whose expected values lie outside its
        // own work area fails too.
        CHECK(frame.right <= c.workArea.right && frame.bottom <= c.workArea.bottom);
    }
}

TEST_CASE(ViewFailureSaysTheEnginesReason) {
    const struct {
        const char* what;
        const char* reason;
        std::string expected;
    } cases[] = {
        {"no reason", nullptr, "Failed to create view controller."},
        {"empty reason", "", "Failed to create view controller."},
        {"missing app library",
         "cannot load the app library C:\\Tockwell\\data\\app.so: The specified module could not "
         "be found.",
         "Failed to create view controller: cannot load the app library "
         "C:\\Tockwell\\data\\app.so: The specified module could not be found."},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(c.what);
        // A reason follows a colon and brings its own full stop; with a null or empty reason the
        // sentence ends right after "controller".
        CHECK_EQ(ViewFailureText(c.reason), c.expected);
    }
}

TEST_CASE(OnlyStreamsThatLeadSomewhereAreSeen) {
    // A double-clicked program has no standard handles; one started from a console or with
    // its output redirected has a console, file or pipe there.
    const std::wstring path = test_support::TemporaryFile(L"see");
    // CREATE_ALWAYS works whether or not the temporary file already exists. Share mode 0 keeps
    // every other open out until this handle is closed.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    CreatePipe(&readEnd, &writeEnd, nullptr, 0);
    const struct {
        const char* what;
        // Null and INVALID_HANDLE_VALUE are separate rows because GetStdHandle can return either:
        // null when the program has no such stream, the other when the call fails.
        HANDLE stream;
        bool seen;
    } cases[] = {
        {"no handle", nullptr, false},
        {"invalid handle", INVALID_HANDLE_VALUE, false},
        {"a file", file, true},
        {"a pipe", writeEnd, true},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(c.what);
        CHECK_EQ(StreamIsSeen(c.stream), c.seen);
    }
    // The file must be closed before DeleteFileW, which fails while a handle without delete
    // sharing is open.
    CloseHandle(file);
    CloseHandle(readEnd);
    CloseHandle(writeEnd);
    DeleteFileW(path.c_str());
}
