// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

namespace test_support {

// Runs the thread's messages until `done` holds or `limitMilliseconds` passed; whether it
// holds. The limit only keeps a broken build from hanging; nothing is timed.
inline bool PumpUntil(const std::function<bool()>& done, DWORD limitMilliseconds = 10000) {
    const ULONGLONG end = GetTickCount64() + limitMilliseconds;
    while (!done()) {
        if (GetTickCount64() >= end) return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return true;
}

// Runs the messages that are already waiting.
inline void PumpPending() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

inline bool HostClassRegistered() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    return GetClassInfoExW(GetModuleHandleW(nullptr), L"LUMARET_RUNNER_WIN32_WINDOW",
                           &windowClass) != FALSE;
}

// The rectangle of `child` in the client coordinates of its parent.
inline RECT RectInParent(HWND child) {
    RECT frame{};
    GetWindowRect(child, &frame);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&frame), 2);
    return frame;
}

inline bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::string Show(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof(text), "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

inline void SetEnvironment(const wchar_t* name, const std::wstring& value) {
    SetEnvironmentVariableW(name, value.empty() ? nullptr : value.c_str());
}

inline std::string ReadFile(const std::wstring& path) {
    std::string content;
    if (FILE* file = _wfopen(path.c_str(), L"rb")) {
        char buffer[4096];
        size_t read = 0;
        while ((read = fread(buffer, 1, sizeof(buffer), file)) > 0) content.append(buffer, read);
        fclose(file);
    }
    return content;
}

// A fresh, empty file path in the temporary folder.
inline std::wstring TemporaryFile(const wchar_t* prefix) {
    wchar_t folder[MAX_PATH];
    wchar_t path[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, prefix, 0, path);
    return path;
}

}  // namespace test_support
