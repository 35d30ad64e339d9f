// SPDX-License-Identifier: MIT
// A stand-in for the desktop's inhibit services on a private session bus: it takes the
// names of the desktop portal and/or the screensaver service (as its arguments ask),
// answers their Inhibit calls, and writes one line per call to its standard output:
//   portal-inhibit <flags> <reason> -> <request path>
//   portal-close <request path>
//   screensaver-inhibit <application> <reason> -> <cookie>
//   screensaver-uninhibit <cookie>
// It prints "ready" once its names are taken.
#include <cstdio>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>

namespace {

void record(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class Services : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString call = message.interface() + "." + message.member();
        const QVariantList args = message.arguments();
        if (call == "org.freedesktop.portal.Inhibit.Inhibit" && args.size() == 3) {
            const QString handle =
                QStringLiteral("/org/freedesktop/portal/desktop/request/standin/%1").arg(++next_);
            record(QStringLiteral("portal-inhibit %1 %2 -> %3")
                       .arg(args[1].toUInt())
                       .arg(qdbus_cast<QVariantMap>(args[2]).value("reason").toString(), handle));
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
            return true;
        }
        if (call == "org.freedesktop.portal.Request.Close") {
            record(QStringLiteral("portal-close %1").arg(message.path()));
            connection.send(message.createReply());
            return true;
        }
        if (call == "org.freedesktop.ScreenSaver.Inhibit" && args.size() == 2) {
            const unsigned cookie = ++next_;
            record(QStringLiteral("screensaver-inhibit %1 %2 -> %3")
                       .arg(args[0].toString(), args[1].toString())
                       .arg(cookie));
            connection.send(message.createReply(QVariant::fromValue(cookie)));
            return true;
        }
        if (call == "org.freedesktop.ScreenSaver.UnInhibit" && args.size() == 1) {
            record(QStringLiteral("screensaver-uninhibit %1").arg(args[0].toUInt()));
            connection.send(message.createReply());
            return true;
        }
        return false;
    }

private:
    unsigned next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "no session bus\n");
        return 1;
    }
    Services services;
    if (args.contains("--portal")) {
        if (!bus.registerVirtualObject("/org/freedesktop/portal/desktop", &services,
                                       QDBusConnection::SubPath) ||
            !bus.registerService("org.freedesktop.portal.Desktop")) {
            return 1;
        }
    }
    if (args.contains("--screensaver")) {
        if (!bus.registerVirtualObject("/org/freedesktop/ScreenSaver", &services) ||
            !bus.registerService("org.freedesktop.ScreenSaver")) {
            return 1;
        }
    }
    record("ready");
    return app.exec();
}
