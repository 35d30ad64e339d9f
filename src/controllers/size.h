// SPDX-License-Identifier: MIT
#pragma once

namespace tockwell {

// A width and height in logical pixels.
struct SizeF {
    double width = 0;
    double height = 0;

    friend bool operator==(const SizeF&, const SizeF&) = default;
};

}  // namespace tockwell
