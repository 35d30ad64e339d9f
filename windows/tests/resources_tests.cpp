// SPDX-License-Identifier: MIT
// The resources of the built tockwell.exe (beside this test program): version block, icon
// group and manifest, read the way Windows reads them.
#include <string>
#include <vector>

#include "platform/windows/settings_directory_windows.h"
#include "table_runner.h"
#include "test_support.h"
#include "tockwell_version.h"

namespace {

// Checks what was linked into the finished program by reading its file, without starting it.
// HostExecutable supplies the path to all three tests. The version test goes through the project's
// own reader and then through the Windows version functions, while the icon and manifest tests
// load the program as data and find their resources by number. Pointers into a resource stay valid
// as long as the buffer or module behind them, so each test finishes reading before it lets go.
std::wstring HostExecutable() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // The + 1 keeps the backslash: C:\out\tests.exe gives C:\out\tockwell.exe.
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + L"tockwell.exe";
}

#pragma pack(push, 2)
// Six bytes, followed directly by `count` entries, so the address just past the header is the
// first entry.
struct IconGroupHeader {
    WORD reserved;
    WORD type;  // 1: icons
    WORD count;
};
// Fourteen bytes with the 2-byte packing; natural alignment would pad it to sixteen and misplace
// every entry after the first.
struct IconGroupEntry {
    BYTE width;  // 0 stands for 256
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytesInResource;
    // The number of the separate icon resource that holds the image itself.
    WORD id;
};
#pragma pack(pop)

}  // namespace

TEST_CASE(VersionBlockNamesTockwellAndTheProjectVersion) {
    const std::wstring exe = HostExecutable();
    const struct {
        const wchar_t* name;
        // For the version rows the L"" in front of the macro turns the joined literal into a wide
        // string.
        const wchar_t* expected;
    } cases[] = {
        {L"FileDescription", L"tockwell"},
        {L"FileVersion", L"" TOCKWELL_VERSION_TEXT},
        {L"InternalName", L"tockwell"},
        {L"OriginalFilename", L"tockwell.exe"},
        {L"ProductName", L"Tockwell"},
        {L"ProductVersion", L"" TOCKWELL_VERSION_TEXT},
        {L"CompanyName", L"Tockwell"},
        {L"LegalCopyright", L"Copyright (C) 2026 The Tockwell developers. MIT licence."},
    };
    for (const auto& c : cases) {
        SCOPED_CASE(table_runner::Show(std::wstring(c.name)));
        const std::optional<std::wstring> text =
            tockwell::readVersionText(exe, L"040904e4", c.name);
        CHECK(text.has_value());
        // A failed CHECK does not leave the test, so the value is read only when there is one.
        if (text) CHECK_EQ(*text, std::wstring(c.expected));
    }
    // The strings are stored under US English with code page 1252 (04e4); asking for the Unicode
    // table (04b0) must find nothing.
    CHECK(!tockwell::readVersionText(exe, L"040904b0", L"ProductName").has_value());

    DWORD unused = 0;
    // The size is 0 when the file has no version block or cannot be read; the emptiness check
    // below then skips the second call.
    std::vector<unsigned char> block(GetFileVersionInfoSizeW(exe.c_str(), &unused));
    CHECK(!block.empty() &&
          GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
    // Will point into `block` and must not be freed.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    CHECK(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    if (fixed != nullptr) {
        // Two 16-bit numbers share each DWORD: version 1.2.3 gives 0x00010002 here and 0x00030000
        // for patch and build, the build number being 0.
        const DWORD majorMinor = (TOCKWELL_VERSION_MAJOR << 16) | TOCKWELL_VERSION_MINOR;
        const DWORD patchBuild = TOCKWELL_VERSION_PATCH << 16;
        CHECK_EQ(fixed->dwFileVersionMS, majorMinor);
        CHECK_EQ(fixed->dwFileVersionLS, patchBuild);
        CHECK_EQ(fixed->dwProductVersionMS, majorMinor);
        CHECK_EQ(fixed->dwProductVersionLS, patchBuild);
        CHECK_EQ(fixed->dwFileType, DWORD{VFT_APP});
        CHECK_EQ(fixed->dwFileOS, DWORD{VOS__WINDOWS32});
    }
    WORD* translation = nullptr;
    CHECK(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                         reinterpret_cast<void**>(&translation), &length));
    // Four bytes are exactly one pair of language and code page; a second translation would make
    // it eight.
    CHECK_EQ(length, UINT{4});
    if (translation != nullptr) {
        CHECK_EQ(translation[0], WORD{0x0409});
        CHECK_EQ(translation[1], WORD{0x04E4});
    }
}

TEST_CASE(IconGroup101HoldsOne48PixelImageOf32Bits) {
    // Loading as a data file maps the resources without running any of the program's code.
    HMODULE exe = LoadLibraryExW(HostExecutable().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    CHECK(exe != nullptr);
    if (exe == nullptr) return;
    HRSRC resource =
        FindResourceExW(exe, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, MAKEINTRESOURCEW(101),
                        MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    CHECK(resource != nullptr);
    if (resource != nullptr) {
        // LockResource returns an address inside the loaded module: there is nothing to unlock,
        // but it is gone after FreeLibrary.
        const auto* header =
            static_cast<const IconGroupHeader*>(LockResource(LoadResource(exe, resource)));
        CHECK_EQ(header->type, WORD{1});
        CHECK_EQ(header->count, WORD{1});
        const auto* entry = reinterpret_cast<const IconGroupEntry*>(header + 1);
        CHECK_EQ(entry->width, BYTE{48});
        CHECK_EQ(entry->height, BYTE{48});
        CHECK_EQ(entry->bitsPerPixel, WORD{32});
    }
    FreeLibrary(exe);
}

TEST_CASE(ManifestAsksForPerMonitorV2AndNamesFourSystems) {
    HMODULE exe = LoadLibraryExW(HostExecutable().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    CHECK(exe != nullptr);
    if (exe == nullptr) return;
    // Number 1 is where Windows looks for the manifest of an executable.
    HRSRC resource =
        FindResourceW(exe, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
    CHECK(resource != nullptr);
    if (resource != nullptr) {
        // The resource has no terminating zero, so the length comes from SizeofResource.
        const std::string manifest(
            static_cast<const char*>(LockResource(LoadResource(exe, resource))),
            SizeofResource(exe, resource));
        // Plain substrings, so quoting and spacing count. The angle brackets around PerMonitorV2
        // demand that it is the element's whole text: a list such as "PerMonitorV2, PerMonitor"
        // would not match.
        const char* expected[] = {
            "level=\"asInvoker\"",
            "uiAccess=\"false\"",
            ">PerMonitorV2<",
            "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
            "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
            "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
            "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
        };
        for (const char* text : expected) {
            SCOPED_CASE(text);
            CHECK(manifest.find(text) != std::string::npos);
        }
    }
    FreeLibrary(exe);
}
