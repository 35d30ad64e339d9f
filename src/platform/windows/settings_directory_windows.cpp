// SPDX-License-Identifier: MIT
#include "platform/windows/settings_directory_windows.h"

// windows.h first: the other system headers build on it.
#include <windows.h>

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <cwchar>
#include <system_error>
#include <vector>

#include "platform/settings_name_cleaning.h"

namespace tockwell {

namespace {

// String tables of the version resource, in the order they are searched: US English with
// code page Windows-1252, then US English with Unicode.
constexpr std::wstring_view kVersionTables[] = {L"040904e4", L"040904b0"};

// Paths from this length on need the long-path prefix, which the store does not use; such a
// directory is not created.
constexpr std::size_t kMaxPathLength = 261;

std::string hresultText(long result) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08lX", static_cast<unsigned long>(result));
    return text;
}

std::optional<std::wstring> versionName(const WindowsSettingsDirectorySources& sources,
                                        std::wstring_view name) {
    for (std::wstring_view table : kVersionTables) {
        if (std::optional<std::wstring> text = sources.versionText(table, name)) return text;
    }
    return std::nullopt;
}

std::optional<std::wstring> cleanedVersionName(const WindowsSettingsDirectorySources& sources,
                                               std::wstring_view name) {
    std::optional<std::wstring> text = versionName(sources, name);
    if (!text) return std::nullopt;
    return cleanSettingsName(*text);
}

}  // namespace

std::optional<std::wstring> readVersionText(const std::filesystem::path& file,
                                            std::wstring_view table, std::wstring_view name) {
    DWORD unusedHandle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &unusedHandle);
    if (size == 0) return std::nullopt;
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) return std::nullopt;

    const std::wstring query =
        L"\\StringFileInfo\\" + std::wstring(table) + L"\\" + std::wstring(name);
    void* value = nullptr;
    UINT length = 0;  // in characters, the terminating zero included when there is one
    if (!VerQueryValueW(block.data(), query.c_str(), &value, &length) || value == nullptr) {
        return std::nullopt;
    }
    const auto* text = static_cast<const wchar_t*>(value);
    return std::wstring(text, wcsnlen(text, length));
}

WindowsSettingsDirectorySources systemWindowsSettingsDirectorySources() {
    WindowsSettingsDirectorySources sources;
    sources.roamingAppDataFolder = [](std::filesystem::path& folder) -> long {
        PWSTR path = nullptr;
        const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path);
        if (SUCCEEDED(result)) folder = path;
        // Freed on failure too, as the call's contract asks.
        CoTaskMemFree(path);
        return result;
    };
    sources.executablePath = []() -> std::filesystem::path {
        std::wstring path(MAX_PATH, L'\0');
        for (;;) {
            const DWORD length =
                GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
            if (length == 0) return {};
            if (length < path.size()) {
                path.resize(length);
                return path;
            }
            path.resize(path.size() * 2);  // cut short: try again with more room
        }
    };
    sources.versionText = [executable = sources.executablePath](std::wstring_view table,
                                                                std::wstring_view name) {
        return readVersionText(executable(), table, name);
    };
    return sources;
}

SettingsDirectory locateWindowsSettingsDirectory(const WindowsSettingsDirectorySources& sources) {
    std::filesystem::path folder;
    const long result = sources.roamingAppDataFolder(folder);
    if (result == E_INVALIDARG || result == E_FAIL) {
        return {SettingsDirectory::Status::CannotOpen,
                {},
                "the Roaming AppData folder cannot be asked for (" + hresultText(result) + ")"};
    }
    if (FAILED(result)) {
        return {SettingsDirectory::Status::NoDirectory,
                {},
                "there is no Roaming AppData folder (" + hresultText(result) + ")"};
    }

    const std::optional<std::wstring> company = cleanedVersionName(sources, L"CompanyName");
    std::optional<std::wstring> product = cleanedVersionName(sources, L"ProductName");
    if (!product) product = sources.executablePath().stem().wstring();

    std::filesystem::path directory = folder;
    if (company) directory /= *company;
    directory /= *product;

    std::error_code error;
    if (!std::filesystem::exists(directory, error) && directory.native().size() < kMaxPathLength) {
        // A failure shows later, when the settings file cannot be written there.
        std::filesystem::create_directories(directory, error);
    }
    return {SettingsDirectory::Status::Found, directory, {}};
}

SettingsDirectory locateWindowsSettingsDirectory() {
    return locateWindowsSettingsDirectory(systemWindowsSettingsDirectorySources());
}

SettingsDirectory locatePlatformSettingsDirectory() {
    return locateWindowsSettingsDirectory();
}

}  // namespace tockwell
