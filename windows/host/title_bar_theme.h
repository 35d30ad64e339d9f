// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// Gives the window a dark title bar when the user's app theme is dark and a light one when
// it is light. When the setting cannot be read the title bar keeps the system's look.
void ApplySystemTitleBarTheme(HWND window);
