// SPDX-License-Identifier: MIT
#include "test_platform.h"

#include <QtGlobal>
#include <chrono>

#include "home_environment.h"

namespace tockwell::testing {

void TestPlatform::reset(bool android) {
    services_.push_back(std::make_unique<ScreenTestServices>(android ? OperatingSystem::Android
                                                                     : OperatingSystem::Linux));
    setHomeServices(services_.back()->services());
}

ScreenTestServices& TestPlatform::current() {
    if (services_.empty()) reset();
    return *services_.back();
}

void TestPlatform::advance(int milliseconds) {
    current().scheduler.advance(std::chrono::milliseconds(milliseconds));
}

void TestPlatform::setPipAvailable(bool available) {
    current().pip.setAvailable(available);
}

void TestPlatform::reportPipStatus(const QString& status) {
    PipStatus value = PipStatus::NotAvailable;
    if (status == QLatin1String("on")) value = PipStatus::On;
    if (status == QLatin1String("off")) value = PipStatus::Off;
    current().pip.reportStatus(value);
}

void TestPlatform::storeBool(const QString& key, bool value) {
    current().preferences.store->values[key.toStdString()] = value;
}

QString TestPlatform::screenshotFolder() const {
    return qEnvironmentVariable("TOCKWELL_SCREENSHOTS");
}

QStringList TestPlatform::writtenKeys() const {
    QStringList keys;
    if (services_.empty()) return keys;
    for (const auto& [key, value] : services_.back()->preferences.store->writes) {
        keys.append(QString::fromStdString(key));
    }
    return keys;
}

}  // namespace tockwell::testing
