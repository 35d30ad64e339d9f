// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine_project.h"
#include "engine_view_controller.h"
#include "win32_window.h"

// The host's top-level window, carrying the engine that runs the app: when the native window
// exists it starts the engine with its view as the window's content, registers the native
// plugins and shows the window on the engine's first frame; the engine gets the first refusal
// on every message and is released when the native window is destroyed. The app's request to
// quit closes the window.
class LumaretWindow : public Win32Window {
public:
    // Keeps its own copy of the project.
    explicit LumaretWindow(const EngineProject& project);
    ~LumaretWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam,
                          LPARAM lparam) noexcept override;
    bool OnWindowCreated() override;
    void OnWindowDestroyed() override;

private:
    EngineProject project_;
    std::unique_ptr<EngineViewController> viewController_;
};
