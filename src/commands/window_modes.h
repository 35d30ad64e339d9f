// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tockwell {

// A window's place on the desktop, in logical pixels, without the frame.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

enum class WindowMode { Normal, FullScreen, Compact };

// How the window should look after a change of mode.
struct WindowLook {
    WindowMode mode = WindowMode::Normal;
    // Frameless and above other windows: the compact timer.
    bool frameless = false;
    bool onTop = false;
    // The place to give the window (normal and compact windows); full screen takes the
    // whole screen instead.
    std::optional<WindowRect> place;
    friend bool operator==(const WindowLook&, const WindowLook&) = default;
};

// The compact timer's size when no place is remembered, logical pixels: room for the
// large clock and the phase bar above a presenter's slides.
inline constexpr int kCompactWidth = 300;
inline constexpr int kCompactHeight = 90;
// Smallest compact window the user can make, logical pixels.
inline constexpr int kCompactMinimumWidth = 120;
inline constexpr int kCompactMinimumHeight = 36;
// Gap between a new compact window and its screen's edge, logical pixels.
inline constexpr int kCompactMargin = 24;

// The window's modes: normal, full screen and the compact always-on-top timer, and
// the keep-on-top switch of the normal and full-screen window. Leaving full screen or
// the compact timer brings back the normal window at the place it had; the compact
// timer opens where it was last (while that is still on a screen). Plain logic: the
// caller applies each look it returns to the real window.
class WindowModes {
public:
    WindowModes(bool keepOnTop, std::optional<WindowRect> compactPlace);

    WindowMode mode() const { return mode_; }
    bool keepOnTop() const { return keepOnTop_; }
    std::optional<WindowRect> compactPlace() const { return compactPlace_; }

    // `current` is the window's place now; `screen` the available area of the screen
    // it is on, `screens` those of every screen.
    WindowLook toggleFullScreen(const WindowRect& current);
    WindowLook toggleCompact(const WindowRect& current, const WindowRect& screen,
                             const std::vector<WindowRect>& screens);
    // Escape and double-click: back to the normal window; nothing when it is normal.
    std::optional<WindowLook> leave();
    WindowLook setKeepOnTop(bool on);
    // The compact window was moved or resized by the user.
    void compactMoved(const WindowRect& place);

    WindowLook look() const;

private:
    WindowMode mode_ = WindowMode::Normal;
    bool keepOnTop_ = false;
    std::optional<WindowRect> normalPlace_;
    std::optional<WindowRect> compactPlace_;
};

// The compact timer's place: the remembered one when it lies on a screen (mostly:
// the user must be able to reach it), else the default size at the top right of
// `screen`.
WindowRect compactPlaceOn(const std::optional<WindowRect>& remembered, const WindowRect& screen,
                          const std::vector<WindowRect>& screens);

// The stored form of a place, "x,y,width,height", and back. Texts that are not four
// whole numbers with a positive size read as nothing.
std::string placeToText(const WindowRect& place);
std::optional<WindowRect> placeFromText(std::string_view text);

}  // namespace tockwell
