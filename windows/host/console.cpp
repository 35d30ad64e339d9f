// SPDX-License-Identifier: MIT
#include "console.h"

#include <windows.h>

#include <io.h>
#include <cstdio>
#include <iostream>

#include "lumaret_engine.h"

namespace {

// Whether the C runtime's stream has a system handle behind it.
bool HasHandle(FILE* stream) {
    const int descriptor = _fileno(stream);
    return descriptor >= 0 && _get_osfhandle(descriptor) != -1 && _get_osfhandle(descriptor) != -2;
}

std::wstring ToUtf16(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (size <= 0) return {};
    std::wstring utf16(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), utf16.data(), size);
    return utf16;
}

}  // namespace

void OpenDebugConsole() {
    if (!AllocConsole()) return;

    FILE* unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stdout) != 0) {
        // Standard output keeps whatever it had; error output is still tried below.
    }
    if (freopen_s(&unused, "CONOUT$", "w", stderr) != 0) {
        // Error output then shares the console with standard output.
        _dup2(_fileno(stdout), 2);
    }
    std::ios::sync_with_stdio(true);

    // The engine keeps streams of its own; they must follow ours to the new console.
    LumaretEngineResyncOutputStreams();
}

void UseConsoleForUnsetStreams() {
    FILE* unused = nullptr;
    bool changed = false;
    if (!HasHandle(stdout)) changed |= freopen_s(&unused, "CONOUT$", "w", stdout) == 0;
    if (!HasHandle(stderr)) changed |= freopen_s(&unused, "CONOUT$", "w", stderr) == 0;
    if (!changed) return;
    std::ios::sync_with_stdio(true);
    LumaretEngineResyncOutputStreams();
}

bool StreamIsSeen(HANDLE stream) {
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE) return false;
    // FILE_TYPE_UNKNOWN with an error: not a handle of anything one can write to.
    SetLastError(NO_ERROR);
    return GetFileType(stream) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
}

void ReportStartFailure(const std::string& utf8Text) {
    std::fputs((utf8Text + "\n").c_str(), stderr);
    std::fflush(stderr);
    if (HasHandle(stderr) &&
        StreamIsSeen(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr))))) {
        return;
    }
    MessageBoxW(nullptr, ToUtf16(utf8Text).c_str(), L"Tockwell", MB_OK | MB_ICONERROR);
}
