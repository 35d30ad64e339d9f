// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "platform/scheduler.h"
#include "platform/window_manager.h"

class QQuickWindow;

namespace tockwell {

// The window manager of the desktop this build runs on: on Linux and macOS the
// engine's view is the top-level window, so it is managed directly through Qt; on
// Windows the top-level window belongs to the host, and the app reaches it through
// the host's window-manager plugin. nullptr on systems without a desktop window
// manager (Android, iOS).
std::unique_ptr<WindowManager> makeDesktopWindowManager(QQuickWindow* view, Scheduler& scheduler);

// The host's window manager on Windows, over the host's window-manager plugin. The
// Windows build supplies it (windows/plugins), so the app names no host code.
std::unique_ptr<WindowManager> makeHostWindowManager(Scheduler& scheduler);

}  // namespace tockwell
