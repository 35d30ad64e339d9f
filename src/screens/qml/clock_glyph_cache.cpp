// SPDX-License-Identifier: MIT
#include "screens/qml/clock_glyph_cache.h"

#include <cmath>

#include <QPainter>
#include <QTransform>

namespace tockwell {

// Looks a glyph up by character and rounded phase, and has render() draw it on a miss. Scale and
// colour are not in the key but shared by the whole hash, so a change of either empties it before
// the lookup. The returned reference points into the hash: use it before the next image() or
// clear().
const ClockGlyphCache::Image& ClockGlyphCache::image(QChar character, const QPainterPath& outline,
                                                     double scale, QPointF phase,
                                                     const QColor& color) {
    if (scale != scale_ || color != color_ || images_.size() >= kMaxImages) {
        images_.clear();
        scale_ = scale;
        color_ = color;
    }
    // Phases 0.25 and 0.255 both round to step 16 and share the image drawn for whichever came
    // first.
    const Key key{character.unicode(), static_cast<int>(std::lround(phase.x() * kPhaseSteps)),
                  static_cast<int>(std::lround(phase.y() * kPhaseSteps))};
    auto found = images_.constFind(key);
    if (found == images_.cend()) {
        found = images_.insert(key, render(outline, scale, phase, color));
    }
    return *found;
}

void ClockGlyphCache::clear() {
    images_.clear();
}

ClockGlyphCache::Image ClockGlyphCache::render(const QPainterPath& outline, double scale,
                                               QPointF phase, const QColor& color) {
    // Points are scaled first, then moved, so the phase stays in pixels: x = 3 at scale 2 and
    // phase 0.5 lands on 6.5.
    const QTransform placed = QTransform::fromTranslate(phase.x(), phase.y()).scale(scale, scale);
    // The ink's pixels and one more on each side for the anti-aliased edge.
    const QRect box = placed.mapRect(outline.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
    Image result{QImage(box.size(), QImage::Format_ARGB32_Premultiplied), box.topLeft()};
    // A new QImage's pixels are uninitialised.
    result.pixels.fill(Qt::transparent);
    QPainter painter(&result.pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(placed * QTransform::fromTranslate(-box.left(), -box.top()));
    painter.fillPath(outline, color);
    return result;
}

}  // namespace tockwell
