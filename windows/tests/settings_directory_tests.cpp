// SPDX-License-Identifier: MIT
#include <shlobj.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/windows/settings_directory_windows.h"
#include "table_runner.h"
#include "test_support.h"

namespace fs = std::filesystem;
using tockwell::SettingsDirectory;

namespace {

// Runs the search for the settings folder against made-up sources, and in the last test against
// the real system. Sources stands in for the three things the search asks Windows for: the AppData
// folder, the program's path and its version texts. FreshFolder supplies an empty AppData folder
// on disk, because the search really creates directories. Tests that use one remove it at the end,
// so no result rests on what an earlier row left behind.
fs::path FreshFolder() {
    const fs::path file = test_support::TemporaryFile(L"set");
    // The temporary name may belong to a file, and a directory cannot be created over it. Removing
    // a file that does not exist is no error.
    fs::remove(file);
    fs::create_directories(file);
    return file;
}

using VersionTexts = std::map<std::pair<std::wstring, std::wstring>, std::wstring>;

// `result` plays the HRESULT of the folder lookup: negative values are failures. A version text
// missing from `texts` is reported as absent, not as empty.
tockwell::WindowsSettingsDirectorySources Sources(long result, const fs::path& folder,
                                                  VersionTexts texts) {
    tockwell::WindowsSettingsDirectorySources sources;
    sources.roamingAppDataFolder = [result, folder](fs::path& out) {
        // On failure `out` stays untouched, so the caller has nothing but the code to go by.
        if (result >= 0) out = folder;
        return result;
    };
    // The fallback rows get their last folder, "tockwell", from this file name without its
    // extension.
    sources.executablePath = [] { return fs::path(L"C:\\Program Files\\Tockwell\\tockwell.exe"); };
    // The map moves into the function object, which outlives this call. The views are copied to
    // strings because the map's keys own their text.
    sources.versionText = [texts = std::move(texts)](
                              std::wstring_view table,
                              std::wstring_view name) -> std::optional<std::wstring> {
        const auto found = texts.find({std::wstring(table), std::wstring(name)});
        if (found == texts.end()) return std::nullopt;
        return found->second;
    };
    return sources;
}

}  // namespace

TEST_CASE(SettingsDirectoryIsAppDataThenCompanyThenProduct) {
    const std::wstring e4 = L"040904e4";
    const std::wstring b0 = L"040904b0";
    const struct {
        const char* what;
        VersionTexts texts;
        std::wstring expectedTail;  // below the AppData folder
    } cases[] = {
        {"both names in the 1252 table",
         {{{e4, L"CompanyName"}, L"Tockwell"}, {{e4, L"ProductName"}, L"Tockwell"}},
         L"Tockwell\\Tockwell"},
        {"both names in the Unicode table",
         {{{b0, L"CompanyName"}, L"Maker"}, {{b0, L"ProductName"}, L"Timer"}},
         L"Maker\\Timer"},
        {"the 1252 table wins",
         {{{e4, L"ProductName"}, L"First"}, {{b0, L"ProductName"}, L"Second"}},
         L"First"},
        {"no company: one level less", {{{e4, L"ProductName"}, L"Tockwell"}}, L"Tockwell"},
        {"no product: the executable's name",
         {{{e4, L"CompanyName"}, L"Tockwell"}},
         L"Tockwell\\tockwell"},
        {"product empty after cleaning: the executable's name",
         {{{e4, L"CompanyName"}, L"Tockwell"}, {{e4, L"ProductName"}, L"..."}},
         L"Tockwell\\tockwell"},
        {"names are cleaned",
         {{{e4, L"CompanyName"}, L"A/B: C. "}, {{e4, L"ProductName"}, L"Tock*well?"}},
         L"A_B_ C\\Tock_well_"},
        {"no version texts at all", {}, L"tockwell"},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(c.what);
        const fs::path appData = FreshFolder();
        // For "A/B: C. " the trailing blank and then the dot are dropped, and slash and colon
        // become underscores: "A_B_ C". The product "..." loses all its dots and then counts as
        // missing.
        const SettingsDirectory found =
            tockwell::locateWindowsSettingsDirectory(Sources(S_OK, appData, c.texts));
        CHECK(found.status == SettingsDirectory::Status::Found);
        CHECK_EQ(found.path.wstring(), (appData / c.expectedTail).wstring());
        CHECK(fs::is_directory(found.path));  // created with its parents
        // Within the loop, so that each row has to create its own directories.
        fs::remove_all(appData);
    }
}

TEST_CASE(SettingsDirectoryFolderFailures) {
    const struct {
        const char* what;
        long result;
        SettingsDirectory::Status expected;
    } cases[] = {
        {"E_INVALIDARG", E_INVALIDARG, SettingsDirectory::Status::CannotOpen},
        {"E_FAIL", E_FAIL, SettingsDirectory::Status::CannotOpen},
        {"folder not found", HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND),
         SettingsDirectory::Status::NoDirectory},
        {"out of memory", E_OUTOFMEMORY, SettingsDirectory::Status::NoDirectory},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(c.what);
        const SettingsDirectory found =
            tockwell::locateWindowsSettingsDirectory(Sources(c.result, L"C:\\unused", {}));
        // The two general errors count as "cannot open", the other codes as "no directory". Either
        // way the path stays empty and an error text is present.
        CHECK(found.status == c.expected);
        CHECK(found.path.empty());
        CHECK(!found.error.empty());
    }
}

TEST_CASE(SettingsDirectoryIsCreatedOnlyWhenMissingAndShort) {
    const fs::path appData = FreshFolder();
    // An existing directory is used as it is.
    const fs::path existing = appData / L"Tockwell" / L"Tockwell";
    fs::create_directories(existing);
    {
        // A marker file: if the directory were deleted and made again, it would be gone. It is
        // closed at once so that the folder can be removed later.
        FILE* kept = _wfopen((existing / L"settings_store.json").c_str(), L"wb");
        fclose(kept);
    }
    SettingsDirectory found = tockwell::locateWindowsSettingsDirectory(
        Sources(S_OK, appData,
                {{{L"040904e4", L"CompanyName"}, L"Tockwell"},
                 {{L"040904e4", L"ProductName"}, L"Tockwell"}}));
    CHECK(found.status == SettingsDirectory::Status::Found);
    CHECK(fs::exists(existing / L"settings_store.json"));

    // A full path of 261 characters or more is not created, though it is the answer.
    const std::wstring longCompany(255, L'c');
    found = tockwell::locateWindowsSettingsDirectory(
        Sources(S_OK, appData,
                {{{L"040904e4", L"CompanyName"}, longCompany},
                 {{L"040904e4", L"ProductName"}, L"Tockwell"}}));
    CHECK(found.status == SettingsDirectory::Status::Found);
    CHECK(found.path.native().size() >= 261);
    // Looks at the company level, so a half-made path without the product folder would fail as
    // well.
    CHECK(!fs::exists(appData / longCompany));
    fs::remove_all(appData);
}

TEST_CASE(SettingsDirectoryOfThisProgramUnderRoamingAppData) {
    // This test program's version resource has only the Unicode table, naming the company
    // "Tockwell" and the product "Tockwell Windows Tests." (the dot goes).
    PWSTR roaming = nullptr;
    CHECK(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming)));
    const fs::path expected = fs::path(roaming) / L"Tockwell" / L"Tockwell Windows Tests";
    // The shell allocates the string and the caller frees it; `expected` already holds its own
    // copy.
    CoTaskMemFree(roaming);
    // Clears what an earlier run may have left, so that the directory found below must come from
    // this call.
    fs::remove_all(expected);

    // Without an argument the search uses the real AppData folder and this program's own version
    // resource.
    const SettingsDirectory found = tockwell::locateWindowsSettingsDirectory();
    CHECK(found.status == SettingsDirectory::Status::Found);
    CHECK_EQ(found.path.wstring(), expected.wstring());
    CHECK(fs::is_directory(expected));
    fs::remove_all(expected.parent_path());
}
