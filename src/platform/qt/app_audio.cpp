// SPDX-License-Identifier: MIT
#include "platform/qt/app_audio.h"

#if defined(TOCKWELL_BELL_THROUGH_HOST_PLUGIN)
#include "platform/windows/host_plugin_audio.h"
#else
#include "platform/qt/qt_audio.h"
#endif

namespace tockwell {

// Chooses at build time how the app plays audio: through the host plugin's service or through
// Qt's. Both take the assets folder, and the Qt one also gets the path of audio.so in the library
// folder.
std::unique_ptr<AudioService> makeAppAudioService(const QString& assetsFolder,
                                                  const QString& libraryFolder) {
#if defined(TOCKWELL_BELL_THROUGH_HOST_PLUGIN)
    // Marks the parameter as used, since this branch needs no library.
    static_cast<void>(libraryFolder);
    return std::make_unique<HostPluginAudioService>(assetsFolder);
#else
    return std::make_unique<QtAudioService>(assetsFolder,
                                            libraryFolder + QStringLiteral("/audio.so"));
#endif
}

}  // namespace tockwell
