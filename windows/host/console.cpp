// SPDX-License-Identifier: MIT
#include "console.h"

#include <windows.h>

#include <io.h>
#include <cstdio>
#include <iostream>

#include "lumaret_engine.h"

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
