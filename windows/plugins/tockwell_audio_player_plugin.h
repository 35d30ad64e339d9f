/* SPDX-License-Identifier: MIT */
/* The audio player plugin: plays a short sound file with the system's own player, for
 * builds of the app that have no audio back end of their own. One sound at a time: a new one
 * cuts the one before short. */
#ifndef TOCKWELL_AUDIO_PLAYER_PLUGIN_H_
#define TOCKWELL_AUDIO_PLAYER_PLUGIN_H_

#include <stdbool.h>

#include "lumaret_engine.h"
#include "plugin_export.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TOCKWELL_AUDIO_PLAYER_PLUGIN_NAME "tockwell_audio_player"

TOCKWELL_PLUGIN_EXPORT void TockwellAudioPlayerPluginRegisterWithRegistrar(
    LumaretPluginRegistrarRef registrar);

/* Starts playing the .wav file at `path` (UTF-8) and returns at once. False when the plugin
 * is not registered, the file does not exist or playback cannot be started. */
TOCKWELL_PLUGIN_EXPORT bool TockwellAudioPlayerPlayFile(const char* path);

/* Called once when a sound started by TockwellAudioPlayerPlayFileThen has ended: played to
 * its end (`played` true), or cut short or not playable after all (false). Called on a thread
 * of the plugin, not the caller's. */
typedef void (*TockwellAudioPlayerFinished)(void* user_data, bool played);

/* As TockwellAudioPlayerPlayFile, and then calls `finished(user_data, ...)` once, when the
 * sound has ended; not at all when it returns false. */
TOCKWELL_PLUGIN_EXPORT bool TockwellAudioPlayerPlayFileThen(const char* path,
                                                            TockwellAudioPlayerFinished finished,
                                                            void* user_data);

/* Stops the sound that plays, if any. */
TOCKWELL_PLUGIN_EXPORT void TockwellAudioPlayerStop(void);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* TOCKWELL_AUDIO_PLAYER_PLUGIN_H_ */
