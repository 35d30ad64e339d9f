// SPDX-License-Identifier: MIT
#pragma once

#include "engine_view_controller.h"

// Registers the native plugins the app uses with the running engine, in a fixed order: the
// audio player, the screen information, then the window manager.
void RegisterHostPlugins(EngineObject& registry);
