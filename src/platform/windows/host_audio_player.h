// SPDX-License-Identifier: MIT
#pragma once

// The entries of the host's audio player plugin (windows/plugins, which declares its whole
// C API in tockwell_audio_player_plugin.h) that the bell uses, declared here so that the
// platform layer includes nothing above it. The plugin's own source includes this header
// too: a declaration here that no longer matches the plugin's does not compile.

#if defined(TOCKWELL_PLUGIN_IMPLEMENTATION)
#define TOCKWELL_HOST_AUDIO_ENTRY __declspec(dllexport)
#else
#define TOCKWELL_HOST_AUDIO_ENTRY __declspec(dllimport)
#endif

extern "C" {

// Called once, on a thread of the plugin, when a sound has ended: played to its end
// (`played` true), or cut short or not playable after all.
typedef void (*TockwellAudioPlayerFinished)(void* user_data, bool played);

// Starts playing the .wav file at `path` (UTF-8), returns at once, and later calls
// `finished(user_data, ...)` once; false (and no call) when it cannot start.
TOCKWELL_HOST_AUDIO_ENTRY bool TockwellAudioPlayerPlayFileThen(const char* path,
                                                               TockwellAudioPlayerFinished finished,
                                                               void* user_data);

// Stops the sound that plays, if any.
TOCKWELL_HOST_AUDIO_ENTRY void TockwellAudioPlayerStop(void);

}  // extern "C"
