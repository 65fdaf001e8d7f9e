// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/canvasimage.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace rosary {

namespace {

// A picture pixel's coordinate names the whole pixel, so its centre lies half a pixel further on;
// drawing about the centres keeps one-pixel lines crisp at whole scales.
void mapPicturePixels(QPainter &painter, double scale)
{
    painter.scale(scale, scale);
    painter.translate(0.5, 0.5);
}

// A line one picture pixel wide, but never thinner than one device pixel: shrunk below that, the
// thin lines of the chain and the pointer would fade to gray.
QPen onePixelPen(const QColor &colour, double devicePixelsPerPixel)
{
    // Square caps make a line cover its end points, as a pixel line does.
    return QPen(colour, std::max(1.0, 1.0 / devicePixelsPerPixel), Qt::SolidLine, Qt::SquareCap,
                Qt::MiterJoin);
}

QSize pixelSize(QSizeF logical, double scale)
{
    return {static_cast<int>(std::ceil(logical.width() * scale)),
            static_cast<int>(std::ceil(logical.height() * scale))};
}

} // namespace

RetainedImageCanvas::RetainedImageCanvas(QSizeF logicalSize) : m_logicalSize(logicalSize) {}

void RetainedImageCanvas::setBackColor(const QColor &colour)
{
    m_backColor = colour;
    m_items.clear();
    m_pointer.clear();
    m_cache = QImage();
    changed();
}

void RetainedImageCanvas::line(QPointF from, QPointF to, const QColor &colour)
{
    add(Line{from, to, colour});
}

void RetainedImageCanvas::disc(QPointF centre, double radius, const QColor &colour)
{
    add(Disc{centre, radius, colour});
}

void RetainedImageCanvas::box(QPointF corner1, QPointF corner2, const QColor &outline,
                              const std::optional<QColor> &fill)
{
    add(Box{corner1, corner2, outline, fill});
}

void RetainedImageCanvas::pointerLine(QPointF from, QPointF to, const QColor &colour)
{
    if (colour == m_backColor) {
        // Overpainting an antialiased line leaves a faint ghost, and would cut into whatever the
        // pointer crossed (the arrow it starts from): take the segment out of the layer instead.
        const auto sameSegment = [&](const Line &l) {
            return (l.from == from && l.to == to) || (l.from == to && l.to == from);
        };
        if (m_pointer.removeIf(sameSegment) == 0) return;
    } else {
        m_pointer.append(Line{from, to, colour});
    }
    // The pixels the segment runs through, end points included: a step repaints only the pointer's
    // old and new segments, not the whole picture.
    changed(QRectF(QPointF(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                   QPointF(std::max(from.x(), to.x()) + 1, std::max(from.y(), to.y()) + 1)));
}

void RetainedImageCanvas::setContrast(Contrast contrast)
{
    if (contrast == m_contrast) return;
    m_contrast = contrast;
    m_cache = QImage();
    changed();
}

QColor RetainedImageCanvas::shownBackColor() const
{
    return shown(m_backColor);
}

QColor RetainedImageCanvas::shown(const QColor &colour) const
{
    return ContrastColour(colour, m_backColor, m_contrast);
}

void RetainedImageCanvas::add(Item item)
{
    m_items.append(std::move(item));
    m_cache = QImage();
    changed();
}

void RetainedImageCanvas::changed(const std::optional<QRectF> &area)
{
    if (m_changed) m_changed(area);
}

const QImage &RetainedImageCanvas::drawingAt(double devicePixelsPerPixel) const
{
    if (!m_cache.isNull() && m_cacheScale == devicePixelsPerPixel) return m_cache;

    QImage image(pixelSize(m_logicalSize, devicePixelsPerPixel), QImage::Format_ARGB32_Premultiplied);
    image.fill(shownBackColor());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    mapPicturePixels(painter, devicePixelsPerPixel);
    for (const Item &item : m_items) {
        if (const auto *l = std::get_if<Line>(&item)) {
            painter.setPen(onePixelPen(shown(l->colour), devicePixelsPerPixel));
            painter.drawLine(l->from, l->to);
        } else if (const auto *d = std::get_if<Disc>(&item)) {
            const QColor colour = shown(d->colour);
            painter.setPen(onePixelPen(colour, devicePixelsPerPixel));
            painter.setBrush(colour);
            painter.drawEllipse(d->centre, d->radius, d->radius);
        } else if (const auto *b = std::get_if<Box>(&item)) {
            painter.setPen(onePixelPen(shown(b->outline), devicePixelsPerPixel));
            painter.setBrush(b->fill ? QBrush(shown(*b->fill)) : QBrush(Qt::NoBrush));
            painter.drawRect(QRectF(b->corner1, b->corner2).normalized());
        }
    }
    painter.end();
    m_cache = image;
    m_cacheScale = devicePixelsPerPixel;
    return m_cache;
}

void RetainedImageCanvas::paint(QPainter &painter, double scale) const
{
    // Render at the device's own resolution, so the picture stays crisp on dense screens.
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage drawing = drawingAt(scale * ratio);
    drawing.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), drawing);

    if (m_pointer.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    mapPicturePixels(painter, scale);
    for (const Line &segment : m_pointer) {
        painter.setPen(onePixelPen(shown(segment.colour), scale * ratio));
        painter.drawLine(segment.from, segment.to);
    }
    painter.restore();
}

QImage RetainedImageCanvas::image(double scale) const
{
    QImage image(pixelSize(m_logicalSize, scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(shownBackColor());
    QPainter painter(&image);
    paint(painter, scale);
    return image;
}

} // namespace rosary
