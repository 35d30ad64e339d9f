// SPDX-License-Identifier: MIT
// The entry of tockwell.exe: starts the engine that runs the app in one top-level window and
// runs the message loop until that window is closed.
// windows.h first: the other system headers build on it.
#include <windows.h>

#include <objbase.h>

#include <optional>

#include "command_line.h"
#include "console.h"
#include "engine_project.h"
#include "engine_view_controller.h"
#include "lumaret_window.h"

int APIENTRY wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previousInstance*/, PWSTR /*commandLine*/,
                      int /*showCommand*/) {
    // Output goes to the console the program was started from; under a debugger without one,
    // to a console of its own.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        UseConsoleForUnsetStreams();
    } else if (IsDebuggerPresent()) {
        OpenDebugConsole();
    }

    EngineProject project(ShippedDataFolder());
    project.entryPointArguments = CollectCommandLineArguments();

    // "--help", "--version" and a bad option end here, before any window exists.
    if (const std::optional<int> commandLineExit = CheckCommandLine(project)) {
        return *commandLineExit;
    }

    // The engine and the plugins are created on this thread and expect an apartment.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    int exitCode = 1;
    {
        LumaretWindow window(project);
        if (window.Open(L"Tockwell", Point(10, 10), Size(1280, 720))) {
            window.SetQuitWhenClosed(true);

            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }

            CoUninitialize();
            exitCode = 0;
        }
        // The window object goes here: the engine (if still held), its native window and, as
        // the last window object, the window class.
    }
    return exitCode;
}
