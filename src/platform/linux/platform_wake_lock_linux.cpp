// SPDX-License-Identifier: MIT
#include "platform/linux/dbus_display_inhibitor.h"
#include "platform/wake_lock.h"

namespace tockwell {

// Gives Linux builds the D-Bus inhibitor, using its default way to the session bus.
std::unique_ptr<WakeLock> makePlatformWakeLock() {
    return std::make_unique<DBusDisplayInhibitor>();
}

}  // namespace tockwell
