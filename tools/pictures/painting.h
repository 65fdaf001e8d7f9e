// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace pictures {

// Drawing helpers shared by the devotional pictures. Every size is in pixels of the 349-pixel-wide
// pictures; figures are given by the centre line and the top and bottom of the figure.

QColor mix(const QColor &a, const QColor &b, double t);

// A vertical gradient over the whole rectangle.
void fillSky(QPainter &p, const QRectF &area, const QColor &top, const QColor &bottom);
// A soft round glow fading to nothing at radius.
void glow(QPainter &p, QPointF centre, double radius, const QColor &colour);
// Rays from the centre: count wedges between the radii, each spread degrees wide, from the angle
// `from` to `to` (degrees, 0 pointing right, counter-clockwise, as QPainter's arcs count).
void rays(QPainter &p, QPointF centre, int count, double inner, double outer, double spread,
          const QColor &colour, double from = 0, double to = 360);
// A pointed oval of flame-like golden rays around a standing figure.
void mandorla(QPainter &p, const QRectF &oval, int count, const QColor &inner, const QColor &outer);

QPainterPath starPath(QPointF centre, double outer, double inner, int points = 5);
QPainterPath heartPath(QPointF centre, double size);
// The colours of a shaded heart: the gradient from its lit side to its shadow, outline and highlight.
struct HeartShades
{
    QColor light, mid, dark, outline, highlight;
};
// Paints a heart lit from the upper left; answers its outline for what is drawn over it.
QPainterPath shadedHeart(QPainter &p, QPointF centre, double size, const HeartShades &shades);
// A bank of soft clouds along a line.
void clouds(QPainter &p, const QRectF &band, const QColor &light, const QColor &shade, int puffs,
            quint32 seed);
// Flames rising from a base line.
void flames(QPainter &p, QPointF base, double width, double height);
// A royal crown resting on baseCentre.
void crown(QPainter &p, QPointF baseCentre, double width, double height);
// A rose seen from above.
void rose(QPainter &p, QPointF centre, double radius, const QColor &colour);

// A standing robed figure: a veil or hair framing the face, a mantle over the shoulders and a gown.
struct Figure
{
    double centreX = 0;
    double top = 0;    // top of the head
    double height = 0; // to the hem of the gown
    QColor skin{232, 196, 164};
    QColor mantle{40, 80, 160};
    QColor mantleLining{200, 170, 80};
    QColor gown{240, 240, 245};
    QColor trim{222, 184, 72};
    bool veiled = true;      // a veil (Our Lady) or long hair and beard (Our Lord)
    QColor hair{92, 58, 34}; // when not veiled
    bool prayingHands = true;
    double tilt = 0; // the head's lean, in pixels, to the right when positive
};

void drawFigure(QPainter &p, const Figure &f);
// The point at the middle of the figure's breast, where a heart or rays are shown.
QPointF breastOf(const Figure &f);
// Where the hands of a figure meet in prayer.
QPointF handsOf(const Figure &f);
QPointF headCentreOf(const Figure &f);
double headRadiusOf(const Figure &f);

} // namespace pictures
