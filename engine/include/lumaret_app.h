/* SPDX-License-Identifier: MIT */
/*
 * How the engine starts the app library (data/app.so): once its first view exists,
 * the engine loads the library, looks up the app's entry routine (by default
 * "lumaret_app_main") and calls it once with the context below, on the main thread.
 * The entry sets the app up in the view and returns; the app then runs on the
 * engine's event loop.
 *
 * Plain C, so the engine and the app agree on it without sharing C++ types; the one
 * Qt object in it is passed as an untyped pointer.
 */
#ifndef LUMARET_APP_H_
#define LUMARET_APP_H_

#include <stddef.h>

#include "lumaret_engine.h"

#if defined(_WIN32)
#define LUMARET_APP_EXPORT __declspec(dllexport)
#else
#define LUMARET_APP_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The name of the entry routine when the engine's properties give none. */
#define LUMARET_APP_DEFAULT_ENTRY_POINT "lumaret_app_main"

typedef struct {
    /* sizeof(LumaretAppContext), so the struct can grow: read a field only when
     * struct_size covers it. */
    size_t struct_size;
    /* The view the app draws into: a QQuickWindow*. It is not shown yet; the app
     * decides when (desktop window preparation). Objects the app makes for the life of
     * the view are best made QObject children of this window: they are destroyed with
     * it, before the engine goes away. */
    void* view_window;
    /* Absolute path of the packaged assets folder, UTF-8, without a trailing slash. */
    const char* assets_path;
    /* The arguments the host passed to the engine, UTF-8, without the program name,
     * unchanged (Qt's own options are not taken out). argv[argc] is NULL. */
    int argc;
    const char* const* argv;
    /* The engine that runs the app, for its plugin registrars. */
    LumaretEngineRef engine;
} LumaretAppContext;

/* The app asks to end the program by posting a QEvent::Quit to the application object:
 * QCoreApplication::quit() does nothing where the host, not Qt, runs the event loop
 * (Windows). The engine hands the request to whoever runs the loop (see
 * LumaretEngineSetQuitRequestCallback). */

/* The type of the app's entry routine. */
typedef void (*LumaretAppEntryPoint)(const LumaretAppContext* context);

/* An optional second routine of the app library: its check of the arguments (the
 * same argc and argv as in LumaretAppContext). Where the engine can find the library
 * before the toolkit starts, it calls this first, before any application object or
 * display connection exists, so that "--version", "--help" and a bad option work
 * without a display. A negative result lets start-up go on; any other result is an
 * exit code: the app has printed what it had to, and the engine ends the process with
 * that code at once. */
#define LUMARET_APP_ARGUMENTS_CHECK "lumaret_app_check_arguments"
typedef int (*LumaretAppArgumentsCheck)(int argc, const char* const* argv);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* LUMARET_APP_H_ */
