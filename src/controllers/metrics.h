// SPDX-License-Identifier: MIT
#pragma once

#include "controllers/size.h"

namespace tockwell {

// The length from which icons, texts, gaps and corner radii of the main screen are
// sized (logical pixels): a tenth of the window height, capped at 40 and times
// `factor`, shrinking linearly on windows narrower than 760 down to half the uncapped
// base at width 0. A height that is not a number gives no number.
double getDynamicScale(SizeF window, double factor = 1.0);

// The phase header's box (logical pixels): the largest 700 : 150 box within a width
// limit (window width - 60 below 760, else 700) and a height limit (a fifth of the
// window height, at most 150).
SizeF getHeaderSize(SizeF window);

}  // namespace tockwell
