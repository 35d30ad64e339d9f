// SPDX-License-Identifier: MIT
#pragma once

// Gives a process started under a debugger without a console of its own a new console and
// points standard output and error at it, so that diagnostics can be read.
void OpenDebugConsole();
