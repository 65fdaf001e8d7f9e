// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paints the eight devotional pictures of the picture window and writes them as JPEG files
// (picture0.jpg to picture7.jpg) into the folder given on the command line.

#include "painting.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <numbers>

using namespace pictures;

namespace {

constexpr int Width = 349;

// A soft darkening towards the corners, as on an old holy card.
void vignette(QPainter &p, const QRectF &area)
{
    QRadialGradient shade(area.center(), std::hypot(area.width(), area.height()) * 0.62);
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(area, shade);
}

// A thin gold frame inside the edge.
void frame(QPainter &p, const QRectF &area)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 156, 60), 3));
    p.drawRect(area.adjusted(4, 4, -4, -4));
    p.setPen(QPen(QColor(250, 232, 170), 1));
    p.drawRect(area.adjusted(8, 8, -8, -8));
}

// Our Lady of Mount Carmel: Carmelite brown and cream, offering the brown scapular above the
// mountain, the star of Carmel over her.
void mountCarmel(QPainter &p, const QRectF &area)
{
    fillSky(p, area, QColor(38, 52, 96), QColor(232, 186, 120));
    glow(p, QPointF(area.center().x(), area.height() * 0.25), 150, QColor(255, 236, 190, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 225));
    p.drawPath(starPath(QPointF(area.center().x(), 28), 11, 4.5, 8));
    glow(p, QPointF(area.center().x(), 28), 26, QColor(255, 255, 230, 200));

    // Mount Carmel: two ridges, the far one paler.
    QPainterPath far;
    far.moveTo(0, area.height() * 0.78);
    far.cubicTo(90, area.height() * 0.66, 170, area.height() * 0.7, 240, area.height() * 0.64);
    far.cubicTo(290, area.height() * 0.6, 330, area.height() * 0.68, Width, area.height() * 0.66);
    far.lineTo(Width, area.height());
    far.lineTo(0, area.height());
    p.setBrush(QColor(120, 104, 110));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, area.height() * 0.86);
    near.cubicTo(120, area.height() * 0.8, 200, area.height() * 0.9, Width, area.height() * 0.82);
    near.lineTo(Width, area.height());
    near.lineTo(0, area.height());
    p.setBrush(QColor(70, 58, 50));
    p.drawPath(near);

    Figure mary;
    mary.centreX = area.center().x();
    mary.top = 62;
    mary.height = area.height() * 0.8;
    mary.mantle = QColor(238, 230, 206);
    mary.mantleLining = QColor(140, 96, 54);
    mary.gown = QColor(122, 78, 42);
    mary.trim = QColor(200, 160, 70);
    mary.prayingHands = false;
    glow(p, headCentreOf(mary), headRadiusOf(mary) * 2.6, QColor(255, 232, 150, 230));
    p.setPen(QPen(QColor(230, 190, 80), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(headCentreOf(mary), headRadiusOf(mary) * 1.7, headRadiusOf(mary) * 1.7);
    drawFigure(p, mary);

    // The scapular hanging from her right hand: two brown panels on cords.
    const QPointF hand(mary.centreX - mary.height * 0.215, mary.top + mary.height * 0.475);
    p.setPen(QPen(QColor(90, 56, 30), 1.2));
    p.drawLine(hand, hand + QPointF(-8, 26));
    p.drawLine(hand, hand + QPointF(8, 26));
    for (double dx : {-8.0, 8.0}) {
        const QRectF panel(hand.x() + dx - 9, hand.y() + 26, 18, 22);
        p.setPen(QPen(QColor(60, 36, 18), 1));
        p.setBrush(QColor(118, 72, 36));
        p.drawRect(panel);
        p.setPen(QPen(QColor(236, 210, 150), 1));
        p.drawLine(QPointF(panel.center().x(), panel.top() + 5),
                   QPointF(panel.center().x(), panel.bottom() - 5));
        p.drawLine(QPointF(panel.left() + 5, panel.top() + 9), QPointF(panel.right() - 5, panel.top() + 9));
    }
}

// Our Lady of Fatima: in white edged with gold, above the holm oak, the three children kneeling
// and the sun dancing in the sky.
void fatima(QPainter &p, const QRectF &area)
{
    fillSky(p, area, QColor(86, 140, 206), QColor(236, 226, 190));
    const QPointF sun(62, 58);
    rays(p, sun, 24, 16, 60, 8, QColor(255, 236, 150, 200));
    glow(p, sun, 40, QColor(255, 250, 210, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 200));
    p.drawEllipse(sun, 17, 17);

    // Hills and the Cova da Iria.
    QPainterPath ground;
    ground.moveTo(0, area.height() * 0.84);
    ground.cubicTo(120, area.height() * 0.8, 230, area.height() * 0.86, Width, area.height() * 0.82);
    ground.lineTo(Width, area.height());
    ground.lineTo(0, area.height());
    p.setBrush(QColor(120, 136, 76));
    p.drawPath(ground);

    // The holm oak, a rounded dark green crown on a short trunk.
    const QPointF tree(area.center().x() + 20, area.height() * 0.8);
    p.setBrush(QColor(96, 70, 44));
    p.drawRect(QRectF(tree.x() - 5, tree.y() - 22, 10, 30));
    for (const auto &[dx, dy, r] : {std::tuple{-26.0, -34.0, 20.0},
                                    {0.0, -44.0, 24.0},
                                    {26.0, -34.0, 20.0},
                                    {-12.0, -26.0, 18.0},
                                    {14.0, -24.0, 18.0}}) {
        QRadialGradient leaf(tree + QPointF(dx - 6, dy - 8), r * 1.4);
        leaf.setColorAt(0, QColor(96, 140, 72));
        leaf.setColorAt(1, QColor(40, 76, 40));
        p.setBrush(leaf);
        p.drawEllipse(tree + QPointF(dx, dy), r, r * 0.8);
    }

    Figure mary;
    mary.centreX = tree.x();
    mary.top = 64;
    mary.height = area.height() * 0.56;
    mary.mantle = QColor(250, 250, 252);
    mary.mantleLining = QColor(232, 200, 110);
    mary.gown = QColor(244, 244, 246);
    mary.trim = QColor(214, 172, 60);
    glow(p, QPointF(mary.centreX, mary.top + mary.height * 0.45), mary.height * 0.7,
         QColor(255, 250, 220, 210));
    clouds(p, QRectF(mary.centreX - 60, mary.top + mary.height * 0.92, 120, 26), QColor(255, 255, 255),
           QColor(206, 214, 230), 5, 7);
    drawFigure(p, mary);
    // The rosary hanging from her hands, with its crucifix.
    const QPointF hands = handsOf(mary);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    for (int i = 0; i < 14; ++i) {
        const double t = i / 13.0;
        p.drawEllipse(hands + QPointF(std::sin(t * std::numbers::pi) * 9, 6 + t * 60), 1.6, 1.6);
    }
    p.setPen(QPen(QColor(214, 172, 60), 1.6));
    const QPointF cross = hands + QPointF(0, 72);
    p.drawLine(cross, cross + QPointF(0, 12));
    p.drawLine(cross + QPointF(-4, 4), cross + QPointF(4, 4));
    // A small gold star at the hem of her tunic.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 182, 60));
    p.drawPath(starPath(QPointF(mary.centreX, mary.top + mary.height * 0.88), 4, 1.8));

    // The three shepherd children kneeling in the foreground, in silhouette.
    p.setBrush(QColor(54, 46, 40));
    const double groundY = area.height() * 0.93;
    for (const auto &[cx, scale] : {std::pair{44.0, 1.0}, {72.0, 0.85}, {96.0, 0.75}}) {
        QPainterPath child;
        const double s = 26 * scale;
        child.addEllipse(QPointF(cx + s * 0.1, groundY - s * 1.55), s * 0.22, s * 0.25);
        QPainterPath body;
        body.moveTo(cx - s * 0.25, groundY - s * 1.3);
        body.quadTo(cx + s * 0.35, groundY - s * 1.35, cx + s * 0.3, groundY - s * 0.6);
        body.lineTo(cx + s * 0.55, groundY);
        body.lineTo(cx - s * 0.55, groundY);
        body.quadTo(cx - s * 0.45, groundY - s * 0.8, cx - s * 0.25, groundY - s * 1.3);
        child.addPath(body);
        p.drawPath(child.simplified());
    }
}

// The Queen of Heaven: crowned, robed in blue, in a circle of twelve stars above the clouds.
void queenOfHeaven(QPainter &p, const QRectF &area)
{
    fillSky(p, area, QColor(28, 36, 100), QColor(130, 150, 214));
    const QPointF centre(area.center().x(), area.height() * 0.38);
    rays(p, centre, 48, 40, 220, 4, QColor(255, 230, 150, 120));
    glow(p, centre, 170, QColor(255, 240, 200, 170));

    Figure mary;
    mary.centreX = area.center().x();
    mary.top = 80;
    mary.height = area.height() * 0.74;
    mary.mantle = QColor(34, 82, 176);
    mary.mantleLining = QColor(236, 200, 96);
    mary.gown = QColor(246, 232, 234);
    mary.trim = QColor(236, 200, 96);
    const QPointF head = headCentreOf(mary);
    const double r = headRadiusOf(mary);
    // Twelve stars about her head.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 244, 180));
    for (int i = 0; i < 12; ++i) {
        const double angle = 2 * std::numbers::pi * i / 12;
        p.drawPath(starPath(head + QPointF(std::cos(angle) * r * 3.1, std::sin(angle) * r * 3.1 - r * 0.4),
                            5.5, 2.2));
    }
    glow(p, head, r * 2.2, QColor(255, 236, 160, 220));
    clouds(p, QRectF(area.left() - 10, area.height() * 0.84, area.width() + 20, 60), QColor(250, 250, 255),
           QColor(160, 170, 214), 7, 11);
    drawFigure(p, mary);
    // Ermine-white border on the mantle's hem, then the crown on the veil.
    crown(p, head + QPointF(0, -r * 0.95), r * 2.1, r * 1.6);
    // A sceptre of lilies in the crook of her arm.
    p.setPen(QPen(QColor(214, 172, 60), 2));
    const QPointF hands = handsOf(mary);
    p.drawLine(hands + QPointF(6, 18), hands + QPointF(34, -60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 250));
    for (int i = 0; i < 3; ++i)
        p.drawPath(starPath(hands + QPointF(34 - i * 4, -60 + i * 10), 5, 2, 6));
}

// The Sacred Heart: the heart aflame, ringed by the crown of thorns, the cross rising from the
// flames, the wound and the drops of blood, in a glory of rays.
void sacredHeart(QPainter &p, const QRectF &area)
{
    fillSky(p, area, QColor(96, 10, 18), QColor(40, 4, 8));
    const QPointF centre(area.center().x(), area.height() * 0.56);
    rays(p, centre, 36, 70, 240, 6, QColor(255, 210, 110, 170));
    glow(p, centre, 150, QColor(255, 200, 120, 150));

    flames(p, centre + QPointF(0, -60), 70, 70);
    // The cross standing in the flames.
    p.setPen(QPen(QColor(120, 70, 20), 1));
    QLinearGradient wood(centre + QPointF(-6, 0), centre + QPointF(6, 0));
    wood.setColorAt(0, QColor(160, 100, 40));
    wood.setColorAt(0.5, QColor(230, 180, 90));
    wood.setColorAt(1, QColor(150, 90, 30));
    p.setBrush(wood);
    p.drawRect(QRectF(centre.x() - 4, centre.y() - 150, 8, 70));
    p.drawRect(QRectF(centre.x() - 20, centre.y() - 134, 40, 8));

    const QPainterPath heart = shadedHeart(p, centre, 150,
                                           {QColor(250, 90, 90), QColor(196, 20, 34), QColor(110, 4, 14),
                                            QColor(80, 0, 8), QColor(255, 220, 220, 150)});

    // The crown of thorns: two twisted strands with thorns.
    p.setBrush(Qt::NoBrush);
    for (int strand = 0; strand < 2; ++strand) {
        QPainterPath band;
        for (int i = 0; i <= 120; ++i) {
            const double t = 2 * std::numbers::pi * i / 120;
            const QPointF at =
                centre + QPointF(std::cos(t) * 80, std::sin(t) * 18 + std::sin(t * 9 + strand * 3) * 3);
            if (i == 0)
                band.moveTo(at);
            else
                band.lineTo(at);
        }
        p.setPen(QPen(strand == 0 ? QColor(70, 96, 36) : QColor(110, 130, 56), 4));
        p.drawPath(band);
    }
    p.setPen(QPen(QColor(60, 80, 30), 1.6));
    for (int i = 0; i < 24; ++i) {
        const double t = 2 * std::numbers::pi * i / 24;
        const QPointF at = centre + QPointF(std::cos(t) * 80, std::sin(t) * 18);
        p.drawLine(at, at + QPointF(std::cos(t + 0.8) * 8, std::sin(t + 0.8) * 8 - 4));
    }
    // The wound of the lance and the drops of blood.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 0, 6));
    p.drawEllipse(centre + QPointF(20, 32), 4, 12);
    p.setBrush(QColor(170, 0, 12));
    for (int i = 0; i < 3; ++i)
        p.drawPath(heartPath(centre + QPointF(20 + (i - 1) * 7, 58 + i * 9), 6));
}

// The Divine Mercy: Our Lord in white, blessing, the pale and the red rays streaming from his heart.
void divineMercy(QPainter &p, const QRectF &area)
{
    fillSky(p, area, QColor(14, 18, 34), QColor(40, 46, 70));
    Figure jesus;
    jesus.centreX = area.center().x();
    jesus.top = 46;
    jesus.height = area.height() * 0.86;
    jesus.veiled = false;
    jesus.mantle = QColor(246, 244, 238);
    jesus.mantleLining = QColor(226, 222, 210);
    jesus.gown = QColor(238, 236, 230);
    jesus.trim = QColor(210, 204, 190);
    jesus.prayingHands = false;
    const QPointF heart = breastOf(jesus) + QPointF(-4, 10);

    // The rays go out behind the figure's lower half, pale to his right, red to his left.
    const QPointF origin = heart;
    rays(p, origin, 9, 6, 300, 9, QColor(214, 234, 255, 200), 228, 262);
    rays(p, origin, 9, 6, 300, 9, QColor(230, 40, 50, 200), 278, 312);
    glow(p, headCentreOf(jesus), 70, QColor(255, 240, 200, 120));
    drawFigure(p, jesus);
    // The same rays again, lightly over the robe, so they seem to stream out of it.
    rays(p, origin, 5, 4, 160, 12, QColor(210, 232, 255, 110), 230, 260);
    rays(p, origin, 5, 4, 160, 12, QColor(235, 50, 60, 110), 280, 310);
    glow(p, heart, 14, QColor(255, 255, 255, 230));

    // The right hand raised in blessing.
    const double h = jesus.height;
    const QPointF shoulder(jesus.centreX + h * 0.11, jesus.top + h * 0.2);
    const QPointF hand(jesus.centreX + h * 0.2, jesus.top + h * 0.12);
    p.setPen(QPen(QColor(200, 196, 184), 0.8));
    p.setBrush(QColor(246, 244, 238));
    QPainterPath sleeve;
    sleeve.moveTo(shoulder + QPointF(-6, 0));
    sleeve.quadTo(shoulder + QPointF(18, 6), hand + QPointF(-8, 12));
    sleeve.lineTo(hand + QPointF(8, 12));
    sleeve.quadTo(shoulder + QPointF(26, -4), shoulder + QPointF(10, -14));
    sleeve.closeSubpath();
    p.drawPath(sleeve);
    p.setPen(QPen(jesus.skin.darker(140), 0.8));
    p.setBrush(jesus.skin);
    p.drawEllipse(hand, 6, 9);
    p.drawRoundedRect(QRectF(hand.x() - 4, hand.y() - 18, 3, 11), 1.5, 1.5);
    p.drawRoundedRect(QRectF(hand.x() + 0, hand.y() - 19, 3, 12), 1.5, 1.5);
    // A faint halo.
    p.setPen(QPen(QColor(255, 236, 170, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(headCentreOf(jesus), headRadiusOf(jesus) * 1.8, headRadiusOf(jesus) * 1.8);
}

// The Immaculate Heart: the heart pierced by a sword, wreathed in white roses, aflame, in blue.
void immaculateHeart(QPainter &p, const QRectF &area)
{
    fillSky(p, area, QColor(96, 150, 220), QColor(24, 52, 120));
    const QPointF centre(area.center().x(), area.height() * 0.56);
    rays(p, centre, 40, 80, 230, 5, QColor(255, 248, 210, 150));
    glow(p, centre, 160, QColor(255, 255, 240, 120));
    flames(p, centre + QPointF(0, -62), 66, 66);

    const QPainterPath heart = shadedHeart(p, centre, 146,
                                           {QColor(255, 110, 120), QColor(206, 28, 50), QColor(120, 6, 24),
                                            QColor(90, 0, 14), QColor(255, 230, 230, 150)});

    // The sword of sorrow, from upper left through the heart.
    p.save();
    p.translate(centre);
    p.rotate(-40);
    QLinearGradient steel(QPointF(0, -5), QPointF(0, 5));
    steel.setColorAt(0, QColor(250, 250, 255));
    steel.setColorAt(0.5, QColor(170, 176, 190));
    steel.setColorAt(1, QColor(110, 116, 130));
    p.setPen(QPen(QColor(80, 84, 96), 0.8));
    p.setBrush(steel);
    QPainterPath blade;
    blade.moveTo(-120, -4);
    blade.lineTo(60, -4);
    blade.lineTo(76, 0);
    blade.lineTo(60, 4);
    blade.lineTo(-120, 4);
    blade.closeSubpath();
    p.drawPath(blade);
    p.setBrush(QColor(214, 172, 60));
    p.drawRoundedRect(QRectF(-126, -18, 7, 36), 2, 2);
    p.drawRoundedRect(QRectF(-154, -3.5, 28, 7), 3, 3);
    p.drawEllipse(QPointF(-158, 0), 6, 6);
    p.restore();

    // A wreath of white roses with leaves about the heart.
    for (int i = 0; i < 11; ++i) {
        const double t = std::numbers::pi * (0.15 + 0.7 * i / 10.0);
        const QPointF at = centre + QPointF(std::cos(t) * 86, std::sin(t) * 82 - 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(52, 110, 56));
        p.drawEllipse(at + QPointF(std::cos(t + 1.6) * 9, std::sin(t + 1.6) * 9), 7, 3.5);
        rose(p, at, 9, QColor(250, 246, 236));
    }
}

// Our Lady of Guadalupe: the mantle of blue-green strewn with stars over the rose gown, hands
// joined, in a mandorla of golden rays, standing on the crescent moon borne by an angel.
void guadalupe(QPainter &p, const QRectF &area)
{
    fillSky(p, area, QColor(236, 214, 168), QColor(196, 150, 100));
    const QRectF oval(area.center().x() - 96, 26, 192, area.height() - 80);
    mandorla(p, oval, 64, QColor(255, 244, 200), QColor(232, 160, 40));

    Figure mary;
    mary.centreX = area.center().x();
    mary.top = 54;
    mary.height = area.height() * 0.7;
    mary.mantle = QColor(30, 122, 120);
    mary.mantleLining = QColor(214, 172, 60);
    mary.gown = QColor(222, 120, 120);
    mary.trim = QColor(226, 188, 80);
    mary.skin = QColor(196, 150, 112);
    mary.tilt = 4;
    drawFigure(p, mary);
    // Gold flowers on the gown and stars on the mantle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 90));
    const double h = mary.height;
    for (const auto &[dx, dy] :
         {std::pair{-0.05, 0.5}, {0.04, 0.6}, {-0.03, 0.72}, {0.06, 0.82}, {-0.08, 0.9}, {0.02, 0.94}})
        p.drawPath(starPath(QPointF(mary.centreX + h * dx, mary.top + h * dy), 3.2, 1.6, 6));
    p.setBrush(QColor(255, 232, 140));
    for (const auto &[dx, dy] : {std::pair{-0.18, 0.45},
                                 {-0.21, 0.62},
                                 {-0.2, 0.8},
                                 {-0.16, 0.35},
                                 {0.18, 0.45},
                                 {0.21, 0.62},
                                 {0.2, 0.8},
                                 {0.16, 0.35},
                                 {-0.1, 0.16},
                                 {0.1, 0.16}})
        p.drawPath(starPath(QPointF(mary.centreX + h * dx, mary.top + h * dy), 3.6, 1.5));
    // The black sash of expectant motherhood.
    p.setPen(QPen(QColor(30, 24, 24), 2.5));
    p.drawLine(QPointF(mary.centreX - h * 0.05, mary.top + h * 0.44),
               QPointF(mary.centreX + h * 0.05, mary.top + h * 0.44));

    // The crescent moon under her feet and the angel bearing it.
    const QPointF moon(mary.centreX, mary.top + h + 4);
    QPainterPath crescent;
    crescent.addEllipse(moon, 46, 16);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(0, -8), 40, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 34, 38));
    p.drawPath(crescent.subtracted(bite));
    const QPointF angel(mary.centreX, moon.y() + 20);
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(angel + QPointF(side * 8, -4));
        wing.cubicTo(angel + QPointF(side * 30, -22), angel + QPointF(side * 56, -10),
                     angel + QPointF(side * 62, 2));
        wing.cubicTo(angel + QPointF(side * 40, 0), angel + QPointF(side * 24, 8),
                     angel + QPointF(side * 8, 6));
        wing.closeSubpath();
        QLinearGradient feathers(angel, angel + QPointF(side * 62, 0));
        feathers.setColorAt(0, QColor(30, 110, 70));
        feathers.setColorAt(0.5, QColor(245, 245, 240));
        feathers.setColorAt(1, QColor(196, 40, 40));
        p.setBrush(feathers);
        p.drawPath(wing);
    }
    p.setBrush(QColor(196, 150, 112));
    p.drawEllipse(angel + QPointF(0, 2), 8, 9);
    p.setBrush(QColor(60, 40, 30));
    p.drawChord(QRectF(angel.x() - 8.5, angel.y() - 8, 17, 14), 0, 180 * 16);

    // Roses of Tepeyac scattered at the foot of the picture.
    for (const auto &[x, y] : {std::pair{40.0, -26.0}, {70.0, -16.0}, {282.0, -18.0}, {310.0, -28.0}})
        rose(p, QPointF(x, area.height() + y), 10, QColor(206, 36, 56));
}

// St Michael the Archangel: winged and armed, the sword raised, the scales in his hand, the
// dragon thrown down under his feet, against a burning sky.
void saintMichael(QPainter &p, const QRectF &area)
{
    fillSky(p, area, QColor(250, 214, 120), QColor(170, 40, 20));
    glow(p, QPointF(area.center().x(), area.height() * 0.3), 170, QColor(255, 246, 210, 220));
    const double cx = area.center().x();
    const double top = 58;
    const double h = area.height() * 0.66;

    // The dragon: a dark coiled body with spines and a wing, in the fires below.
    flames(p, QPointF(60, area.height()), 120, 70);
    flames(p, QPointF(300, area.height()), 110, 60);
    QPainterPath dragon;
    dragon.moveTo(20, area.height() - 20);
    dragon.cubicTo(80, area.height() - 80, 150, area.height() - 30, 200, area.height() - 60);
    dragon.cubicTo(240, area.height() - 86, 290, area.height() - 70, 330, area.height() - 90);
    dragon.lineTo(336, area.height() - 74);
    dragon.cubicTo(290, area.height() - 50, 246, area.height() - 62, 206, area.height() - 40);
    dragon.cubicTo(150, area.height() - 10, 90, area.height() - 60, 30, area.height() - 6);
    dragon.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 18, 16));
    p.drawPath(dragon);
    for (int i = 0; i < 9; ++i) {
        const double x = 60 + i * 30;
        const double y = area.height() - 58 - 14 * std::sin(i * 0.7);
        QPainterPath spine;
        spine.moveTo(x - 5, y + 6);
        spine.lineTo(x + 2, y - 8);
        spine.lineTo(x + 6, y + 6);
        p.drawPath(spine);
    }
    // The dragon's head, with its eye.
    p.drawEllipse(QPointF(330, area.height() - 86), 14, 9);
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(QPointF(334, area.height() - 89), 2, 2);

    // The wings, feather by feather, behind the figure.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 7; ++i) {
            const double spreadAngle = 18 + i * 10; // from the level outward feather to the upright one
            const double angle = side > 0 ? spreadAngle : 180 - spreadAngle;
            const double length = 96 + i * 6;
            const QPointF root(cx + side * 18, top + h * 0.22);
            const double rad = angle * std::numbers::pi / 180;
            const QPointF tip = root + QPointF(std::cos(rad) * length, -std::sin(rad) * length);
            QPainterPath feather;
            const QPointF normal(-std::sin(rad) * 15, -std::cos(rad) * 15);
            feather.moveTo(root);
            feather.quadTo((root + tip) / 2 + normal, tip);
            feather.quadTo((root + tip) / 2 - normal, root);
            QLinearGradient shade(root, tip);
            shade.setColorAt(0, QColor(250, 246, 236));
            shade.setColorAt(1, QColor(210, 190, 160));
            p.setPen(QPen(QColor(150, 120, 90), 0.8));
            p.setBrush(shade);
            p.drawPath(feather);
        }
    }

    Figure michael;
    michael.centreX = cx;
    michael.top = top;
    michael.height = h;
    michael.veiled = false;
    michael.hair = QColor(196, 140, 60);
    michael.mantle = QColor(176, 28, 36);
    michael.mantleLining = QColor(230, 190, 90);
    michael.gown = QColor(176, 184, 200);
    michael.trim = QColor(230, 190, 90);
    michael.prayingHands = false;
    drawFigure(p, michael);
    // A breastplate over the tunic.
    QLinearGradient steel(QPointF(cx - 20, 0), QPointF(cx + 20, 0));
    steel.setColorAt(0, QColor(120, 126, 140));
    steel.setColorAt(0.5, QColor(236, 238, 244));
    steel.setColorAt(1, QColor(120, 126, 140));
    p.setPen(QPen(QColor(90, 80, 60), 0.8));
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(cx - h * 0.055, top + h * 0.17, h * 0.11, h * 0.2), 6, 6);
    p.setPen(QPen(QColor(214, 172, 60), 1.5));
    p.drawLine(QPointF(cx - h * 0.055, top + h * 0.37), QPointF(cx + h * 0.055, top + h * 0.37));
    // A halo.
    p.setPen(QPen(QColor(255, 236, 150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(headCentreOf(michael), headRadiusOf(michael) * 1.8, headRadiusOf(michael) * 1.8);

    // The sword raised high in his right hand.
    const QPointF swordHand(cx - h * 0.215, top + h * 0.475);
    p.save();
    p.translate(swordHand);
    p.rotate(-28);
    QLinearGradient blade(QPointF(-4, 0), QPointF(4, 0));
    blade.setColorAt(0, QColor(180, 186, 200));
    blade.setColorAt(0.5, QColor(255, 255, 255));
    blade.setColorAt(1, QColor(150, 156, 170));
    p.setPen(QPen(QColor(90, 96, 110), 0.8));
    p.setBrush(blade);
    QPainterPath swordBlade;
    swordBlade.moveTo(-4, -14);
    swordBlade.lineTo(-4, -150);
    swordBlade.lineTo(0, -162);
    swordBlade.lineTo(4, -150);
    swordBlade.lineTo(4, -14);
    swordBlade.closeSubpath();
    p.drawPath(swordBlade);
    p.setBrush(QColor(214, 172, 60));
    p.drawRoundedRect(QRectF(-16, -16, 32, 5), 2, 2);
    p.drawRoundedRect(QRectF(-2.5, -11, 5, 16), 2, 2);
    p.drawEllipse(QPointF(0, 8), 4, 4);
    p.restore();
    glow(p, swordHand + QPointF(-60, -130), 24, QColor(255, 255, 255, 200));

    // The scales hanging from his left hand.
    const QPointF scaleHand(cx + h * 0.215, top + h * 0.475);
    p.setPen(QPen(QColor(170, 126, 30), 2));
    const QPointF beamMid = scaleHand + QPointF(0, 12);
    p.drawLine(scaleHand, beamMid);
    p.drawLine(beamMid + QPointF(-30, 3), beamMid + QPointF(30, -3));
    p.setPen(QPen(QColor(170, 126, 30), 0.8));
    for (const auto &[dx, dy] : {std::pair{-30.0, 3.0}, {30.0, -3.0}}) {
        const QPointF hook = beamMid + QPointF(dx, dy);
        const QPointF pan = hook + QPointF(0, 34);
        p.drawLine(hook, pan + QPointF(-11, 0));
        p.drawLine(hook, pan + QPointF(11, 0));
        p.setBrush(QColor(226, 186, 80));
        p.drawChord(QRectF(pan.x() - 12, pan.y() - 6, 24, 12), 0, -180 * 16);
    }
}

struct Picture
{
    int height;
    std::function<void(QPainter &, const QRectF &)> paint;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage: make_pictures OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.exists()) {
        err << "no such folder: " << arguments.at(1) << '\n';
        return 1;
    }

    const Picture pictures[] = {{386, mountCarmel}, {386, fatima},      {389, queenOfHeaven},
                                {389, sacredHeart}, {400, divineMercy}, {389, immaculateHeart},
                                {389, guadalupe},   {389, saintMichael}};
    for (int i = 0; i < 8; ++i) {
        QImage image(Width, pictures[i].height, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QRectF area(0, 0, Width, pictures[i].height);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        pictures[i].paint(painter, area);
        vignette(painter, area);
        frame(painter, area);
        painter.end();
        const QString path = folder.filePath(QStringLiteral("picture%1.jpg").arg(i));
        if (!image.save(path, "JPEG", 90)) {
            err << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
