// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

// Gives a process started under a debugger without a console of its own a new console and
// points standard output and error at it, so that diagnostics can be read.
void OpenDebugConsole();

// After the process attached to the console it was started from: points standard output and
// error at that console where they lead nowhere (a program of the Windows subsystem gets no
// streams from a console), and leaves streams that were redirected (to a file, a pipe) alone.
void UseConsoleForUnsetStreams();

// Whether text written to the stream with this handle reaches anyone: a console, a file or a
// pipe. A program started by a double click has no handle there at all.
bool StreamIsSeen(HANDLE stream);

// Tells the user why the program cannot start: on the standard error stream, and, where that
// reaches no one (no console, nothing redirected), in a message box, which waits for OK.
void ReportStartFailure(const std::string& utf8Text);
