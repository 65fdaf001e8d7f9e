// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/canvasimage.h"

#include <QPointF>
#include <QRect>
#include <QWidget>
#include <optional>

namespace rosary {

// The picture box `Pic`: shows the rosary drawn on its canvas, scaled to fill the box (the whole
// drawing stays visible at every pixel density) and crisp, since the drawing is rendered at the
// screen's own resolution. The drawing is retained, so covering the window loses nothing.
class RosaryPicture : public QWidget
{
    Q_OBJECT
public:
    explicit RosaryPicture(QWidget *parent = nullptr);

    // What DrawRosary, DrawPointer and ErasePointer draw on.
    RetainedImageCanvas &canvas() { return m_canvas; }
    const RetainedImageCanvas &canvas() const { return m_canvas; }
    // Widget pixels per picture pixel at the current size.
    double scale() const;

    QSize sizeHint() const override;

    // A ring round the bead at `centre` (picture pixels), so the current bead is found at a glance;
    // nothing for no ring. It lies over the drawing and leaves the drawing itself as it is.
    void setRing(std::optional<QPointF> centre);
    std::optional<QPointF> ring() const { return m_ring; }
    // The part of the box the ring covers, in widget pixels; empty without a ring.
    QRect ringArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RetainedImageCanvas m_canvas;
    std::optional<QPointF> m_ring;
    // What changed since the last paint, as one rectangle: a clip of one rectangle paints faster
    // than one of many thin ones.
    QRect m_dirty;
};

} // namespace rosary
