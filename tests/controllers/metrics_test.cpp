// SPDX-License-Identifier: MIT
#include "controllers/metrics.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace tockwell {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The figures are exact: the screens must match them to the last digit, so they are
// compared with ==, not within a tolerance.
TEST(MetricsTest, DynamicScaleForListedWindows) {
    const struct {
        SizeF window;
        double scale1, scale125, scale2;
    } cases[] = {
        {{1000, 800}, 40, 50, 80},
        {{1920, 1080}, 40, 50, 80},
        {{500, 600}, 33.15789473684211, 39.73684210526316, 59.473684210526315},
        {{800, 400}, 40, 50, 80},
        {{760, 600}, 40, 50, 80},
        {{400, 300}, 22.894736842105264, 26.842105263157894, 38.68421052631579},
        {{1000, 0}, 0, 0, 0},
        {{0, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << " x " << c.window.height);
        EXPECT_EQ(getDynamicScale(c.window), c.scale1);
        EXPECT_EQ(getDynamicScale(c.window, 1.25), c.scale125);
        EXPECT_EQ(getDynamicScale(c.window, 2.0), c.scale2);
    }
    EXPECT_EQ(getDynamicScale({759, 600}), 39.973684210526315);
}

TEST(MetricsTest, NarrowWindowStartsAtHalfTheBaseWhateverTheFactor) {
    EXPECT_EQ(getDynamicScale({0, 800}, 1.0), 20);
    EXPECT_EQ(getDynamicScale({0, 800}, 2.0), 20);
}

TEST(MetricsTest, HeaderSizeForListedWindows) {
    const struct {
        SizeF window;
        SizeF header;
    } cases[] = {
        {{1000, 800}, {700, 150}},
        {{1920, 1080}, {700, 150}},
        {{500, 600}, {440, 94.28571428571428}},
        {{800, 400}, {373.3333333333333, 80}},
        {{760, 600}, {560, 120}},
        {{759, 600}, {560, 120}},
        {{400, 300}, {280, 60}},
        {{60, 0}, {0, 0}},
        {{1000, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << " x " << c.window.height);
        const SizeF header = getHeaderSize(c.window);
        EXPECT_EQ(header.width, c.header.width);
        EXPECT_EQ(header.height, c.header.height);
    }
}

TEST(MetricsTest, SizesThatAreNotNumbers) {
    // A height that is not a number gives no scale; a width that is not a number
    // counts as wide.
    EXPECT_TRUE(std::isnan(getDynamicScale({1000, kNaN})));
    EXPECT_TRUE(std::isnan(getDynamicScale({500, kNaN}, 2.0)));
    EXPECT_EQ(getDynamicScale({kNaN, 800}), 40);
    EXPECT_EQ(getDynamicScale({kNaN, 800}, 2.0), 80);

    // Height limit not a number: the height side is taken, both sides not numbers.
    const SizeF noHeight = getHeaderSize({1000, kNaN});
    EXPECT_TRUE(std::isnan(noHeight.width));
    EXPECT_TRUE(std::isnan(noHeight.height));
    // Width not a number: the width limit is 700, the header full size.
    EXPECT_EQ(getHeaderSize({kNaN, 800}), (SizeF{700, 150}));
}

}  // namespace
}  // namespace tockwell
