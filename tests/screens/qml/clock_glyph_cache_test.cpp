// SPDX-License-Identifier: MIT
#include "screens/qml/clock_glyph_cache.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <QPainter>

namespace tockwell {
namespace {

// A digit-like outline about its origin: a ring with a curved stroke through it, so
// the edges meet the pixel grid at every angle.
QPainterPath ringOutline() {
    QPainterPath path;
    path.addEllipse(QRectF(2, -60, 36, 60));
    path.addEllipse(QRectF(10, -50, 20, 40));
    path.moveTo(8, -8);
    path.cubicTo(18, -40, 26, -44, 34, -54);
    path.lineTo(30, -58);
    path.cubicTo(20, -44, 14, -36, 5, -10);
    path.closeSubpath();
    return path;
}

constexpr QRgb kBackground = 0xff203040;

// The outline filled straight onto a background with its origin at `origin`, as the
// clock filled its characters before the cache.
QImage filledDirectly(const QPainterPath& outline, double scale, QPointF origin, QColor color) {
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(QTransform::fromTranslate(origin.x(), origin.y()).scale(scale, scale));
    painter.fillPath(outline, color);
    return image;
}

// The same through the cache's image, copied to the whole pixel below the origin.
QImage copiedFromImage(const ClockGlyphCache::Image& glyph, QPointF origin) {
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    const QPoint whole(static_cast<int>(std::floor(origin.x())),
                       static_cast<int>(std::floor(origin.y())));
    painter.drawImage(whole + glyph.offset, glyph.pixels);
    return image;
}

int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(rowA[x]) - qRed(rowB[x])),
                                std::abs(qGreen(rowA[x]) - qGreen(rowB[x])),
                                std::abs(qBlue(rowA[x]) - qBlue(rowB[x]))});
        }
    }
    return largest;
}

TEST(ClockGlyphCache, CopyingTheImageGivesThePixelsOfFillingTheOutline) {
    struct Case {
        double scale;
        QPointF origin;
    };
    // Whole and fractional origins, small and large sizes, and a scale below one.
    const Case cases[] = {{1.0, {100, 200}},
                          {1.0, {100.5, 200.25}},
                          {0.37, {50.9, 80.1}},
                          {3.3, {120.013, 300.999}},
                          {7.9, {211.62, 560.47}}};
    const QPainterPath outline = ringOutline();
    for (const Case& c : cases) {
        const QPointF phase(c.origin.x() - std::floor(c.origin.x()),
                            c.origin.y() - std::floor(c.origin.y()));
        const auto glyph = ClockGlyphCache::render(outline, c.scale, phase, Qt::white);
        const QImage expected = filledDirectly(outline, c.scale, c.origin, Qt::white);
        // Blending the premultiplied image rounds once more than filling straight on: a
        // few levels of 255 at most, on edge pixels.
        EXPECT_LE(largestDifference(copiedFromImage(glyph, c.origin), expected), 3)
            << "scale " << c.scale << ", origin " << c.origin.x() << "," << c.origin.y();
        EXPECT_NE(largestDifference(expected, filledDirectly(QPainterPath(), 1, {}, Qt::white)), 0)
            << "the outline is drawn at all";
    }
}

TEST(ClockGlyphCache, KeepsAnImagePerCharacterAndPhaseUntilScaleOrColourChange) {
    ClockGlyphCache cache;
    const QPainterPath outline = ringOutline();
    const auto* first = &cache.image('0', outline, 2.0, {0.25, 0.5}, Qt::white);
    EXPECT_EQ(&cache.image('0', outline, 2.0, {0.25, 0.5}, Qt::white), first);
    cache.image('0', outline, 2.0, {0.75, 0.5}, Qt::white);
    cache.image('1', outline, 2.0, {0.25, 0.5}, Qt::white);
    EXPECT_EQ(cache.size(), 3);

    // A new colour is never served from the old images.
    const auto& red = cache.image('0', outline, 2.0, {0.25, 0.5}, Qt::red);
    EXPECT_EQ(cache.size(), 1);
    const QImage redOnly = red.pixels;
    bool sawRed = false;
    for (int y = 0; y < redOnly.height() && !sawRed; ++y) {
        for (int x = 0; x < redOnly.width() && !sawRed; ++x) {
            const QRgb pixel = redOnly.pixel(x, y);
            sawRed = qAlpha(pixel) == 255 && qRed(pixel) == 255 && qGreen(pixel) == 0;
        }
    }
    EXPECT_TRUE(sawRed);

    const auto& larger = cache.image('0', outline, 3.0, {0.25, 0.5}, Qt::red);
    EXPECT_EQ(cache.size(), 1);
    EXPECT_GT(larger.pixels.width(), redOnly.width());
}

}  // namespace
}  // namespace tockwell
