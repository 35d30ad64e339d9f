// SPDX-License-Identifier: MIT
#include "test_platform.h"

#include <QQmlEngine>
#include <QtGlobal>
#include <chrono>

namespace tockwell::testing {

// Gives tests scripted services: values set here go straight into the fakes that the code under
// test uses, and time passes only through advance(). TestPlatform makes one set per makeServices()
// call and keeps the earlier sets, so latest() is the newest.
ScreenTestServices::ScreenTestServices(OperatingSystem os, QObject* parent)
    : QObject(parent), os_(os) {
    QQmlEngine::setObjectOwnership(&environment_, QQmlEngine::CppOwnership);
}

void ScreenTestServices::advance(int milliseconds) {
    scheduler_.advance(std::chrono::milliseconds(milliseconds));
}

void ScreenTestServices::setPipAvailable(bool available) {
    pip_.setAvailable(available);
}

void ScreenTestServices::reportPipStatus(const QString& status) {
    // Any text other than exactly "on" or "off", even "On", is reported as NotAvailable.
    PipStatus value = PipStatus::NotAvailable;
    if (status == QLatin1String("on")) value = PipStatus::On;
    if (status == QLatin1String("off")) value = PipStatus::Off;
    pip_.reportStatus(value);
}

void ScreenTestServices::storeBool(const QString& key, bool value) {
    // Goes into values, not writes, so a seeded preference does not show up in writtenKeys().
    preferences_.store->values[key.toStdString()] = value;
}

QStringList ScreenTestServices::writtenKeys() const {
    QStringList keys;
    for (const auto& [key, value] : preferences_.store->writes) {
        keys.append(QString::fromStdString(key));
    }
    return keys;
}

ScreenTestServices* TestPlatform::makeServices(bool android) {
    services_.push_back(
        new ScreenTestServices(android ? OperatingSystem::Android : OperatingSystem::Linux, this));
    // The parent deletes the object; without this, the QML engine could also collect one returned
    // from an invokable call.
    QQmlEngine::setObjectOwnership(services_.back(), QQmlEngine::CppOwnership);
    return services_.back();
}

ScreenTestServices* TestPlatform::latest() {
    // back() on an empty vector is undefined, so a first set is made on demand.
    if (services_.empty()) makeServices();
    return services_.back();
}

QString TestPlatform::screenshotFolder() const {
    return qEnvironmentVariable("TOCKWELL_SCREENSHOTS");
}

}  // namespace tockwell::testing
