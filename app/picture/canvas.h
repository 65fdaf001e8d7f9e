// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointF>
#include <optional>

namespace rosary {

// The picture box `Pic` is 4296 x 4488 twips. At 12 twips per pixel, the coarsest density at which
// it shows the whole drawing (columns 25-349, rows 5-360), that is 358 x 374 pixels; the picture is
// scaled so that this area fills the box at any density.
constexpr double kPictureWidth = 4296.0 / 12.0;
constexpr double kPictureHeight = 4488.0 / 12.0;

// The drawing surface of the rosary picture, in the picture's pixels: column x growing to the right,
// row y growing downward. A pixel coordinate names the pixel, so (0, 0) is the whole top-left pixel.
class Canvas
{
public:
    virtual ~Canvas() = default;

    // Sets the background colour, which clears the whole picture, pointer included.
    virtual void setBackColor(const QColor &colour) = 0;
    // The background colour as the surface keeps it.
    virtual QColor backColor() const = 0;

    // A straight line one pixel wide.
    virtual void line(QPointF from, QPointF to, const QColor &colour) = 0;
    // A circle of `radius` around `centre`, outlined and filled in `colour`.
    virtual void disc(QPointF centre, double radius, const QColor &colour) = 0;
    // A box between two opposite corners, outlined in `outline`; without a fill its inside is left
    // as it was.
    virtual void box(QPointF corner1, QPointF corner2, const QColor &outline,
                     const std::optional<QColor> &fill) = 0;

    // One segment of the pointer. The pointer is erased by drawing its segments again in the
    // background colour; a surface that keeps the pointer apart from the picture removes those
    // segments instead, so that nothing of them is left behind.
    virtual void pointerLine(QPointF from, QPointF to, const QColor &colour) = 0;
};

} // namespace rosary
