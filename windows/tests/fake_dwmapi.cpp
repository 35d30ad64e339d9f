// SPDX-License-Identifier: MIT
// A stand-in for the system's dwmapi.dll, placed beside the program under test and loaded
// instead of Wine's (WINEDLLOVERRIDES=dwmapi=n,b), whose DwmSetWindowAttribute accepts every
// attribute and keeps none. It writes each call as one line to the file named by
// TOCKWELL_TEST_DWM_LOG, so that tests see which title-bar look the host asked for.
#include <windows.h>

#include <cstdio>

extern "C" {

// Lets a test tell this library from the system's.
__declspec(dllexport) BOOL WINAPI TockwellFakeDwmapiActive() {
    return TRUE;
}

__declspec(dllexport) HRESULT WINAPI
    DwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"TOCKWELL_TEST_DWM_LOG", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return S_OK;
    if (FILE* log = _wfopen(path, L"ab")) {
        const unsigned long first =
            (value != nullptr && size >= sizeof(DWORD)) ? *static_cast<const DWORD*>(value) : 0;
        std::fprintf(log, "DwmSetWindowAttribute window=%p attribute=%lu value=%lu size=%lu\n",
                     static_cast<void*>(window), static_cast<unsigned long>(attribute), first,
                     static_cast<unsigned long>(size));
        std::fclose(log);
    }
    return S_OK;
}

}  // extern "C"
