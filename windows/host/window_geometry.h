// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>

// A position in logical units (1/96 inch).
struct Point {
    Point(int32_t x, int32_t y) : x(x), y(y) {}
    int32_t x;
    int32_t y;
};

// A width and height in logical units (1/96 inch).
struct Size {
    Size(int32_t width, int32_t height) : width(width), height(height) {}
    int32_t width;
    int32_t height;
};

// A logical value in physical pixels for a scale factor (DPI / 96), truncated toward zero:
// 10 at 120 DPI (1.25) is 12, not 13.
inline int32_t ScaleToPhysical(int32_t logical, double scaleFactor) {
    return static_cast<int32_t>(logical * scaleFactor);
}

// A rectangle in physical pixels: left and top inclusive, right and bottom exclusive, as a
// Win32 RECT.
struct PixelRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;

    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

// Where a window of `size` at `origin` (logical units, the outer size) opens on a monitor
// with `scaleFactor` (DPI / 96) and the work area `workArea` (physical pixels: the monitor
// without the task bar): scaled, then kept inside the work area. A size larger than the work
// area shrinks to it; an origin that would put the right or bottom edge outside moves left or
// up, and never above or left of the work area, so the title bar stays reachable.
inline PixelRect FitInWorkArea(const Point& origin, const Size& size, double scaleFactor,
                               const PixelRect& workArea) {
    const int32_t width = std::min(ScaleToPhysical(size.width, scaleFactor), workArea.width());
    const int32_t height = std::min(ScaleToPhysical(size.height, scaleFactor), workArea.height());
    const int32_t left =
        std::clamp(ScaleToPhysical(origin.x, scaleFactor), workArea.left, workArea.right - width);
    const int32_t top =
        std::clamp(ScaleToPhysical(origin.y, scaleFactor), workArea.top, workArea.bottom - height);
    return PixelRect{left, top, left + width, top + height};
}
