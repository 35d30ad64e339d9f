// SPDX-License-Identifier: MIT
#include "platform/qt/qt_wake_lock.h"

#include "platform/operating_system.h"

#if defined(_WIN32)
#include "platform/windows/wake_lock_windows.h"
#elif defined(__APPLE__) && !TARGET_OS_IPHONE
#include "platform/macos/wake_lock_macos.h"
#endif

namespace tockwell {
namespace {

// Keeping the display awake is left to the user's power settings on Linux.
class NoWakeLock : public WakeLock {
public:
    void toggle(bool, Completion done) override {
        if (done) done(std::nullopt);
    }
};

// Systems whose wake-lock service is not wired up yet.
class UnsupportedWakeLock : public WakeLock {
public:
    void toggle(bool, Completion done) override {
        if (done) done("keeping the display awake is not supported here");
    }
};

}  // namespace

std::unique_ptr<WakeLock> makePlatformWakeLock() {
#if defined(_WIN32)
    return std::make_unique<WindowsWakeLock>();
#elif defined(__APPLE__) && !TARGET_OS_IPHONE
    return std::make_unique<MacWakeLock>();
#else
    if (currentOperatingSystem() == OperatingSystem::Linux) return std::make_unique<NoWakeLock>();
    return std::make_unique<UnsupportedWakeLock>();
#endif
}

}  // namespace tockwell
