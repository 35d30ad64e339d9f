// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QString>

#include "platform/wake_lock.h"

class QDBusPendingCallWatcher;

namespace tockwell {

// Keeps the display awake on Linux desktops through D-Bus: the desktop portal's
// Inhibit request with the idle flag where a portal answers, else the older
// org.freedesktop.ScreenSaver Inhibit. Switched off, or destroyed (also at the end
// the event loop reaches on SIGTERM), it releases what it holds: the portal request
// is closed, the screensaver cookie handed back. Without a session bus, or when no
// service answers, the first failure is reported once and every later one is silent:
// the timer runs on either way. The bus is opened on the first request, so a
// Tockwell that never runs a talk never touches D-Bus.
class DBusDisplayInhibitor : public WakeLock {
public:
    // Opens the bus to use; a disconnected connection (or none) means there is none.
    using BusOpener = std::function<std::optional<QDBusConnection>()>;

    explicit DBusDisplayInhibitor(BusOpener openBus = openSessionBus);
    ~DBusDisplayInhibitor() override;
    DBusDisplayInhibitor(const DBusDisplayInhibitor&) = delete;
    DBusDisplayInhibitor& operator=(const DBusDisplayInhibitor&) = delete;

    void setHeld(bool on, Completion done) override;

    // The user's session bus, when the environment names one (DBUS_SESSION_BUS_ADDRESS
    // or the bus socket in XDG_RUNTIME_DIR): never an automatically launched one.
    static std::optional<QDBusConnection> openSessionBus();

    // The services and calls used, for the stand-in service of the tests.
    static constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
    static constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
    static constexpr char kPortalInterface[] = "org.freedesktop.portal.Inhibit";
    static constexpr char kRequestInterface[] = "org.freedesktop.portal.Request";
    static constexpr char kScreenSaverService[] = "org.freedesktop.ScreenSaver";
    static constexpr char kScreenSaverPath[] = "/org/freedesktop/ScreenSaver";
    static constexpr char kScreenSaverInterface[] = "org.freedesktop.ScreenSaver";
    // The portal's flag for "the session must not go idle" (screen blanking, locking).
    static constexpr unsigned kPortalIdleFlag = 8;

private:
    // What is held: the portal request's object path, or the screensaver's cookie.
    struct Held {
        std::optional<QDBusObjectPath> portalRequest;
        unsigned cookie = 0;
    };

    void requestThroughPortal(Completion done);
    void requestThroughScreenSaver(Completion done);
    void held(Held what);
    void release(bool waitForIt);
    void fail(const QString& why, Completion done);
    bool connected();

    BusOpener openBus_;
    std::optional<QDBusConnection> bus_;
    bool busOpened_ = false;
    // The run wants the display awake.
    bool wanted_ = false;
    std::optional<Held> held_;
    // An Inhibit call on its way; its answer decides.
    std::unique_ptr<QDBusPendingCallWatcher> pending_;
    bool failureReported_ = false;
};

}  // namespace tockwell
