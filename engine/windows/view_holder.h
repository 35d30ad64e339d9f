// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace lumaret {

// A message-only window that parents the engine's view from its creation until the host
// makes the view the content of its own window (SetParent). The view is thereby a child
// window (WS_CHILD) from the start: a child keeps no frame of its own, and SetParent alone
// does not turn a top-level window into one. Being message-only, the holder never shows
// anything, so the view appears only inside the host's window.
class ViewHolder {
public:
    ViewHolder();
    // Destroying the holder destroys a view it still parents; destroy the view first.
    ~ViewHolder();
    ViewHolder(const ViewHolder&) = delete;
    ViewHolder& operator=(const ViewHolder&) = delete;

    // nullptr when the window could not be made.
    HWND handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

// The styles that make `view` a frameless, visible child of its parent.
bool isVisibleFramelessChild(HWND view);

}  // namespace lumaret
