/* SPDX-License-Identifier: MIT */
/* The screen-information plugin: tells the app about the monitor its window is on. */
#ifndef TOCKWELL_SCREEN_INFORMATION_PLUGIN_H_
#define TOCKWELL_SCREEN_INFORMATION_PLUGIN_H_

#include <stdbool.h>
#include <stdint.h>

#include "lumaret_engine.h"
#include "plugin_export.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TOCKWELL_SCREEN_INFORMATION_PLUGIN_NAME "tockwell_screen_information"

/* The monitor that holds the larger part of the host's window. Rectangles in physical
 * pixels of the virtual screen; right and bottom are exclusive. */
typedef struct {
    /* 96 stands for a scale of 100 %. */
    uint32_t dpi;
    int32_t monitor_left, monitor_top, monitor_right, monitor_bottom;
    /* The monitor without the task bar and docked bars. */
    int32_t work_left, work_top, work_right, work_bottom;
} TockwellScreenInformation;

TOCKWELL_PLUGIN_EXPORT void TockwellScreenInformationPluginRegisterWithRegistrar(
    LumaretPluginRegistrarRef registrar);

/* Fills *information; false (and *information untouched) when no window is known. */
TOCKWELL_PLUGIN_EXPORT bool TockwellScreenInformationGetCurrent(
    TockwellScreenInformation* information);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* TOCKWELL_SCREEN_INFORMATION_PLUGIN_H_ */
