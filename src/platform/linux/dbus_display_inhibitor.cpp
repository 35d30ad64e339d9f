// SPDX-License-Identifier: MIT
#include "platform/linux/dbus_display_inhibitor.h"
#include "identity/tockwell_identity.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QVariantMap>
#include <utility>

namespace tockwell {
namespace {

// How long an Inhibit call may take before it counts as unanswered, milliseconds. A
// portal may be started by the bus on the first call, which takes a moment.
constexpr int kCallTimeoutMs = 10000;
// How long the release at the end may hold up the exit, milliseconds.
constexpr int kReleaseAtExitTimeoutMs = 2000;

// Only the screensaver call sends this name; the portal call carries just the reason.
const QString kApplicationName = QString::fromUtf8(identity::kAppName);
const QString kReason = QStringLiteral("A talk is being timed");

}  // namespace

DBusDisplayInhibitor::DBusDisplayInhibitor(BusOpener openBus) : openBus_(std::move(openBus)) {}

// The watcher is taken out of pending_, its answer awaited and stored in held_, and then
// release(true) hands back whatever is held. This covers both a grant that arrived earlier and one
// that arrives during the wait. An error or an answer without arguments leaves held_ empty, and
// the screensaver service is not tried after it.
DBusDisplayInhibitor::~DBusDisplayInhibitor() {
    wanted_ = false;
    // An answer still on its way would come to nobody: wait for it, so that what it
    // grants is handed back too.
    if (pending_) {
        auto pending = std::move(pending_);
        // The wait can deliver the finished signal, and its handler expects pending_ to own the
        // watcher, which was just moved out. The handler could also start a new screensaver call
        // in the middle of destruction.
        QObject::disconnect(pending.get(), nullptr, nullptr, nullptr);
        pending->waitForFinished();
        const QDBusMessage reply = pending->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            const QVariant value = reply.arguments().first();
            // One pending_ serves both services, so the type of the first argument tells who
            // answered: an object path is a portal request, anything else is read as the
            // screensaver's cookie.
            if (value.userType() == qMetaTypeId<QDBusObjectPath>()) {
                held_ = Held{.portalRequest = value.value<QDBusObjectPath>()};
            } else {
                held_ = Held{.portalRequest = std::nullopt, .cookie = value.toUInt()};
            }
        }
    }
    release(true);
}

std::optional<QDBusConnection> DBusDisplayInhibitor::openSessionBus() {
    // libdbus would otherwise launch a bus of its own for a session without one.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Gives up only when both ways to a bus are missing. With an empty address and
    // XDG_RUNTIME_DIR=/run/user/1000, for example, /run/user/1000/bus has to exist.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus")))) {
        return std::nullopt;
    }
    return QDBusConnection::sessionBus();
}

// The flag is set before the opener runs, so an opener that returns nothing is remembered too and
// is not called again by this object. Whether the connection is still up is asked afresh on each
// call.
bool DBusDisplayInhibitor::connected() {
    if (!busOpened_) {
        busOpened_ = true;
        bus_ = openBus_();
    }
    return bus_ && bus_->isConnected();
}

void DBusDisplayInhibitor::setHeld(bool on, Completion done) {
    wanted_ = on;
    // If an Inhibit call is still on its way, release() finds nothing held yet. The call goes on,
    // and held() gives the grant back when it arrives because wanted_ is false by then.
    if (!on) {
        release(false);
        if (done) done(std::nullopt);
        return;
    }
    // One inhibition at most. With a call still pending, this reports no error before the answer
    // is known; a failure then goes to the Completion of the earlier request. Switching off and on
    // again during the wait simply keeps the grant that is coming.
    if (held_ || pending_) {
        if (done) done(std::nullopt);
        return;
    }
    if (!connected()) {
        fail(QStringLiteral("no session bus"), std::move(done));
        return;
    }
    requestThroughPortal(std::move(done));
}

void DBusDisplayInhibitor::requestThroughPortal(Completion done) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                       QLatin1String(kPortalInterface), QStringLiteral("Inhibit"));
    call << QString() << kPortalIdleFlag << QVariantMap{{QStringLiteral("reason"), kReason}};
    pending_ = std::make_unique<QDBusPendingCallWatcher>(bus_->asyncCall(call, kCallTimeoutMs));
    // The handler captures this, which holds because the watcher belongs to pending_ and the
    // destructor disconnects it before waiting.
    QObject::connect(pending_.get(), &QDBusPendingCallWatcher::finished,
                     [this, done = std::move(done)](QDBusPendingCallWatcher* watcher) mutable {
                         QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                         // The watcher is the sender of the running signal and owns this handler,
                         // so it must not be deleted here, only later by the event loop. pending_
                         // must also be empty before the fallback stores its own watcher in it:
                         // assigning over the old one would destroy it in mid-call.
                         pending_.release()->deleteLater();
                         if (reply.isError()) {
                             // No portal on this desktop: the screensaver service.
                             requestThroughScreenSaver(std::move(done));
                             return;
                         }
                         held(Held{.portalRequest = reply.value()});
                         if (done) done(std::nullopt);
                     });
}

void DBusDisplayInhibitor::requestThroughScreenSaver(Completion done) {
    // Switched off while the portal was answering: there is nothing left to ask for, and the
    // portal's error is not reported.
    if (!wanted_) {
        if (done) done(std::nullopt);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kScreenSaverService), QLatin1String(kScreenSaverPath),
        QLatin1String(kScreenSaverInterface), QStringLiteral("Inhibit"));
    call << kApplicationName << kReason;
    pending_ = std::make_unique<QDBusPendingCallWatcher>(bus_->asyncCall(call, kCallTimeoutMs));
    QObject::connect(pending_.get(), &QDBusPendingCallWatcher::finished,
                     [this, done = std::move(done)](QDBusPendingCallWatcher* watcher) mutable {
                         // An answer that does not carry an unsigned number counts as an error as
                         // well and ends in fail().
                         QDBusPendingReply<unsigned> reply = *watcher;
                         pending_.release()->deleteLater();
                         if (reply.isError()) {
                             fail(QStringLiteral("neither the desktop portal nor the screensaver "
                                                 "service answered: ") +
                                      reply.error().message(),
                                  std::move(done));
                             return;
                         }
                         held(Held{.portalRequest = std::nullopt, .cookie = reply.value()});
                         if (done) done(std::nullopt);
                     });
}

// Stores the grant first, since release() acts only on what held_ contains. The handlers report
// success after this even when the grant was handed back at once.
void DBusDisplayInhibitor::held(Held what) {
    held_ = std::move(what);
    // The run stopped while the answer was on its way.
    if (!wanted_) release(false);
}

void DBusDisplayInhibitor::release(bool waitForIt) {
    if (!held_ || !bus_) return;
    // Emptying held_ before the call is sent means that a grant is handed back once, however often
    // release() runs. The result of the call is not looked at, so a failed release is not tried
    // again.
    const Held what = *std::exchange(held_, std::nullopt);
    QDBusMessage call = what.portalRequest
                            ? QDBusMessage::createMethodCall(
                                  QLatin1String(kPortalService), what.portalRequest->path(),
                                  QLatin1String(kRequestInterface), QStringLiteral("Close"))
                            : QDBusMessage::createMethodCall(QLatin1String(kScreenSaverService),
                                                             QLatin1String(kScreenSaverPath),
                                                             QLatin1String(kScreenSaverInterface),
                                                             QStringLiteral("UnInhibit"));
    // Close is addressed by the request's own object path and takes no argument; UnInhibit needs
    // the cookie to know which inhibition ends.
    if (!what.portalRequest) call << what.cookie;
    if (waitForIt) {
        // At the end the event loop no longer runs: the call must be out before the
        // process goes.
        bus_->call(call, QDBus::Block, kReleaseAtExitTimeoutMs);
    } else {
        bus_->asyncCall(call, kCallTimeoutMs);
    }
}

// Without a Completion nothing is reported and failureReported_ stays as it is, so the next
// failure that has one still gets the text. Of three failing requests with a Completion, the first
// receives the message and the other two receive nothing, which looks like success to their
// callers.
void DBusDisplayInhibitor::fail(const QString& why, Completion done) {
    if (!done) return;
    if (failureReported_) {
        done(std::nullopt);
        return;
    }
    failureReported_ = true;
    done("the display may go dark during the talk: " + why.toStdString());
}

}  // namespace tockwell
