// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>

namespace tockwell {

// The clock's characters as images, each drawn once at the size and colour the clock
// shows them in: a tick then copies the changed digit's pixels instead of filling its
// outline again, which at a large size costs several milliseconds a frame.
//
// An image holds the outline filled as QPainter fills it on the screen, at the
// fraction of a pixel the glyph's origin falls on, so copying it to the whole pixel
// below the origin gives the same pixels as filling the outline there.
class ClockGlyphCache {
public:
    struct Image {
        QImage pixels;  // premultiplied, the colour in it
        QPoint offset;  // of its top left from the whole pixel below the glyph's origin
    };

    // The image of `outline` (at the glyph's origin) scaled by `scale`, with its origin
    // `phase` (each in [0, 1)) right of and below a whole pixel, filled with `color`.
    // Images are looked up by character and phase: a new scale or colour empties the
    // cache, and so must a caller whose outlines change (clear()).
    const Image& image(QChar character, const QPainterPath& outline, double scale, QPointF phase,
                       const QColor& color);
    void clear();
    qsizetype size() const { return images_.size(); }

    // Draws `outline` as image() would, without keeping it.
    static Image render(const QPainterPath& outline, double scale, QPointF phase,
                        const QColor& color);

private:
    // Phases closer than this are one: the difference is far below what anti-aliasing
    // can show.
    static constexpr int kPhaseSteps = 64;
    // A window moved by fractions of a pixel gives new phases each time; past this many
    // images the cache starts again rather than grow.
    static constexpr qsizetype kMaxImages = 64;

    struct Key {
        char16_t character;
        int phaseX;
        int phaseY;
        friend bool operator==(const Key&, const Key&) = default;
    };
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.character, key.phaseX, key.phaseY);
    }

    QHash<Key, Image> images_;
    double scale_ = 0;
    QColor color_;
};

}  // namespace tockwell
