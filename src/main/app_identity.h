// SPDX-License-Identifier: MIT
#pragma once

class QWindow;

namespace tockwell {

// The name and icon the desktop shows for the app and its window (task bar, window
// switcher, title bar), and the desktop entry it belongs to, so the desktop groups the
// window with its launcher.
void applyAppIdentity(QWindow& window);

}  // namespace tockwell
