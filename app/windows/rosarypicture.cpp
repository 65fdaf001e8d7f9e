// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/rosarypicture.h"

#include "session/module1.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace rosary {

namespace {

// The design size of the picture box, in twips.
constexpr int kDesignWidth = 4296;
constexpr int kDesignHeight = 4488;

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
}

} // namespace rosary
