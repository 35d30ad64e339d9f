/* SPDX-License-Identifier: MIT */
/*
 * The engine embedding API: how a host program starts the engine that runs the
 * Tockwell app (data/app.so), shows the engine's view and hands it the messages of
 * its top-level window. Plain C, so the Win32 host (built without Qt) and the Linux
 * and macOS runner use the same entry points. The Qt implementation lives beside this
 * header; the Windows host tests use a stand-in implementation of their own.
 *
 * Threading: every call is made on the host's main thread, the thread that runs the
 * message or event loop.
 */
#ifndef LUMARET_ENGINE_H_
#define LUMARET_ENGINE_H_

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#include <wchar.h>
#endif

#if defined(_WIN32)
#if defined(LUMARET_ENGINE_IMPLEMENTATION)
#define LUMARET_ENGINE_EXPORT __declspec(dllexport)
#else
#define LUMARET_ENGINE_EXPORT __declspec(dllimport)
#endif
#else
#define LUMARET_ENGINE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Paths are UTF-16 on Windows and UTF-8 elsewhere. Relative paths are resolved
 * against the folder that holds the running executable. */
#if defined(_WIN32)
typedef wchar_t LumaretPathChar;
#else
typedef char LumaretPathChar;
#endif

typedef struct LumaretEngine_* LumaretEngineRef;
typedef struct LumaretViewController_* LumaretViewControllerRef;
typedef struct LumaretView_* LumaretViewRef;
typedef struct LumaretPluginRegistrar_* LumaretPluginRegistrarRef;

/* A native window: an HWND on Windows; on other systems the address of the view's
 * platform window object. */
typedef void* LumaretNativeWindow;

typedef struct {
  /* sizeof(LumaretEngineProperties), so the struct can grow. */
  size_t struct_size;
  /* Folder of the app's packaged assets ("data/lumaret_assets"). */
  const LumaretPathChar* assets_path;
  /* The ICU data file ("data/icudtl.dat"); an engine that needs none ignores it. */
  const LumaretPathChar* icu_data_path;
  /* The app library ("data/app.so"). */
  const LumaretPathChar* aot_library_path;
  /* Name of the app's entry routine; NULL or "" for the default one. */
  const char* entry_point_name;
  /* Arguments for the app's entry, UTF-8, without the program's name. */
  int entry_point_argc;
  const char** entry_point_argv;
} LumaretEngineProperties;

/* Creates an engine for the project; NULL on failure. The app does not run yet: it
 * starts when the first view controller is created. */
LUMARET_ENGINE_EXPORT LumaretEngineRef LumaretEngineCreate(const LumaretEngineProperties* properties);

/* Destroys an engine that no view controller owns. */
LUMARET_ENGINE_EXPORT bool LumaretEngineDestroy(LumaretEngineRef engine);

/* Creates a view of width x height physical pixels and starts the app in it. On
 * success the view controller owns the engine; NULL when the view cannot be made. */
LUMARET_ENGINE_EXPORT LumaretViewControllerRef LumaretViewControllerCreate(int width, int height,
                                                                           LumaretEngineRef engine);

/* Destroys the view controller, its view and the engine it owns. */
LUMARET_ENGINE_EXPORT void LumaretViewControllerDestroy(LumaretViewControllerRef controller);

LUMARET_ENGINE_EXPORT LumaretViewRef LumaretViewControllerGetView(LumaretViewControllerRef controller);

/* The child window that shows the engine's output. */
LUMARET_ENGINE_EXPORT LumaretNativeWindow LumaretViewGetNativeWindow(LumaretViewRef view);

/* Offers a message of the host's top-level window to the engine first. Returns true
 * when the engine handled it; *result then holds the value to return. (Windows: the
 * message, wParam and lParam of the window procedure.) */
LUMARET_ENGINE_EXPORT bool LumaretViewControllerHandleTopLevelWindowProc(
    LumaretViewControllerRef controller, LumaretNativeWindow window, uint32_t message,
    uintptr_t wparam, intptr_t lparam, intptr_t* result);

/* Why the last LumaretViewControllerCreate on `engine` failed, in UTF-8, for the host
 * to tell the user (which file, what the system's loader said); "" when it did not
 * fail. The text stays valid until the next call on the engine. */
LUMARET_ENGINE_EXPORT const char* LumaretEngineGetLastError(LumaretEngineRef engine);

/* The app asks to end the program (a Quit key or menu entry). */
typedef void (*LumaretQuitRequestCallback)(void* user_data);

/* A host that runs the message loop itself registers where the app's request to quit
 * goes: the engine then calls `callback(user_data)` on the main thread, from inside its
 * own event handling, and the host ends the program in its own order (the Windows host
 * closes its window; closing ends the loop with exit code 0), so the callback must not
 * destroy the engine itself. Without a callback the request ends the engine's own loop:
 * LumaretEngineRunLoop returns 0. NULL removes the callback. */
LUMARET_ENGINE_EXPORT void LumaretEngineSetQuitRequestCallback(LumaretEngineRef engine,
                                                               LumaretQuitRequestCallback callback,
                                                               void* user_data);

/* Makes the engine pick up a changed set of system fonts. */
LUMARET_ENGINE_EXPORT void LumaretEngineReloadSystemFonts(LumaretEngineRef engine);

typedef void (*LumaretNextFrameCallback)(void* user_data);

/* Calls `callback(user_data)` once, after the engine has produced its next frame. */
LUMARET_ENGINE_EXPORT void LumaretEngineSetNextFrameCallback(LumaretEngineRef engine,
                                                             LumaretNextFrameCallback callback,
                                                             void* user_data);

/* The registrar under which the native plugin `plugin_name` (UTF-8) registers. */
LUMARET_ENGINE_EXPORT LumaretPluginRegistrarRef
LumaretEngineGetPluginRegistrar(LumaretEngineRef engine, const char* plugin_name);

/* The view of the engine that handed out the registrar, so that a native plugin can
 * reach the window it works on (on Windows the top-level window is the root ancestor
 * of the view's native window once the host has made the view its content). */
LUMARET_ENGINE_EXPORT LumaretViewRef
LumaretPluginRegistrarGetView(LumaretPluginRegistrarRef registrar);

/* Makes the engine's own output follow standard output and error after the host
 * pointed them somewhere new (a console it opened). */
LUMARET_ENGINE_EXPORT void LumaretEngineResyncOutputStreams(void);

/* The DPI of a monitor (an HMONITOR on Windows); 96 stands for 100 %. */
LUMARET_ENGINE_EXPORT uint32_t LumaretGetDpiForMonitor(void* monitor);

/* Lets the app library named in `properties` check the arguments in `properties`
 * before any application object, display connection or window exists (see
 * LUMARET_APP_ARGUMENTS_CHECK): "--version", "--help" and a bad option then end the
 * program before a window opens, also without a display. Every host calls it first.
 * Returns the exit code the app asks for, having printed what it had to, or -1 when
 * start-up goes on (also when the app has no such check). */
LUMARET_ENGINE_EXPORT int LumaretEngineCheckArguments(const LumaretEngineProperties* properties);

/* Runners that have no message loop of their own (Linux, macOS): runs the engine's
 * event loop until the last view is closed; returns the process exit code. */
LUMARET_ENGINE_EXPORT int LumaretEngineRunLoop(LumaretEngineRef engine);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* LUMARET_ENGINE_H_ */
