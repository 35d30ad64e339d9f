// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <QString>

#include "platform/audio.h"

namespace tockwell {

// The app's audio service: Qt Multimedia through the audio module `libraryFolder`/audio.so,
// or, in a Windows build without Qt Multimedia, the host's audio player plugin. Sounds are
// the files under `assetsFolder`/assets/.
std::unique_ptr<AudioService> makeAppAudioService(const QString& assetsFolder,
                                                  const QString& libraryFolder);

}  // namespace tockwell
