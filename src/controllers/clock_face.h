// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QQuickItem>
#include <QString>
#include <QTransform>
#include <QVector>

namespace tockwell {

// A clock's text ("12:34"), scaled uniformly to the largest size that fits the item and
// centred (`TockwellClockFace` in the Tockwell module). The text is laid out once at a
// base size of 400 pixels and drawn through a scale, as a text element scaled to fit
// would draw it, so the digits look the same at every size. Each character is a node
// of its own: when a tick changes the last digit, only that digit's box is repainted,
// so the cost of a tick does not grow with the clock's size (a full-screen clock on a
// large display is otherwise filled glyph by glyph over its whole area every second).
class ClockFace : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TockwellClockFace)

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The family and style; the size is always the base size.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // The text's width over its height at the base size: boxes that take the width the
    // text needs read it.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY layoutChanged)
    // The box the text is drawn in, in the item's coordinates.
    Q_PROPERTY(QRectF contentRect READ contentRect NOTIFY layoutChanged)

public:
    static constexpr int kBasePixelSize = 400;

    explicit ClockFace(QQuickItem* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    double aspectRatio() const;
    QRectF contentRect() const;

signals:
    void textChanged();
    void colorChanged();
    void fontChanged();
    void layoutChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // One character of the laid-out text: its outline at the base size, placed where
    // the layout puts it, and the box it may draw in (its advance by the line's height,
    // and its outline where it reaches beyond), which is the same for every digit.
    struct Glyph {
        QChar character;
        QPainterPath outline;
        QRectF cell;
    };

    void relayout();
    // From the base layout to the item: the scale that fits and the offset that centres.
    QTransform placement() const;

    QString text_;
    QColor color_ = Qt::white;
    QFont font_;
    QVector<Glyph> glyphs_;
    QSizeF naturalSize_;
    // What the next updatePaintNode must redo: every node (size, colour, font, a new
    // number of characters) or only those whose character changed.
    bool allDirty_ = true;
};

}  // namespace tockwell
