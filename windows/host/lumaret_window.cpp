// SPDX-License-Identifier: MIT
#include "lumaret_window.h"

#include <utility>

#include "host_plugins.h"

LumaretWindow::LumaretWindow(const EngineProject& project) : project_(project) {}

LumaretWindow::~LumaretWindow() {
    if (viewController_) std::exchange(viewController_, nullptr).reset();
}

bool LumaretWindow::OnWindowCreated() {
    if (!Win32Window::OnWindowCreated()) return false;

    // Physical pixels.
    const RECT frame = ClientArea();
    viewController_ = std::make_unique<EngineViewController>(frame.right - frame.left,
                                                             frame.bottom - frame.top, project_);
    if (viewController_->engine() == nullptr || viewController_->view() == nullptr) return false;

    RegisterHostPlugins(*viewController_->engine());
    SetContentWindow(viewController_->view()->GetNativeWindow());

    // The window stays hidden until the engine has something to show in it.
    viewController_->engine()->SetNextFrameCallback([this]() { Show(); });
    // The app asks to quit (Ctrl+Q, the menu): the window closes as by its close button.
    // Posted, as the request comes from inside the engine, which the close releases.
    viewController_->engine()->SetQuitRequestCallback(
        [this]() { PostMessageW(GetHandle(), WM_CLOSE, 0, 0); });
    return true;
}

void LumaretWindow::OnWindowDestroyed() {
    if (viewController_) {
        // Cleared before the engine goes, so that messages sent while it is torn down (to the
        // parent of its view) are not offered to a half-destroyed engine.
        std::unique_ptr<EngineViewController> controller = std::exchange(viewController_, nullptr);
        controller.reset();
    }
    Win32Window::OnWindowDestroyed();
}

LRESULT LumaretWindow::HandleMessage(HWND window, UINT message, WPARAM wparam,
                                     LPARAM lparam) noexcept {
    if (viewController_) {
        const std::optional<LRESULT> engineResult =
            viewController_->HandleTopLevelWindowProc(window, message, wparam, lparam);
        if (engineResult) return *engineResult;
    }

    // The engine keeps its own list of fonts; an installed or removed font must reach it.
    if (message == WM_FONTCHANGE && viewController_) viewController_->engine()->ReloadSystemFonts();

    return Win32Window::HandleMessage(window, message, wparam, lparam);
}
