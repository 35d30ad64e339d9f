// SPDX-License-Identifier: MIT
#include "main/desktop_window_manager.h"

#include <QQuickWindow>

#include "platform/operating_system.h"

#if !defined(_WIN32)
#include "platform/qt/qt_window_manager.h"
#endif

namespace tockwell {

// Chooses at build time between the host's manager, which needs the scheduler, and a Qt one around
// the view; off Windows, a run-time check first returns nullptr without a desktop.
std::unique_ptr<WindowManager> makeDesktopWindowManager(QQuickWindow* view, Scheduler& scheduler) {
#if defined(_WIN32)
    (void)view;
    return makeHostWindowManager(scheduler);
#else
    (void)scheduler;
    if (!isDesktop(currentOperatingSystem())) return nullptr;
    return std::make_unique<QtWindowManager>(view);
#endif
}

}  // namespace tockwell
