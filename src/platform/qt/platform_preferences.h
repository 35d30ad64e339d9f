// SPDX-License-Identifier: MIT
#pragma once

#include "platform/preference_store.h"

namespace tockwell {

// The preference store of the system this build runs on:
// - Windows and Linux: `settingsFile`, the JSON settings file;
// - macOS, iOS and Android: the system's preference service, through QSettings in its
//   native format (the user defaults on macOS and iOS), one store for the process.
PreferenceStoreProvider& platformPreferenceStoreProvider(PreferenceStoreProvider& settingsFile);

}  // namespace tockwell
