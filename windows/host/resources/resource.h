// SPDX-License-Identifier: MIT
#pragma once

// The icon group of the executable, also the window class's icon.
#define IDI_APP_ICON 101
