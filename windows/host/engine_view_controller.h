// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine_project.h"
#include "lumaret_engine.h"

// The host's client layer over the engine library's handles.

// The engine's properties for a project. Holds the pointers the properties point at, so it
// must outlive every use of properties().
class EngineProperties {
public:
    explicit EngineProperties(const EngineProject& project);
    EngineProperties(const EngineProperties&) = delete;
    EngineProperties& operator=(const EngineProperties&) = delete;

    const LumaretEngineProperties& properties() const { return properties_; }

private:
    std::vector<const char*> arguments_;
    LumaretEngineProperties properties_{};
};

// Lets the app decide its command line before any window exists ("--help", "--version", a
// bad option): the exit code it asks for, having printed what it had to, or nothing when the
// program goes on to open its window.
std::optional<int> CheckCommandLine(const EngineProject& project);

// What the host says when the engine's view cannot be made: the engine's reason (UTF-8:
// which file, what the system's loader said), when it gave one.
std::string ViewFailureText(const char* reason);

// The engine object: one engine handle, whether this object still owns the engine (until a
// view controller takes it over), and at most one pending next-frame routine. It is also the
// registry that hands out plugin registrars.
class EngineObject {
public:
    // Asks the library for an engine for the project; the handle is nullptr when that fails.
    explicit EngineObject(const EngineProject& project);
    ~EngineObject();

    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    // Hands the engine over to a view controller: this object stops owning it and only keeps
    // the handle for its other operations.
    LumaretEngineRef RelinquishEngine();

    // The registrar under which `pluginName` (UTF-8) registers; nullptr, with a line on the
    // standard error stream, when there is no engine.
    LumaretPluginRegistrarRef GetRegistrarForPlugin(const std::string& pluginName);

    void ReloadSystemFonts();

    // Runs `routine` once, after the engine's next frame. Replaces a routine set before.
    void SetNextFrameCallback(std::function<void()> routine);

    // Runs `routine` whenever the app asks to quit, from inside the engine's event handling:
    // the routine must not destroy the engine. Replaces a routine set before.
    void SetQuitRequestCallback(std::function<void()> routine);

    // Why the engine's last view could not be made (UTF-8), or "".
    std::string LastError() const;

private:
    static void OnNextFrame(void* userData);
    static void OnQuitRequest(void* userData);

    LumaretEngineRef engine_ = nullptr;
    bool ownsEngine_ = false;
    std::function<void()> nextFrameRoutine_;
    std::function<void()> quitRequestRoutine_;
};

// The view object: the engine's view inside a view controller.
class EngineView {
public:
    explicit EngineView(LumaretViewRef view) : view_(view) {}

    // The child window that shows the engine's output.
    HWND GetNativeWindow() const;

private:
    LumaretViewRef view_;
};

// The engine view controller: creates the engine for a project and a view of it. Once the
// library's view controller exists it owns the engine, so destroying this object ends the
// engine too.
class EngineViewController {
public:
    // Width and height in physical pixels. When the view cannot be created, says why (see
    // ReportStartFailure) and keeps only the engine object; view() is then nullptr.
    EngineViewController(int width, int height, const EngineProject& project);
    ~EngineViewController();

    EngineViewController(const EngineViewController&) = delete;
    EngineViewController& operator=(const EngineViewController&) = delete;

    EngineObject* engine() const { return engine_.get(); }
    EngineView* view() const { return view_.get(); }

    // Offers a message of the top-level window to the engine first; the result to return when
    // the engine handled it, nothing when the host must handle it.
    std::optional<LRESULT> HandleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam,
                                                    LPARAM lparam);

private:
    LumaretViewControllerRef controller_ = nullptr;
    std::unique_ptr<EngineObject> engine_;
    std::unique_ptr<EngineView> view_;
};
