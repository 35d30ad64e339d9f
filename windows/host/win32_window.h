// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

#include "window_geometry.h"

// One top-level window of the host, scaled for the DPI of the monitor it opens on, with a
// title bar that follows the system's light or dark setting and one child content window
// that always fills the client area and has the keyboard focus. Subclasses fill in the
// hooks; the object must outlive its native window (the destructor destroys it).
class Win32Window {
public:
    Win32Window();
    virtual ~Win32Window();

    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the native window, hidden, at origin and size (logical units, the outer size)
    // scaled for the nearest monitor's DPI and kept inside that monitor's work area (see
    // FitInWorkArea), then runs OnWindowCreated. A native window the
    // object had before is destroyed first. True when the window exists and the hook succeeded.
    bool Open(const std::wstring& title, const Point& origin, const Size& size);

    // Shows the native window in its normal state.
    void Show();

    // Runs OnWindowDestroyed and destroys the native window if there is one; unregisters the
    // window class once no Win32Window object is left. Safe to call again from WM_DESTROY.
    void DestroyNativeWindow();

    // Makes `content` the child that fills the client area and gives it the keyboard focus.
    void SetContentWindow(HWND content);

    // Whether the destruction of the native window ends the message loop.
    void SetQuitWhenClosed(bool quitWhenClosed);

    // The client rectangle of the native window, in physical pixels.
    RECT ClientArea();

    // The native window, or nullptr when there is none.
    HWND GetHandle() const { return windowHandle_; }

    // The window procedure of the host's window class.
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam) noexcept;

protected:
    // The object's own message handling; the base keeps the content window in place and
    // reacts to DPI, theme and destruction.
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;

    // Called at the end of Open, whose result it becomes.
    virtual bool OnWindowCreated();

    // Called at the start of DestroyNativeWindow; may run twice for one window.
    virtual void OnWindowDestroyed();

private:
    bool quitWhenClosed_ = false;
    // Set at WM_NCCREATE, cleared at WM_DESTROY.
    HWND windowHandle_ = nullptr;
    HWND contentWindow_ = nullptr;
};
