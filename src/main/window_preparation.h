// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

#include "identity/tockwell_identity.h"
#include "platform/error_log.h"
#include "platform/operating_system.h"
#include "platform/window_manager.h"

namespace tockwell {

// The desktop window's options.
inline constexpr double kMinimumWindowWidth = 450;   // logical pixels
inline constexpr double kMinimumWindowHeight = 600;  // logical pixels
inline constexpr std::string_view kWindowTitle = identity::kAppName;

// Brings the window into its normal state (not full-screen, maximised or minimised),
// gives it its minimum size and title, and only then shows it activated and gives it
// the focus. Each step waits for the answer to the one before; the first step that
// fails is reported to `errorLog` and ends the preparation, so a window that cannot be
// prepared is not shown half-prepared. Returns at once. `devicePixelRatio` is read
// when the minimum size is set, so it is the view's ratio at that moment. The window
// manager and the error log must outlive the preparation.
void startWindowPreparation(WindowManager& windowManager, ErrorLog& errorLog,
                            std::function<double()> devicePixelRatio);

// The start-up of `main`: on Linux, Windows and macOS the window manager is
// initialised, and once it has answered the window preparation is started (not
// waited for) and then `runApp` runs. On other systems `runApp` runs at once and
// the window manager (which may be null there) is never used. A failed
// initialisation is reported and start-up goes on: the app should run even when
// the window cannot be prepared.
void startApp(OperatingSystem os, WindowManager* windowManager, ErrorLog& errorLog,
              std::function<double()> devicePixelRatio, std::function<void()> runApp);

}  // namespace tockwell
