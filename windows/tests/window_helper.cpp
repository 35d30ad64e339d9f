// SPDX-License-Identifier: MIT
// Drives a running tockwell.exe from another process, as a user or the system would, and
// reports what it sees. Commands run in order; the first that fails ends the helper with
// exit code 1.
//
//   wait-visible       wait (20 s at most) for a visible top-level window of the host's class
//   report             print title, visibility, whether the engine's view (the window's child)
//                      is a visible child window without a frame of its own, fills the client
//                      area and has the keyboard focus
//   resize W H         give the window an outer size of W x H physical pixels
//   send MESSAGE       send a message (number, e.g. 0x001D) to the window and wait for it
//   close              post WM_CLOSE, as the close button does
//   wait-gone          wait (20 s at most) until no window of the host's class exists
//   message-box        wait (20 s at most) for a message box titled "Tockwell", print its text
//                      as "message=..." and press its OK button
//   start-without-streams
//                      start tockwell.exe from the current folder without standard input,
//                      output or error handles, as a double click starts it
//   wait-exit          wait (20 s at most) for the program started above to end and print
//                      "exit_code=N"
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr wchar_t kHostClass[] = L"LUMARET_RUNNER_WIN32_WINDOW";
constexpr DWORD kWaitLimitMilliseconds = 20000;

HWND HostWindow() {
    return FindWindowW(kHostClass, nullptr);
}

bool WaitFor(bool (*condition)()) {
    const ULONGLONG end = GetTickCount64() + kWaitLimitMilliseconds;
    while (!condition()) {
        if (GetTickCount64() >= end) return false;
        Sleep(50);
    }
    return true;
}

std::string Utf8(const wchar_t* text) {
    char buffer[512];
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof(buffer), nullptr, nullptr);
    return size > 0 ? std::string(buffer) : std::string();
}

bool Report() {
    HWND window = HostWindow();
    if (window == nullptr) {
        std::printf("window=none\n");
        return false;
    }
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    // The engine's view, whatever its class: the one window in the host's window.
    HWND view = GetWindow(window, GW_CHILD);
    const LONG_PTR viewStyle = view != nullptr ? GetWindowLongPtrW(view, GWL_STYLE) : 0;
    const bool child = (viewStyle & WS_CHILD) != 0 && (viewStyle & WS_POPUP) == 0;
    const bool frameless = (viewStyle & (WS_CAPTION | WS_THICKFRAME | WS_BORDER)) == 0;
    RECT client{};
    GetClientRect(window, &client);
    RECT viewRect{};
    GetWindowRect(view, &viewRect);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&viewRect), 2);
    const bool fills = view != nullptr && EqualRect(&client, &viewRect);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    RECT frame{};
    GetWindowRect(window, &frame);
    std::printf(
        "title=%s\nvisible=%d\nview=%d\nview_child=%d\nview_frameless=%d\nview_visible=%d\n"
        "view_fills_client=%d\nview_has_focus=%d\nwindow_size=%ldx%ld\nclient_size=%ldx%ld\n",
        Utf8(title).c_str(), IsWindowVisible(window) ? 1 : 0, view != nullptr ? 1 : 0,
        child ? 1 : 0, frameless ? 1 : 0, (view != nullptr && IsWindowVisible(view)) ? 1 : 0,
        fills ? 1 : 0, (view != nullptr && thread.hwndFocus == view) ? 1 : 0,
        frame.right - frame.left, frame.bottom - frame.top, client.right - client.left,
        client.bottom - client.top);
    return true;
}

HWND MessageBoxWindow() {
    // The system's dialog class.
    return FindWindowW(L"#32770", L"Tockwell");
}

BOOL CALLBACK PrintStaticText(HWND child, LPARAM) {
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    wchar_t text[1024] = {};
    if (_wcsicmp(className, L"Static") == 0 && GetWindowTextW(child, text, 1024) > 0) {
        std::printf("message=%s\n", Utf8(text).c_str());
    }
    return TRUE;
}

bool AnswerMessageBox() {
    if (!WaitFor([] { return MessageBoxWindow() != nullptr; })) return false;
    HWND box = MessageBoxWindow();
    EnumChildWindows(box, PrintStaticText, 0);
    return PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0) != FALSE;
}

PROCESS_INFORMATION started{};

bool StartWithoutStreams() {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // Standard handles given, and all of them none.
    startup.dwFlags = STARTF_USESTDHANDLES;
    wchar_t commandLine[] = L"tockwell.exe";
    return CreateProcessW(nullptr, commandLine, nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                          nullptr, &startup, &started) != FALSE;
}

bool WaitForExit() {
    if (started.hProcess == nullptr) return false;
    if (WaitForSingleObject(started.hProcess, kWaitLimitMilliseconds) != WAIT_OBJECT_0) {
        return false;
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(started.hProcess, &exitCode);
    std::printf("exit_code=%lu\n", exitCode);
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Plain line ends, for the shell scripts that read the report.
    _setmode(_fileno(stdout), _O_BINARY);
    for (int i = 1; i < argc; ++i) {
        const std::wstring command = argv[i];
        bool ok = true;
        if (command == L"wait-visible") {
            ok = WaitFor([] { return HostWindow() != nullptr && IsWindowVisible(HostWindow()); });
        } else if (command == L"report") {
            ok = Report();
        } else if (command == L"resize" && i + 2 < argc) {
            const int width = _wtoi(argv[++i]);
            const int height = _wtoi(argv[++i]);
            ok = SetWindowPos(HostWindow(), nullptr, 0, 0, width, height,
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
        } else if (command == L"send" && i + 1 < argc) {
            const UINT message = static_cast<UINT>(wcstoul(argv[++i], nullptr, 0));
            DWORD_PTR result = 0;
            ok = SendMessageTimeoutW(HostWindow(), message, 0, 0, SMTO_ABORTIFHUNG,
                                     kWaitLimitMilliseconds, &result) != 0;
        } else if (command == L"close") {
            ok = PostMessageW(HostWindow(), WM_CLOSE, 0, 0) != FALSE;
        } else if (command == L"start-without-streams") {
            ok = StartWithoutStreams();
        } else if (command == L"wait-exit") {
            ok = WaitForExit();
        } else if (command == L"message-box") {
            ok = AnswerMessageBox();
        } else if (command == L"wait-gone") {
            ok = WaitFor([] { return HostWindow() == nullptr; });
        } else {
            std::fprintf(stderr, "unknown command or missing argument: %s\n",
                         Utf8(argv[i]).c_str());
            return 2;
        }
        std::fflush(stdout);
        if (!ok) {
            std::fprintf(stderr, "failed: %s\n", Utf8(command.c_str()).c_str());
            return 1;
        }
    }
    return 0;
}
