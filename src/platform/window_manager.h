// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/completion.h"

namespace tockwell {

// The answer to a yes/no question about the window: the answer, or an error text
// (the answer is then meaningless).
using BoolReply = std::function<void(bool answer, const std::optional<std::string>& error)>;

// The desktop window manager: the top-level window that shows the app, as the app
// prepares it at start (Linux, Windows, macOS). Every operation is asynchronous and
// answers through its callback, on the UI thread, possibly after the call returned.
class WindowManager {
public:
    virtual ~WindowManager() = default;

    virtual void ensureInitialized(Completion done) = 0;
    // Answers once the window can be shown.
    virtual void waitUntilReadyToShow(Completion done) = 0;

    virtual void isFullScreen(BoolReply reply) = 0;
    virtual void setFullScreen(bool fullScreen, Completion done) = 0;
    virtual void isMaximized(BoolReply reply) = 0;
    virtual void unmaximize(Completion done) = 0;
    virtual void isMinimized(BoolReply reply) = 0;
    virtual void restore(Completion done) = 0;

    // The smallest size the user can give the window: `width` x `height` logical
    // pixels, with the app view's device pixel ratio (physical pixels per logical
    // pixel) for window managers that count in physical pixels.
    virtual void setMinimumSize(double width, double height, double devicePixelRatio,
                                Completion done) = 0;
    virtual void setTitle(std::string_view title, Completion done) = 0;
    // Shows the window and makes it the active one.
    virtual void show(Completion done) = 0;
    // Gives the window the keyboard focus.
    virtual void focus(Completion done) = 0;
};

}  // namespace tockwell
