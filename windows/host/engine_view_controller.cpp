// SPDX-License-Identifier: MIT
#include "engine_view_controller.h"

#include <iostream>
#include <utility>
#include <vector>

#include "console.h"

// Wraps the engine library's C handles in objects and passes its callbacks on to C++ routines. A
// project is turned into a property block that only borrows the project's strings, so the project
// must outlive the block. The block serves either to check the command line or to create an
// engine. The view controller creates the engine object, takes the engine handle out of it and
// gives it to the library's controller, whose view it then wraps. From there on the engine object
// uses a handle that it no longer owns.
EngineProperties::EngineProperties(const EngineProject& project) {
    arguments_.reserve(project.entryPointArguments.size());
    for (const std::string& argument : project.entryPointArguments) {
        arguments_.push_back(argument.c_str());
    }
    properties_.struct_size = sizeof(properties_);
    properties_.assets_path = project.assetsFolder.c_str();
    properties_.icu_data_path = project.icuDataFile.c_str();
    properties_.aot_library_path = project.aotLibraryFile.c_str();
    properties_.entry_point_name = project.entryPointName.c_str();
    properties_.entry_point_argc = static_cast<int>(arguments_.size());
    // The data pointer of an empty vector is unspecified, so no arguments are passed as nullptr.
    properties_.entry_point_argv = arguments_.empty() ? nullptr : arguments_.data();
}

std::optional<int> CheckCommandLine(const EngineProject& project) {
    const EngineProperties properties(project);
    const int exitCode = LumaretEngineCheckArguments(&properties.properties());
    // Zero is an exit code as well, a successful end such as after printing help; only a negative
    // result means go on.
    if (exitCode < 0) return std::nullopt;
    return exitCode;
}

std::string ViewFailureText(const char* reason) {
    if (reason == nullptr || reason[0] == '\0') return "Failed to create view controller.";
    return std::string("Failed to create view controller: ") + reason;
}

EngineObject::EngineObject(const EngineProject& project) {
    // This block is gone when the constructor returns, so its pointers serve only the call below.
    const EngineProperties properties(project);
    engine_ = LumaretEngineCreate(&properties.properties());
    ownsEngine_ = true;
}

EngineObject::~EngineObject() {
    // Never the case on the host's paths: a view controller always takes the engine over.
    if (ownsEngine_ && engine_ != nullptr) LumaretEngineDestroy(engine_);
}

LumaretEngineRef EngineObject::RelinquishEngine() {
    // The handle is kept on purpose: LastError() and the callback setters still need it after the
    // handover.
    ownsEngine_ = false;
    return engine_;
}

LumaretPluginRegistrarRef EngineObject::GetRegistrarForPlugin(const std::string& pluginName) {
    if (engine_ == nullptr) {
        std::cerr << "Cannot get plugin registrar on an engine that isn't running; call Run first."
                  << std::endl;
        return nullptr;
    }
    return LumaretEngineGetPluginRegistrar(engine_, pluginName.c_str());
}

void EngineObject::ReloadSystemFonts() {
    LumaretEngineReloadSystemFonts(engine_);
}

void EngineObject::SetNextFrameCallback(std::function<void()> routine) {
    nextFrameRoutine_ = std::move(routine);
    // The library gets the bare address of this object, so the object must stay in place while a
    // callback can come. The routine is stored first, so that a callback finds it.
    LumaretEngineSetNextFrameCallback(engine_, &EngineObject::OnNextFrame, this);
}

void EngineObject::SetQuitRequestCallback(std::function<void()> routine) {
    quitRequestRoutine_ = std::move(routine);
    LumaretEngineSetQuitRequestCallback(engine_, &EngineObject::OnQuitRequest, this);
}

void EngineObject::OnQuitRequest(void* userData) {
    auto* self = static_cast<EngineObject*>(userData);
    // Unlike the next-frame routine, this one stays set and runs at every request.
    if (self->quitRequestRoutine_) self->quitRequestRoutine_();
}

std::string EngineObject::LastError() const {
    if (engine_ == nullptr) return "the engine could not be started";
    const char* reason = LumaretEngineGetLastError(engine_);
    // A missing reason becomes an empty text, which ViewFailureText() turns into the message
    // without a reason.
    return reason != nullptr ? reason : "";
}

void EngineObject::OnNextFrame(void* userData) {
    auto* self = static_cast<EngineObject*>(userData);
    // Taken out before it runs, so that it runs once even if it sets a new routine.
    std::function<void()> routine = std::exchange(self->nextFrameRoutine_, nullptr);
    // Empty when no routine is pending, for instance after the last one has run.
    if (routine) routine();
}

HWND EngineView::GetNativeWindow() const {
    return static_cast<HWND>(LumaretViewGetNativeWindow(view_));
}

EngineViewController::EngineViewController(int width, int height, const EngineProject& project)
    : engine_(std::make_unique<EngineObject>(project)) {
    LumaretEngineRef engine = engine_->RelinquishEngine();
    controller_ = LumaretViewControllerCreate(width, height, engine);
    if (controller_ == nullptr) {
        // The reason is read through the engine object, which still has the handle. view_ stays
        // empty, which is how callers can tell the failure.
        ReportStartFailure(ViewFailureText(engine_->LastError().c_str()));
        return;
    }
    view_ = std::make_unique<EngineView>(LumaretViewControllerGetView(controller_));
}

EngineViewController::~EngineViewController() {
    // The library's view controller takes its view and the engine with it; the two objects
    // below only hold handles by then.
    if (controller_ != nullptr) LumaretViewControllerDestroy(controller_);
    view_.reset();
    engine_.reset();
}

std::optional<LRESULT> EngineViewController::HandleTopLevelWindowProc(HWND window, UINT message,
                                                                      WPARAM wparam,
                                                                      LPARAM lparam) {
    // A controller whose view could not be created has nothing to offer the message to.
    if (controller_ == nullptr) return std::nullopt;
    intptr_t result = 0;
    const bool handled = LumaretViewControllerHandleTopLevelWindowProc(
        controller_, window, message, static_cast<uintptr_t>(wparam), static_cast<intptr_t>(lparam),
        &result);
    // A handled message may well have the result 0, so "not handled" needs a value of its own.
    if (!handled) return std::nullopt;
    return static_cast<LRESULT>(result);
}
