// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/canvas.h"
#include "picture/contrast.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <optional>
#include <variant>

class QPainter;

namespace rosary {

// A canvas that keeps what is drawn on it, so the picture survives being covered and can be shown
// at any scale. The drawing is kept as the list of what was drawn since the background was last
// set and rendered, antialiased, into an image at the scale it is shown at (re-rendered only when
// the drawing or the scale changes). The pointer lies in a layer of its own over the image: its
// segments are drawn there and erasing takes them out again, so no trace of them is left.
class RetainedImageCanvas : public Canvas
{
public:
    // logicalSize: the picture's size in its own pixels; the background covers all of it.
    explicit RetainedImageCanvas(QSizeF logicalSize = QSizeF(kPictureWidth, kPictureHeight));

    void setBackColor(const QColor &colour) override;
    QColor backColor() const override { return m_backColor; }
    void line(QPointF from, QPointF to, const QColor &colour) override;
    void disc(QPointF centre, double radius, const QColor &colour) override;
    void box(QPointF corner1, QPointF corner2, const QColor &outline,
             const std::optional<QColor> &fill) override;
    void pointerLine(QPointF from, QPointF to, const QColor &colour) override;

    QSizeF logicalSize() const { return m_logicalSize; }
    // How the picture is shown: in the colours drawn, or in those of a high-contrast look. The
    // drawing itself (and backColor) stays as drawn, so erasing the pointer works in every look.
    void setContrast(Contrast contrast);
    Contrast contrast() const { return m_contrast; }
    // The background as it is shown.
    QColor shownBackColor() const;
    // Called after every change, so a widget showing the canvas knows to repaint: with the part of
    // the picture that changed, in picture pixels, or with no area when all of it may have.
    using ChangedHandler = std::function<void(const std::optional<QRectF> &area)>;
    void setChangedHandler(ChangedHandler handler) { m_changed = std::move(handler); }

    // Paints the picture with its top-left corner at the painter's origin, `scale` painter units
    // per picture pixel; the painter's device pixel ratio is taken into account.
    void paint(QPainter &painter, double scale) const;
    // The picture, pointer included, at `scale` pixels per picture pixel.
    QImage image(double scale = 1.0) const;

private:
    struct Line
    {
        QPointF from, to;
        QColor colour;
    };
    struct Disc
    {
        QPointF centre;
        double radius;
        QColor colour;
    };
    struct Box
    {
        QPointF corner1, corner2;
        QColor outline;
        std::optional<QColor> fill;
    };
    using Item = std::variant<Line, Disc, Box>;

    void add(Item item);
    const QImage &drawingAt(double devicePixelsPerPixel) const;
    void changed(const std::optional<QRectF> &area = std::nullopt);
    QColor shown(const QColor &colour) const;

    QSizeF m_logicalSize;
    QColor m_backColor = Qt::black;
    Contrast m_contrast = Contrast::Normal;
    QList<Item> m_items;
    QList<Line> m_pointer;
    mutable QImage m_cache;
    mutable double m_cacheScale = 0;
    ChangedHandler m_changed;
};

} // namespace rosary
