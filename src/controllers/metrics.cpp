// SPDX-License-Identifier: MIT
#include "controllers/metrics.h"

#include <cmath>

namespace tockwell {
namespace {

constexpr double kScaleHeightShare = 0.1;
constexpr double kScaleCap = 40;
constexpr double kNarrowWidth = 760;
constexpr double kHeaderWidth = 700;
constexpr double kHeaderHeight = 150;
constexpr double kHeaderSideMargin = 60;
constexpr double kHeaderHeightShare = 0.2;

// The smaller of a cap and a value, where a value that is not a number stays one
// (std::min would silently return the cap).
double cappedAt(double cap, double value) {
    if (std::isnan(value)) return value;
    return value < cap ? value : cap;
}

}  // namespace

double getDynamicScale(SizeF window, double factor) {
    const double base = cappedAt(kScaleCap, kScaleHeightShare * window.height);
    const double full = factor * base;
    if (window.width < kNarrowWidth) {
        // The order of operations is part of the contract: results are compared
        // to the last digit.
        const double low = full / factor / 2;
        return low + (full - low) * (window.width / kNarrowWidth);
    }
    return full;
}

SizeF getHeaderSize(SizeF window) {
    const double widthLimit =
        window.width < kNarrowWidth ? window.width - kHeaderSideMargin : kHeaderWidth;
    const double heightLimit = cappedAt(kHeaderHeight, kHeaderHeightShare * window.height);
    const double widthRatio = widthLimit / kHeaderWidth;
    const double heightRatio = heightLimit / kHeaderHeight;
    if (widthRatio < heightRatio) return {widthLimit, widthRatio * kHeaderHeight};
    return {heightRatio * kHeaderWidth, heightLimit};
}

}  // namespace tockwell
