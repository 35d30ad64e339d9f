// SPDX-License-Identifier: MIT
#include "commands/window_modes.h"

#include <algorithm>
#include <charconv>

namespace tockwell {
namespace {

// How much of a remembered compact window must lie on one screen, in logical pixels
// each way, for it to open there again: enough to grab it.
constexpr int kReachable = 40;

// Two rectangles that lie apart give a negative overlap and fail. A side shorter than kReachable
// must overlap in full: a window 36 high needs all 36. On a screen from 0 to 1920, a 300 wide
// window at x 1900 overlaps by 20 and is out of reach.
bool reachable(const WindowRect& place, const WindowRect& screen) {
    const int left = std::max(place.x, screen.x);
    const int right = std::min(place.x + place.width, screen.x + screen.width);
    const int top = std::max(place.y, screen.y);
    const int bottom = std::min(place.y + place.height, screen.y + screen.height);
    return right - left >= std::min(kReachable, place.width) &&
           bottom - top >= std::min(kReachable, place.height);
}

}  // namespace

WindowModes::WindowModes(bool keepOnTop, std::optional<WindowRect> compactPlace)
    : keepOnTop_(keepOnTop), compactPlace_(compactPlace) {}

WindowLook WindowModes::look() const {
    switch (mode_) {
        case WindowMode::FullScreen:
            return {.mode = mode_, .onTop = keepOnTop_};
        case WindowMode::Compact:
            return {.mode = mode_, .frameless = true, .onTop = true, .place = compactPlace_};
        case WindowMode::Normal:
            break;
    }
    // normalPlace_ is empty until the window first leaves the normal mode, so a look taken before
    // that carries no place.
    return {.mode = mode_, .onTop = keepOnTop_, .place = normalPlace_};
}

WindowLook WindowModes::toggleFullScreen(const WindowRect& current) {
    if (mode_ == WindowMode::FullScreen) {
        mode_ = WindowMode::Normal;
    } else {
        // From the compact timer the normal place is the one remembered before it.
        if (mode_ == WindowMode::Normal) normalPlace_ = current;
        if (mode_ == WindowMode::Compact) compactPlace_ = current;
        mode_ = WindowMode::FullScreen;
    }
    return look();
}

WindowLook WindowModes::toggleCompact(const WindowRect& current, const WindowRect& screen,
                                      const std::vector<WindowRect>& screens) {
    if (mode_ == WindowMode::Compact) {
        compactPlace_ = current;
        mode_ = WindowMode::Normal;
        return look();
    }
    // From full screen, `current` is not the normal window's place, so the one stored earlier
    // stays.
    if (mode_ == WindowMode::Normal) normalPlace_ = current;
    compactPlace_ = compactPlaceOn(compactPlace_, screen, screens);
    mode_ = WindowMode::Compact;
    return look();
}

std::optional<WindowLook> WindowModes::leave() {
    // Leaving the compact timer this way takes no place from the caller; compactPlace_ stays as
    // compactMoved or the opening last set it.
    if (mode_ == WindowMode::Normal) return std::nullopt;
    mode_ = WindowMode::Normal;
    return look();
}

WindowLook WindowModes::setKeepOnTop(bool on) {
    keepOnTop_ = on;
    return look();
}

void WindowModes::compactMoved(const WindowRect& place) {
    // Moves reported in another mode would overwrite the compact place with that of a different
    // window look.
    if (mode_ == WindowMode::Compact && place.width > 0 && place.height > 0) compactPlace_ = place;
}

WindowRect compactPlaceOn(const std::optional<WindowRect>& remembered, const WindowRect& screen,
                          const std::vector<WindowRect>& screens) {
    if (remembered && remembered->width > 0 && remembered->height > 0 &&
        std::any_of(screens.begin(), screens.end(),
                    [&](const WindowRect& s) { return reachable(*remembered, s); })) {
        return *remembered;
    }
    // On a 1920 by 1080 screen at 0,0 this gives x 1920 - 300 - 24 = 1596 and y 24. On one 310
    // wide the sum is negative, so x becomes the screen's left edge; on one 100 high the top gap
    // shrinks to 10.
    const int width = std::min(kCompactWidth, screen.width);
    const int height = std::min(kCompactHeight, screen.height);
    return {.x = screen.x + std::max(0, screen.width - width - kCompactMargin),
            .y = screen.y + std::min(kCompactMargin, std::max(0, screen.height - height)),
            .width = width,
            .height = height};
}

std::string placeToText(const WindowRect& place) {
    return std::to_string(place.x) + "," + std::to_string(place.y) + "," +
           std::to_string(place.width) + "," + std::to_string(place.height);
}

std::optional<WindowRect> placeFromText(std::string_view text) {
    int values[4];
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
        // from_chars takes a minus sign but no leading space or plus, so "-5,0,300,90" reads and
        // "1, 2,300,90" does not. A number too large for int is an error too.
        const auto [next, error] = std::from_chars(at, end, values[i]);
        if (error != std::errc{} || next == at) return std::nullopt;
        at = next;
    }
    // Anything left after the fourth number, even a space, refuses the whole text.
    if (at != end || values[2] <= 0 || values[3] <= 0) return std::nullopt;
    return WindowRect{values[0], values[1], values[2], values[3]};
}

}  // namespace tockwell
