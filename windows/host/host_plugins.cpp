// SPDX-License-Identifier: MIT
#include "host_plugins.h"

#include "tockwell_audio_player_plugin.h"
#include "tockwell_screen_information_plugin.h"
#include "tockwell_window_manager_plugin.h"

// Hands each plugin the registrar that the engine looks up under that plugin's name; LumaretWindow
// calls this once its engine exists and before the engine's view becomes the window's content.
void RegisterHostPlugins(EngineObject& registry) {
    TockwellAudioPlayerPluginRegisterWithRegistrar(
        registry.GetRegistrarForPlugin(TOCKWELL_AUDIO_PLAYER_PLUGIN_NAME));
    TockwellScreenInformationPluginRegisterWithRegistrar(
        registry.GetRegistrarForPlugin(TOCKWELL_SCREEN_INFORMATION_PLUGIN_NAME));
    TockwellWindowManagerPluginRegisterWithRegistrar(
        registry.GetRegistrarForPlugin(TOCKWELL_WINDOW_MANAGER_PLUGIN_NAME));
}
