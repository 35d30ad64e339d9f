// SPDX-License-Identifier: MIT
#include "controllers/screen_metrics.h"

#include <algorithm>
#include <cmath>

#include "controllers/metrics.h"

namespace tockwell {
namespace {

constexpr double kMinPageWidth = 400;
constexpr double kMinPageHeight = 300;
constexpr double kPipInsetShare = 0.1;

}  // namespace

double ScreenMetrics::dynamicScale(double width, double height, double factor) {
    return getDynamicScale({width, height}, factor);
}

double ScreenMetrics::headerWidth(double width, double height) {
    return getHeaderSize({width, height}).width;
}

double ScreenMetrics::headerHeight(double width, double height) {
    return getHeaderSize({width, height}).height;
}

bool ScreenMetrics::tooSmallForPage(double width, double height) {
    // Comparisons with NaN are false, so a size that is not a number is large enough.
    return height < kMinPageHeight || width < kMinPageWidth;
}

bool ScreenMetrics::roomForEnlargeHint(double width, double height) {
    // The shorter side; like any comparison with NaN, a side that is not a number
    // leaves no room.
    width = std::fabs(width);
    height = std::fabs(height);
    if (std::isnan(width) || std::isnan(height)) return false;
    return std::min(width, height) >= enlargeHintSize();
}

double ScreenMetrics::pipInset(double /*width*/, double height) {
    return kPipInsetShare * height;
}

}  // namespace tockwell
