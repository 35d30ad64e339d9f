// SPDX-License-Identifier: MIT
#include "main/app_audio.h"

#if defined(TOCKWELL_BELL_THROUGH_HOST_PLUGIN)
#include "platform/windows/host_plugin_audio.h"
#else
#include <QDir>

#include "identity/tockwell_identity.h"
#include "platform/qt/qt_audio.h"
#endif

namespace tockwell {

// Picks the bell's audio backend at compile time: with TOCKWELL_BELL_THROUGH_HOST_PLUGIN defined
// it returns the host plugin's service, otherwise the Qt one, and callers see just the
// AudioService interface.
std::unique_ptr<AudioService> makeAppAudioService(const QString& assetsFolder,
                                                  const QString& libraryFolder) {
#if defined(TOCKWELL_BELL_THROUGH_HOST_PLUGIN)
    // The plugin service needs no module path; the cast keeps the parameter from raising an unused
    // warning.
    static_cast<void>(libraryFolder);
    return std::make_unique<HostPluginAudioService>(assetsFolder);
#else
    return std::make_unique<QtAudioService>(assetsFolder,
                                            QDir(libraryFolder).filePath(QString::fromUtf8(identity::kAudioModule)));
#endif
}

}  // namespace tockwell
