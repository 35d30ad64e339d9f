// SPDX-License-Identifier: MIT
#pragma once

class QWindow;

namespace tockwell {

// The desktop id of the app: the name of its desktop entry (without ".desktop"), its
// AppStream id and the name of its icon in the icon theme.
inline constexpr char kDesktopId[] = "org.tockwell.Tockwell";

// The name and icon the desktop shows for the app and its window (task bar, window
// switcher, title bar), and the desktop entry it belongs to, so the desktop groups the
// window with its launcher.
void applyAppIdentity(QWindow& window);

}  // namespace tockwell
