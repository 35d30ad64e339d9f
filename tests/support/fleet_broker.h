// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "platform/qt/event_loop.h"

namespace tockwell::testing {

// A Mosquitto broker for a test, run by tests/fleet/fleet_broker.py from the fleet's
// example configuration and ACL (docs/fleet/), on a free loopback port (or `port`), with
// the users ("name:password") the test names. Ends with this object.
class TestBroker {
public:
    explicit TestBroker(QStringList users, bool tls = false, int port = 0)
        : users_(std::move(users)), tls_(tls), port_(port) {}
    ~TestBroker() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.closeWriteChannel();  // the helper stops the broker and cleans up
        if (!process_.waitForFinished(20'000)) process_.kill();
    }
    TestBroker(const TestBroker&) = delete;
    TestBroker& operator=(const TestBroker&) = delete;

    // Starts the broker and waits until it takes connections.
    bool start() {
        QStringList arguments{QStringLiteral(TOCKWELL_FLEET_BROKER)};
        if (tls_) arguments << QStringLiteral("--tls");
        if (port_ != 0) arguments << QStringLiteral("--port") << QString::number(port_);
        process_.start(QStringLiteral("python3"), arguments + users_);
        const bool ready = runEventsUntil(
            [&] {
                while (process_.canReadLine()) {
                    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
                    const QString value = line.section(QLatin1Char(' '), 1);
                    if (line.startsWith(QLatin1String("port "))) port_ = value.toInt();
                    if (line.startsWith(QLatin1String("log "))) log_ = value;
                    if (line.startsWith(QLatin1String("ca "))) ca_ = value;
                }
                return (port_ != 0 && !log_.isEmpty() && (!tls_ || !ca_.isEmpty())) ||
                       process_.state() == QProcess::NotRunning;
            },
            std::chrono::seconds(60));
        if (!ready || process_.state() == QProcess::NotRunning) {
            error_ = QString::fromUtf8(process_.readAllStandardError());
            return false;
        }
        return true;
    }

    // Ends the broker at once, as a crash would; start() brings it back on the same
    // port, with the retained messages it had saved.
    bool kill() { return command("kill", "killed"); }
    bool restart() { return command("start", "started"); }

    int port() const { return port_; }
    QString caFile() const { return ca_; }
    QString error() const { return error_; }
    // The broker's log so far.
    QString log() const {
        QFile file(log_);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    bool command(const char* line, const char* answer) {
        process_.write(QByteArray(line) + '\n');
        bool answered = false;
        runEventsUntil(
            [&] {
                while (process_.canReadLine()) {
                    answered = answered || process_.readLine().trimmed() == answer;
                }
                return answered || process_.state() == QProcess::NotRunning;
            },
            std::chrono::seconds(60));
        return answered;
    }

    QStringList users_;
    bool tls_;
    int port_;
    QString log_, ca_, error_;
    QProcess process_;
};

}  // namespace tockwell::testing
