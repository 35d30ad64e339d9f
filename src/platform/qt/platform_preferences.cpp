// SPDX-License-Identifier: MIT
#include "platform/qt/platform_preferences.h"

#include <QtGlobal>

#if defined(Q_OS_MACOS) || defined(Q_OS_IOS) || defined(Q_OS_ANDROID)
#include <memory>

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

#include "identity/tockwell_identity.h"
#include "platform/qt/qsettings_store_provider.h"
#endif

namespace tockwell {

#if defined(Q_OS_MACOS) || defined(Q_OS_IOS) || defined(Q_OS_ANDROID)
namespace {

// On macOS the user defaults of the domain named by the organisation domain, reversed,
// and the app name (~/Library/Preferences/org.tockwell.Tockwell.plist).
std::unique_ptr<QSettings> openNativeSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromUtf8(identity::kOrganisationDomain),
                                       QString::fromUtf8(identity::kAppName));
}

QSettingsStoreProvider& nativeProvider() {
    static QSettingsStoreProvider provider(
        openNativeSettings, postToQtEventLoop, [](const std::string& line) {
            qWarning().noquote() << QString::fromStdString(identity::messageLine(line));
        });
    return provider;
}

// The store is written out and closed while Qt still runs, not by the process's exit.
void releaseNativeStore() {
    nativeProvider().release();
}

}  // namespace
#endif

PreferenceStoreProvider& platformPreferenceStoreProvider(PreferenceStoreProvider& settingsFile) {
#if defined(Q_OS_MACOS) || defined(Q_OS_IOS) || defined(Q_OS_ANDROID)
    (void)settingsFile;
    static const bool releasedWithQt = [] {
        qAddPostRoutine(releaseNativeStore);
        return true;
    }();
    (void)releasedWithQt;
    return nativeProvider();
#else
    return settingsFile;
#endif
}

}  // namespace tockwell
