// SPDX-License-Identifier: MIT
#include "tockwell_audio_player_plugin.h"

// windows.h first: the other system headers build on it.
#include <windows.h>

#include <mmsystem.h>

#include <string>

#include "plugin_window.h"

namespace {

LumaretPluginRegistrarRef registeredRegistrar = nullptr;

}  // namespace

void TockwellAudioPlayerPluginRegisterWithRegistrar(LumaretPluginRegistrarRef registrar) {
    registeredRegistrar = registrar;
}

bool TockwellAudioPlayerPlayFile(const char* path) {
    if (registeredRegistrar == nullptr || path == nullptr) return false;
    const std::wstring widePath = tockwell_plugins::ToUtf16(path);
    // Checked here: an asynchronous PlaySound reports a missing file only by silence.
    const DWORD attributes = GetFileAttributesW(widePath.c_str());
    if (widePath.empty() || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    // SND_NODEFAULT: a file that cannot be played stays silent instead of the system's beep.
    return PlaySoundW(widePath.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT) != FALSE;
}

void TockwellAudioPlayerStop(void) {
    PlaySoundW(nullptr, nullptr, 0);
}
