// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

#include "lumaret_engine.h"
#include "plugin_registry.h"
#include "project_paths.h"

class QGuiApplication;
class QObject;

namespace lumaret {

class ViewController;

// The engine on Qt: the process's QGuiApplication, the project it runs and the plugin
// registrars. It runs nothing by itself; the app starts when a view controller is
// made for it (see ViewController), which from then on owns it.
class Engine {
public:
    // Makes the QGuiApplication unless one exists (then the engine only uses it) and
    // resolves the project's paths against the folder of the running executable.
    static std::unique_ptr<Engine> create(const LumaretEngineProperties& properties);
    // Runs the app library's check of its arguments, if it has one, before any
    // application object or display connection exists: the exit code it asks for, or
    // -1 to go on.
    static int checkArguments(const LumaretEngineProperties& properties);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const ProjectPaths& paths() const { return paths_; }
    // The assets folder as the app gets it (UTF-8, absolute).
    const QByteArray& assetsPathUtf8() const { return assetsPathUtf8_; }
    const std::string& entryPointName() const { return entryPointName_; }
    int appArgc() const { return static_cast<int>(appArgStrings_.size()); }
    const char* const* appArgv() const { return appArgv_.data(); }

    PluginRegistry& plugins() { return plugins_; }

    // The view controller that owns the engine, or nullptr.
    ViewController* view() const { return view_; }
    void attachView(ViewController* view);
    void detachView() { view_ = nullptr; }

    // Keeps `callback` (replacing one held before) and calls it once after the view's
    // next frame; see ViewController::frameProduced.
    void setNextFrameCallback(LumaretNextFrameCallback callback, void* userData);
    // Runs the kept next-frame callback, if any, and drops it.
    void runNextFrameCallback();

    // Why the last view could not be made ("" when it could), in UTF-8.
    const std::string& lastError() const { return lastError_; }
    void setLastError(std::string error) { lastError_ = std::move(error); }

    // Where the app's request to quit goes (see LumaretEngineSetQuitRequestCallback):
    // with a callback the application's Quit event is handed to it and goes no further;
    // without one Qt handles it, which ends the engine's own loop.
    void setQuitRequestCallback(LumaretQuitRequestCallback callback, void* userData);
    // Runs the quit callback; false when there is none.
    bool handOverQuitRequest();

    void reloadSystemFonts();
    // QGuiApplication::exec(): returns when the last window closed.
    int runLoop();

private:
    Engine();
    void makeApplication();

    // QGuiApplication keeps references to argc and argv for its whole life.
    std::vector<std::string> qtArgStrings_;
    std::vector<char*> qtArgv_;
    int qtArgc_ = 0;
    std::unique_ptr<QGuiApplication> application_;  // null when the process had one

    ProjectPaths paths_;
    QByteArray assetsPathUtf8_;
    std::string entryPointName_;
    std::vector<std::string> appArgStrings_;
    std::vector<const char*> appArgv_;  // ends with nullptr

    PluginRegistry plugins_;
    std::string lastError_;
    LumaretQuitRequestCallback quitCallback_ = nullptr;
    void* quitUserData_ = nullptr;
    // Watches the application object for the app's Quit event.
    std::unique_ptr<QObject> quitWatcher_;
    ViewController* view_ = nullptr;
    LumaretNextFrameCallback nextFrameCallback_ = nullptr;
    void* nextFrameUserData_ = nullptr;
};

}  // namespace lumaret
