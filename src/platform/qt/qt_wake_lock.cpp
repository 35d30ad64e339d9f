// SPDX-License-Identifier: MIT
#include "platform/qt/qt_wake_lock.h"

#include "platform/operating_system.h"

#if defined(_WIN32)
#include "platform/windows/wake_lock_windows.h"
#elif defined(__APPLE__) && !TARGET_OS_IPHONE
#include "platform/macos/wake_lock_macos.h"
#endif
#if defined(TOCKWELL_DBUS_INHIBIT)
#include "platform/linux/dbus_display_inhibitor.h"
#endif

namespace tockwell {
namespace {

// Systems whose wake-lock service is not wired up yet.
class UnsupportedWakeLock : public WakeLock {
public:
    // The bool is ignored: switching on and switching off get the same error. done runs inside
    // this call, before toggle returns.
    void toggle(bool, Completion done) override {
        if (done) done("keeping the display awake is not supported here");
    }
};

}  // namespace

// The first matching branch wins, so TOCKWELL_DBUS_INHIBIT does not change the result on Windows
// or macOS. An Apple build with TARGET_OS_IPHONE set skips the macOS branch.
std::unique_ptr<WakeLock> makePlatformWakeLock() {
#if defined(_WIN32)
    return std::make_unique<WindowsWakeLock>();
#elif defined(__APPLE__) && !TARGET_OS_IPHONE
    return std::make_unique<MacWakeLock>();
#elif defined(TOCKWELL_DBUS_INHIBIT)
    return std::make_unique<DBusDisplayInhibitor>();
#else
    return std::make_unique<UnsupportedWakeLock>();
#endif
}

}  // namespace tockwell
