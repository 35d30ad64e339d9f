// SPDX-License-Identifier: MIT
#include "controllers/clock_face.h"

#include <algorithm>
#include <cmath>

#include <QGlyphRun>
#include <QPainter>
#include <QQuickWindow>
#include <QRawFont>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QTextLayout>

namespace tockwell {
namespace {

// One character of the clock, drawn with the scene graph's painter (the software
// renderer's). It reports the box it draws in, so the renderer repaints only that box
// when the character changes and leaves the other characters' pixels alone.
class CharacterNode final : public QSGRenderNode {
public:
    explicit CharacterNode(QQuickWindow* window) : window_(window) {}

    void set(QChar character, const QPainterPath& outline, const QRectF& cell,
             const QTransform& placement, const QColor& color) {
        character_ = character;
        outline_ = outline;
        placement_ = placement;
        color_ = color;
        // A pixel more on each side for the anti-aliased edge.
        bounds_ = placement.mapRect(cell).adjusted(-1, -1, 1, 1);
        markDirty(QSGNode::DirtyMaterial);
    }
    QChar character() const { return character_; }

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(window_->rendererInterface()->getResource(
            window_, QSGRendererInterface::PainterResource));
        if (painter == nullptr || outline_.isEmpty()) return;
        painter->setTransform(QTransform());
        if (state->clipRegion() != nullptr && !state->clipRegion()->isEmpty()) {
            painter->setClipRegion(*state->clipRegion(), Qt::IntersectClip);
        }
        painter->setTransform(placement_ * matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        // As the raster engine draws text too large for its glyph cache: the outline
        // filled with anti-aliasing, so the digits look as a scaled text would.
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(outline_, color_);
    }
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds_; }

private:
    QQuickWindow* window_;
    QChar character_;
    QPainterPath outline_;
    QTransform placement_;
    QColor color_;
    QRectF bounds_;
};

}  // namespace

ClockFace::ClockFace(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void ClockFace::setText(const QString& text) {
    if (text == text_) return;
    const bool sameShape = text.size() == text_.size();
    text_ = text;
    relayout();
    // A new number of characters moves them all; otherwise each node compares its own.
    if (!sameShape) allDirty_ = true;
    update();
    emit textChanged();
}

void ClockFace::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    allDirty_ = true;
    update();
    emit colorChanged();
}

void ClockFace::setFont(const QFont& font) {
    if (font == font_) return;
    font_ = font;
    relayout();
    allDirty_ = true;
    update();
    emit fontChanged();
}

double ClockFace::aspectRatio() const {
    return naturalSize_.height() > 0 ? naturalSize_.width() / naturalSize_.height() : 0;
}

QRectF ClockFace::contentRect() const {
    return placement().mapRect(QRectF(QPointF(0, 0), naturalSize_));
}

void ClockFace::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        allDirty_ = true;
        update();
        emit layoutChanged();
    }
}

void ClockFace::relayout() {
    QFont base = font_;
    base.setPixelSize(kBasePixelSize);
    QTextLayout layout(text_, base);
    // As a text element lays out text drawn through a transform: unhinted advances,
    // which scale with the text.
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    // A time reads left to right in every language: a right-to-left layout must not move
    // the overtime's minus sign behind the digits.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    layout.endLayout();

    QVector<Glyph> glyphs;
    QSizeF natural;
    if (line.isValid() && !text_.isEmpty()) {
        // The size a text element takes: its advance, and its line's height rounded up
        // to whole pixels.
        natural = QSizeF(line.naturalTextWidth(), std::ceil(line.height()));
        QVector<QPainterPath> outlines;
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const auto indexes = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                outlines.append(font.pathForGlyph(indexes[i]).translated(positions[i]));
            }
        }
        if (outlines.size() == text_.size()) {
            // One glyph per character (digits and the colon): each gets its own node.
            for (qsizetype i = 0; i < text_.size(); ++i) {
                const double left = line.cursorToX(static_cast<int>(i));
                const double right = line.cursorToX(static_cast<int>(i + 1));
                const QRectF cell(left, 0, right - left, line.height());
                glyphs.append({text_[i], outlines[i], cell.united(outlines[i].boundingRect())});
            }
        } else {
            // Anything else is drawn whole.
            QPainterPath whole;
            for (const auto& outline : outlines) whole.addPath(outline);
            glyphs.append(
                {QChar(), whole, QRectF(QPointF(0, 0), natural).united(whole.boundingRect())});
            allDirty_ = true;
        }
    }
    glyphs_ = glyphs;
    if (natural != naturalSize_) {
        naturalSize_ = natural;
        allDirty_ = true;
        emit layoutChanged();
    }
}

QTransform ClockFace::placement() const {
    const double w = naturalSize_.width();
    const double h = naturalSize_.height();
    if (w <= 0 || h <= 0) return {};
    const double scale = std::min(width() / w, height() / h);
    // Centred on whole pixels, then scaled about its centre, as an anchored, scaled
    // text element is placed.
    const double x = std::round((width() - w) / 2);
    const double y = std::round((height() - h) / 2);
    QTransform t;
    t.translate(x + w / 2, y + h / 2);
    t.scale(scale, scale);
    t.translate(-w / 2, -h / 2);
    return t;
}

QSGNode* ClockFace::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QTransform t = placement();
    if (old == nullptr || allDirty_ || old->childCount() != glyphs_.size()) {
        // A new subtree in place of the old one. Nodes added below a root that is
        // already on screen would be drawn by the software renderer without the item's
        // own transform, at the window's corner (over the header); a new root takes it
        // from the item, as on the first frame.
        delete old;
        auto* root = new QSGNode;
        for (const Glyph& glyph : glyphs_) {
            auto* node = new CharacterNode(window());
            node->set(glyph.character, glyph.outline, glyph.cell, t, color_);
            root->appendChildNode(node);
        }
        allDirty_ = false;
        return root;
    }
    // Only the characters that changed: the others keep their pixels.
    QSGNode* root = old;
    auto* node = root->firstChild();
    for (const Glyph& glyph : glyphs_) {
        auto* character = static_cast<CharacterNode*>(node);
        if (character->character() != glyph.character) {
            character->set(glyph.character, glyph.outline, glyph.cell, t, color_);
        }
        node = node->nextSibling();
    }
    return root;
}

}  // namespace tockwell
