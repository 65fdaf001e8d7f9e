// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/rosarypicture.h"

#include "session/module1.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace rosary {

namespace {

// The design size of the picture box, in twips.
constexpr int kDesignWidth = 4296;
constexpr int kDesignHeight = 4488;
// The ring clears a bead (radius 3) and stays inside the beads on either side (10 apart).
constexpr double kRingRadius = 6.5;
// At least this many device pixels wide, so it shows at the smallest size too.
constexpr double kRingLeastWidth = 2.0;

} // namespace

RosaryPicture::RosaryPicture(QWidget *parent) : QWidget(parent)
{
    // Every paint covers the whole box: the background first, then the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas.setChangedHandler([this](const std::optional<QRectF> &area) {
        if (!area) {
            update();
            return;
        }
        // Antialiasing and a pen of one device pixel at small scales reach a little past the
        // segment's own pixels.
        const double s = scale();
        m_dirty |= QRectF(area->topLeft() * s, area->size() * s).toAlignedRect().adjusted(-2, -2, 2, 2);
        update(m_dirty);
    });
}

double RosaryPicture::scale() const
{
    const QSizeF picture = m_canvas.logicalSize();
    return std::min(width() / picture.width(), height() / picture.height());
}

QSize RosaryPicture::sizeHint() const
{
    return {Module1::TwipsToPixels(kDesignWidth, logicalDpiX()),
            Module1::TwipsToPixels(kDesignHeight, logicalDpiY())};
}

void RosaryPicture::paintEvent(QPaintEvent *)
{
    m_dirty = QRect();
    QPainter painter(this);
    painter.fillRect(rect(), m_canvas.shownBackColor());
    m_canvas.paint(painter, scale());
    if (!m_ring) return;
    // Orange with a dark rim stands out from every colour of the drawing on its black or gray
    // ground; a light high-contrast look rings in black with a white rim instead.
    const bool light = m_canvas.contrast() == Contrast::Light;
    const double s = scale();
    const double width = std::max(kRingLeastWidth, 1.5 * s);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QPointF centre = *m_ring * s;
    const double radius = kRingRadius * s;
    painter.setPen(QPen(light ? QColor(Qt::white) : QColor(Qt::black), width + 2));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(light ? QColor(Qt::black) : QColor(255, 140, 0), width));
    painter.drawEllipse(centre, radius, radius);
}

QRect RosaryPicture::ringArea() const
{
    if (!m_ring) return {};
    const double s = scale();
    const double reach = kRingRadius * s + std::max(kRingLeastWidth, 1.5 * s) / 2 + 2;
    return QRectF(*m_ring * s - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach))
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

void RosaryPicture::setRing(std::optional<QPointF> centre)
{
    if (centre == m_ring) return;
    update(ringArea());
    m_ring = centre;
    update(ringArea());
}

} // namespace rosary
