/* SPDX-License-Identifier: MIT */
/* The window-manager plugin: the app's way to the host's top-level window on Windows. The
 * host registers it with the engine; the app then prepares the window through the calls
 * below before it shows it (minimum size, title, normal state, show, focus).
 *
 * Every call runs on the thread that owns the window (the host's main thread, where the app's
 * logic runs). Every call returns false when the plugin knows no window: before registration,
 * or while the engine's view is not yet inside the host's window. */
#ifndef TOCKWELL_WINDOW_MANAGER_PLUGIN_H_
#define TOCKWELL_WINDOW_MANAGER_PLUGIN_H_

#include <stdbool.h>

#include "lumaret_engine.h"
#include "plugin_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The name under which the plugin asks the engine for its registrar. */
#define TOCKWELL_WINDOW_MANAGER_PLUGIN_NAME "tockwell_window_manager"

/* Remembers the registrar; the window is looked up from its view at each call. */
TOCKWELL_PLUGIN_EXPORT void TockwellWindowManagerPluginRegisterWithRegistrar(
    LumaretPluginRegistrarRef registrar);

/* True once the engine's view sits inside a top-level window. */
TOCKWELL_PLUGIN_EXPORT bool TockwellWindowManagerIsReadyToShow(void);

/* Full screen: the window has no caption and covers its whole monitor. Leaving it puts the
 * caption and frame back and fits the window into the monitor's work area. */
TOCKWELL_PLUGIN_EXPORT bool TockwellWindowManagerIsFullScreen(void);
TOCKWELL_PLUGIN_EXPORT bool TockwellWindowManagerLeaveFullScreen(void);

TOCKWELL_PLUGIN_EXPORT bool TockwellWindowManagerIsMaximized(void);
TOCKWELL_PLUGIN_EXPORT bool TockwellWindowManagerUnmaximize(void);

TOCKWELL_PLUGIN_EXPORT bool TockwellWindowManagerIsMinimized(void);
TOCKWELL_PLUGIN_EXPORT bool TockwellWindowManagerRestore(void);

/* The smallest outer size the user can drag the window to: width and height in logical
 * pixels times the device pixel ratio of the app's view. A window smaller than that grows at
 * once. */
TOCKWELL_PLUGIN_EXPORT bool TockwellWindowManagerSetMinimumSize(double width, double height,
                                                                double device_pixel_ratio);

/* The caption text, UTF-8. */
TOCKWELL_PLUGIN_EXPORT bool TockwellWindowManagerSetTitle(const char* title);

/* Shows the window and makes it the active, foreground window. */
TOCKWELL_PLUGIN_EXPORT bool TockwellWindowManagerShow(void);

/* Gives the keyboard focus to the engine's view inside the window. */
TOCKWELL_PLUGIN_EXPORT bool TockwellWindowManagerFocus(void);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* TOCKWELL_WINDOW_MANAGER_PLUGIN_H_ */
