// SPDX-License-Identifier: MIT
#pragma once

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
