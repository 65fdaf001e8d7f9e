// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painting.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>
#include <numbers>

namespace pictures {

namespace {

// Builds and paints the parts of small pictures with QPainter, mostly as QPainterPath outlines
// filled with linear or radial gradients. The helpers share one angle convention through polar:
// degrees, zero pointing right, counter-clockwise on a screen whose y grows downward. Most
// painters save the painter state on entry and restore it on exit, so pen and brush changes do not
// leak to the caller; shadedHeart does not, and leaves its outline pen and gradient brush set. A
// figure's geometry is scaled from its height, and the head, breast and hands helpers give points
// that other drawing can be placed against.
double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Gives the point at radius from centre in the direction of degrees, with 0 pointing right and 90
// pointing up: polar((50, 50), 10, 90) gives (50, 40), ten pixels above the centre on screen.
QPointF polar(QPointF centre, double radius, double degrees)
{
    // Screen rows grow downward: counter-clockwise angles subtract from y.
    return centre + QPointF(radius * std::cos(radians(degrees)), -radius * std::sin(radians(degrees)));
}

} // namespace

// Interpolates each channel, alpha included, linearly in floating point: t = 0 gives a, t = 1
// gives b, and mixing black with white at 0.5 gives 0.5 in each colour channel.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

void fillSky(QPainter &p, const QRectF &area, const QColor &top, const QColor &bottom)
{
    // Both gradient ends share the left edge's x, so the colour changes only from top to bottom
    // and every column matches.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(area, gradient);
}

void glow(QPainter &p, QPointF centre, double radius, const QColor &colour)
{
    // Three stops: the full colour at the centre, the same colour at 45% of its alpha at 0.45 of
    // the radius, and fully transparent at the rim, so the ellipse shows no edge.
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour);
    QColor mid = colour;
    mid.setAlphaF(colour.alphaF() * 0.45);
    gradient.setColorAt(0.45, mid);
    QColor clear = colour;
    clear.setAlpha(0);
    gradient.setColorAt(1, clear);
    // Pen and brush change only between save and restore, so the caller's painter state comes back
    // unchanged.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void rays(QPainter &p, QPointF centre, int count, double inner, double outer, double spread,
          const QColor &colour, double from, double to)
{
    p.save();
    p.setPen(Qt::NoPen);
    // One radial gradient serves every wedge: its first stop is at inner / outer, so outer must be
    // positive and at least inner for that stop to lie between 0 and 1, and it fades to
    // transparent at outer, dimming each wedge toward its tip.
    QRadialGradient gradient(centre, outer);
    QColor faded = colour;
    faded.setAlpha(0);
    gradient.setColorAt(inner / outer, colour);
    gradient.setColorAt(1, faded);
    p.setBrush(gradient);
    // Over a whole turn the first and last angles would coincide, so the turn is split into count
    // equal steps; over a partial arc count - 1 steps put the first wedge on from and the last on
    // to. For count 5 from 30 to 150 the wedges sit at 30, 60, 90, 120 and 150; for count 12 over
    // a full turn they sit at 0, 30 and so on up to 330. With count 1 the max keeps the divisor at
    // 1 and the single wedge sits at from.
    const bool full = std::abs(to - from) >= 360;
    const double step = (to - from) / (full ? count : std::max(1, count - 1));
    for (int i = 0; i < count; ++i) {
        const double angle = from + step * i;
        // Each wedge is a trapezoid spread / 2 degrees wide at the inner radius and spread degrees
        // wide at the outer, so the rays widen outward.
        QPainterPath wedge;
        wedge.moveTo(polar(centre, inner, angle - spread / 4));
        wedge.lineTo(polar(centre, outer, angle - spread / 2));
        wedge.lineTo(polar(centre, outer, angle + spread / 2));
        wedge.lineTo(polar(centre, inner, angle + spread / 4));
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
    p.restore();
}

void mandorla(QPainter &p, const QRectF &oval, int count, const QColor &inner, const QColor &outer)
{
    p.save();
    const QPointF centre = oval.center();
    const double a = oval.width() / 2;
    const double b = oval.height() / 2;
    // A pointed oval: an ellipse sharpened at top and bottom.
    auto edge = [&](double t, double grow) {
        const double s = std::sin(t);
        const double c = std::cos(t);
        // std::pow of a negative base with a fractional exponent has no real result, so the power
        // is taken of the magnitude and the sign is put back afterwards.
        const double pointed = std::pow(std::abs(c), 0.8) * (c < 0 ? -1 : 1);
        return centre + QPointF(a * grow * s * (0.78 + 0.22 * std::abs(s)), b * grow * pointed);
    };
    // The radius is 1.1 times the half height, so even the top and bottom points lie at about 0.91
    // of it, past the 0.75 stop, where the colour blends toward outer.
    QRadialGradient light(centre, b * 1.1);
    light.setColorAt(0, inner);
    light.setColorAt(0.75, mix(inner, outer, 0.6));
    light.setColorAt(1, outer);
    QPainterPath body;
    // The loop takes 181 samples over a full turn: i = 180 gives t = 2 pi, the same point as i =
    // 0, so the outline closes on itself.
    for (int i = 0; i <= 180; ++i) {
        const QPointF point = edge(2 * std::numbers::pi * i / 180, 1.0);
        if (i == 0)
            body.moveTo(point);
        else
            body.lineTo(point);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(body);

    // Flame-shaped rays standing out of the rim.
    p.setBrush(outer);
    for (int i = 0; i < count; ++i) {
        // Half a step of offset sets the rays between the sample angles; with an even count no ray
        // lands on the top or bottom point, while an odd count puts one on the top point.
        const double t = 2 * std::numbers::pi * (i + 0.5) / count;
        // The foot of each ray sits just inside the rim (0.98), so no gap shows between the body
        // and the ray.
        const QPointF base = edge(t, 0.98);
        const QPointF direction = base - centre;
        const double length = std::hypot(direction.x(), direction.y());
        const QPointF unit = direction / length;
        const QPointF normal(-unit.y(), unit.x());
        // Ray lengths run from 10 to 16 pixels, following |sin 3t|, so they rise and fall around
        // the rim in a repeating pattern.
        const double rayLength = 10 + 6 * std::abs(std::sin(t * 3));
        QPainterPath ray;
        // The foot is 8 pixels wide, and the tip sits 1.5 pixels to one side of the axis, so each
        // ray leans like a flame.
        ray.moveTo(base + normal * 4);
        ray.quadTo(base + unit * rayLength * 0.6 + normal * 3, base + unit * rayLength + normal * 1.5);
        ray.quadTo(base + unit * rayLength * 0.5 - normal * 1, base - normal * 4);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.restore();
}

// Builds a closed star from 2 * points vertices that alternate between the outer and inner radius,
// starting straight up at 90 degrees and stepping 180 / points degrees. With 5 points the step is
// 36 degrees, so the tips fall at 90, 162, 234, 306 and 18 degrees and the inner corners sit
// midway between them.
QPainterPath starPath(QPointF centre, double outer, double inner, int points)
{
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const QPointF point = polar(centre, radius, 90 + 180.0 * i / points);
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

// Builds a heart that is symmetric about centre, with s = size / 2: the tip lies 1.05 s below the
// centre, the notch between the lobes 0.55 s above it, and the lobes pass through points 0.98 s to
// either side. Four cubics run from the tip up the left lobe, over it to the notch, then mirrored
// down the right side back to the tip.
QPainterPath heartPath(QPointF centre, double size)
{
    const double s = size / 2;
    QPainterPath heart;
    const QPointF tip = centre + QPointF(0, s * 1.05);
    const QPointF notch = centre + QPointF(0, -s * 0.55);
    heart.moveTo(tip);
    heart.cubicTo(centre + QPointF(-s * 0.55, s * 0.55), centre + QPointF(-s * 1.05, s * 0.05),
                  centre + QPointF(-s * 0.98, -s * 0.45));
    heart.cubicTo(centre + QPointF(-s * 0.9, -s * 1.05), centre + QPointF(-s * 0.2, -s * 1.1), notch);
    heart.cubicTo(centre + QPointF(s * 0.2, -s * 1.1), centre + QPointF(s * 0.9, -s * 1.05),
                  centre + QPointF(s * 0.98, -s * 0.45));
    heart.cubicTo(centre + QPointF(s * 1.05, s * 0.05), centre + QPointF(s * 0.55, s * 0.55), tip);
    heart.closeSubpath();
    return heart;
}

QPainterPath shadedHeart(QPainter &p, QPointF centre, double size, const HeartShades &shades)
{
    // The shading gradient and the highlight use fixed pixel offsets and radii (120 for the
    // shading, 24 for the highlight), so they do not scale with size.
    const QPainterPath heart = heartPath(centre, size);
    QRadialGradient flesh(centre + QPointF(-25, -30), 120);
    flesh.setColorAt(0, shades.light);
    flesh.setColorAt(0.55, shades.mid);
    flesh.setColorAt(1, shades.dark);
    // There is no save or restore here, so this outline pen and the gradient brush stay set on the
    // painter after the call.
    p.setPen(QPen(shades.outline, 1.5));
    p.setBrush(flesh);
    p.drawPath(heart);
    glow(p, centre + QPointF(-30, -28), 24, shades.highlight);
    // The outline is returned so the caller can draw over, or clip to, the same heart.
    return heart;
}

void clouds(QPainter &p, const QRectF &band, const QColor &light, const QColor &shade, int puffs,
            quint32 seed)
{
    // A generator seeded from seed gives the same sequence of draws every time, so one seed always
    // yields the same clouds; each puff draws its x, radius and y in that order, and changing the
    // order changes the picture for every seed.
    QRandomGenerator random(seed);
    p.save();
    p.setPen(Qt::NoPen);
    // Layer 0 is painted first, lower in the band and at full size; layer 1 sits higher at 0.75
    // size and is painted over it.
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i < puffs; ++i) {
            // Each puff gets its own slice of the band's width and a random place within that
            // slice: a 300-pixel band with 5 puffs has 60-pixel slices, and puff 2 falls between
            // 120 and 180 pixels from the left. With puffs at 0 nothing is drawn.
            const double x = band.left() + band.width() * (i + random.bounded(1.0)) / puffs;
            // Before the layer's scale is applied, the radius is between 0.35 and 0.65 of the band
            // height.
            const double r = band.height() * (0.35 + 0.3 * random.bounded(1.0)) * (layer == 0 ? 1.0 : 0.75);
            const double y = band.center().y() + band.height() * (layer == 0 ? 0.15 : -0.05) +
                             band.height() * 0.2 * (random.bounded(1.0) - 0.5);
            // The gradient's centre is moved up and left of the puff, so each puff looks lit from
            // the upper left.
            QRadialGradient puff(QPointF(x - r * 0.3, y - r * 0.4), r * 1.4);
            puff.setColorAt(0, light);
            puff.setColorAt(0.7, mix(light, shade, 0.5));
            puff.setColorAt(1, shade);
            p.setBrush(puff);
            // Each puff is an ellipse 1.3 times as wide as it is tall.
            p.drawEllipse(QPointF(x, y), r * 1.3, r);
        }
    }
    p.restore();
}

void flames(QPainter &p, QPointF base, double width, double height)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Layers are painted in this order, so each later, smaller layer covers the middle of the one
    // before it and the yellow sits innermost.
    const QColor colours[] = {QColor(214, 60, 20), QColor(246, 140, 30), QColor(255, 222, 90)};
    for (int layer = 0; layer < 3; ++layer) {
        // The layers shrink to 1, 0.72 and 0.44 of the width and to 1, 0.75 and 0.5 of the height,
        // and all stand on the same base point.
        const double w = width * (1.0 - 0.28 * layer);
        const double h = height * (1.0 - 0.25 * layer);
        QPainterPath flame;
        // The outline rises from the base (negative y is up) to a central tip at the full height,
        // with a side tongue at 0.78 of the height on the left and at 0.74 on the right.
        flame.moveTo(base + QPointF(-w / 2, 0));
        flame.cubicTo(base + QPointF(-w / 2, -h * 0.45), base + QPointF(-w * 0.25, -h * 0.5),
                      base + QPointF(-w * 0.18, -h * 0.78));
        flame.cubicTo(base + QPointF(-w * 0.05, -h * 0.55), base + QPointF(-w * 0.02, -h * 0.7),
                      base + QPointF(0, -h));
        flame.cubicTo(base + QPointF(w * 0.1, -h * 0.72), base + QPointF(w * 0.12, -h * 0.6),
                      base + QPointF(w * 0.22, -h * 0.74));
        flame.cubicTo(base + QPointF(w * 0.3, -h * 0.5), base + QPointF(w / 2, -h * 0.45),
                      base + QPointF(w / 2, 0));
        flame.closeSubpath();
        p.setBrush(colours[layer]);
        p.drawPath(flame);
    }
    p.restore();
}

void crown(QPainter &p, QPointF baseCentre, double width, double height)
{
    p.save();
    const double w = width / 2;
    QPainterPath shape;
    // The outline has four points: the outer ones reach 0.75 of the height and lean 5% past the
    // ends of the base, and the two inner ones reach 0.95, with dips between them.
    shape.moveTo(baseCentre + QPointF(-w, 0));
    shape.lineTo(baseCentre + QPointF(-w * 1.05, -height * 0.75));
    shape.lineTo(baseCentre + QPointF(-w * 0.55, -height * 0.4));
    shape.lineTo(baseCentre + QPointF(-w * 0.3, -height * 0.95));
    shape.lineTo(baseCentre + QPointF(0, -height * 0.45));
    shape.lineTo(baseCentre + QPointF(w * 0.3, -height * 0.95));
    shape.lineTo(baseCentre + QPointF(w * 0.55, -height * 0.4));
    shape.lineTo(baseCentre + QPointF(w * 1.05, -height * 0.75));
    shape.lineTo(baseCentre + QPointF(w, 0));
    shape.closeSubpath();
    QLinearGradient gold(baseCentre + QPointF(-w, 0), baseCentre + QPointF(w, -height));
    gold.setColorAt(0, QColor(176, 124, 24));
    gold.setColorAt(0.5, QColor(255, 222, 110));
    gold.setColorAt(1, QColor(190, 136, 30));
    p.setPen(QPen(QColor(120, 80, 10), 0.8));
    p.setBrush(gold);
    p.drawPath(shape);
    // The band and its jewels.
    p.drawRect(QRectF(baseCentre + QPointF(-w, -height * 0.22), QSizeF(width, height * 0.22)));
    p.setPen(Qt::NoPen);
    const QColor jewels[] = {QColor(200, 20, 40), QColor(30, 90, 200), QColor(200, 20, 40)};
    // Three jewels sit on the band's middle line, at -0.55 w, 0 and 0.55 w.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(jewels[i]);
        p.drawEllipse(baseCentre + QPointF(-w * 0.55 + w * 0.55 * i, -height * 0.11), height * 0.07,
                      height * 0.07);
    }
    p.setBrush(QColor(255, 250, 220));
    // A pearl tops each point: the outer points (|x| > 1) take one at 0.78 of the height, just
    // above their tips at 0.75, and the inner points take one at 0.98, just above their tips at
    // 0.95.
    for (double x : {-1.05, -0.3, 0.3, 1.05})
        p.drawEllipse(baseCentre + QPointF(w * x, -height * (std::abs(x) > 1 ? 0.78 : 0.98)), height * 0.07,
                      height * 0.07);
    p.restore();
}

void rose(QPainter &p, QPointF centre, double radius, const QColor &colour)
{
    p.save();
    p.setPen(QPen(colour.darker(160), 0.6));
    // Three rings of five petals are drawn at 1, 0.7 and 0.4 of the radius. Each ring is turned 36
    // degrees, half the 72-degree petal spacing, so its petals fall between those of the ring
    // before, and the smaller rings are painted over the larger.
    for (int ring = 0; ring < 3; ++ring) {
        const double r = radius * (1.0 - 0.3 * ring);
        const int petals = 5;
        for (int i = 0; i < petals; ++i) {
            const double angle = 72.0 * i + ring * 36;
            const QPointF at = polar(centre, r * 0.45, angle);
            QRadialGradient petal(at, r * 0.7);
            // Inner rings are lightened less at the petal centre (130, 120, 110) and darkened more
            // at the edge (110, 125, 140).
            petal.setColorAt(0, colour.lighter(130 - ring * 10));
            petal.setColorAt(1, colour.darker(110 + ring * 15));
            p.setBrush(petal);
            p.drawEllipse(at, r * 0.55, r * 0.55);
        }
    }
    // A dark centre of 0.18 of the radius is painted last, on top of every petal.
    p.setBrush(colour.darker(170));
    p.drawEllipse(centre, radius * 0.18, radius * 0.18);
    p.restore();
}

// Only the head follows tilt, while the body's lines keep to centreX. With top 100 and height 200
// the head centre is at y 115.
QPointF headCentreOf(const Figure &f)
{
    return QPointF(f.centreX + f.tilt, f.top + f.height * 0.075);
}

// With height 200 the head radius is 10.4 pixels, and every head detail in drawFigure is scaled
// from this value.
double headRadiusOf(const Figure &f)
{
    return f.height * 0.052;
}

// The breast lies 0.26 of the height below the top: y 152 for top 100 and height 200.
QPointF breastOf(const Figure &f)
{
    return QPointF(f.centreX, f.top + f.height * 0.26);
}

// The hands meet on the centre line, 0.36 of the height below the top; drawFigure joins the
// praying hands here.
QPointF handsOf(const Figure &f)
{
    return QPointF(f.centreX, f.top + f.height * 0.36);
}

// Paints back to front: gown, mantle, lining, hair, neck and face, then the veil edge or fringe
// and beard, then eyes and lips, and last sleeves and hands, so a later part covers an earlier one
// where they overlap. Every coordinate is centreX or top plus a fraction of the height, so one
// Figure scales as a whole.
void drawFigure(QPainter &p, const Figure &f)
{
    p.save();
    const double h = f.height;
    const double x = f.centreX;
    const double y = f.top;
    const QPointF head = headCentreOf(f);
    const double r = headRadiusOf(f);

    // The gown, seen between the edges of the mantle.
    QPainterPath gown;
    // The gown runs from the neck, at 0.15 of the height, down to the hem at the full height,
    // widening to 0.17 of the height on either side.
    gown.moveTo(x - h * 0.06, y + h * 0.15);
    gown.cubicTo(x - h * 0.1, y + h * 0.45, x - h * 0.16, y + h * 0.8, x - h * 0.17, y + h);
    gown.quadTo(x, y + h * 1.02, x + h * 0.17, y + h);
    gown.cubicTo(x + h * 0.16, y + h * 0.8, x + h * 0.1, y + h * 0.45, x + h * 0.06, y + h * 0.15);
    gown.closeSubpath();
    // Both gradient ends share y, so the shading varies only across the figure: darker at both
    // sides and lightest just left of the middle.
    QLinearGradient gownShade(QPointF(x - h * 0.17, 0), QPointF(x + h * 0.17, 0));
    gownShade.setColorAt(0, f.gown.darker(130));
    gownShade.setColorAt(0.45, f.gown.lighter(108));
    gownShade.setColorAt(1, f.gown.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(gownShade);
    p.drawPath(gown);
    // Folds of the gown.
    p.setPen(QPen(f.gown.darker(140), 1.0));
    // Four fold lines fan out from mid-body, and each ends 3.2 times as far from the centre line
    // at the hem as where it starts.
    for (double fold : {-0.07, -0.025, 0.025, 0.07})
        p.drawLine(QPointF(x + h * fold * 0.5, y + h * 0.5), QPointF(x + h * fold * 1.6, y + h * 0.99));

    // The mantle: from the crown of the head over the shoulders to the feet, open at the front.
    const double sway = f.tilt * 0.6;
    QPainterPath mantle;
    // A veiled mantle starts above the head and wraps round it like a hood; without a veil it
    // starts at the neck and covers only the shoulders.
    if (f.veiled) {
        mantle.moveTo(head + QPointF(0, -r * 1.35));
        mantle.cubicTo(head + QPointF(-r * 1.9, -r * 1.3), head + QPointF(-r * 1.8, r * 1.4),
                       QPointF(x - h * 0.14, y + h * 0.22));
    } else {
        mantle.moveTo(QPointF(x, y + h * 0.15));
        mantle.cubicTo(QPointF(x - h * 0.08, y + h * 0.15), QPointF(x - h * 0.13, y + h * 0.16),
                       QPointF(x - h * 0.14, y + h * 0.22));
    }
    mantle.cubicTo(QPointF(x - h * 0.22, y + h * 0.45), QPointF(x - h * 0.25, y + h * 0.8),
                   QPointF(x - h * 0.27 + sway, y + h * 0.99));
    mantle.quadTo(QPointF(x - h * 0.22, y + h * 1.01), QPointF(x - h * 0.15, y + h * 0.99));
    // The inner edges run from 0.045 of the height on either side of the neck to 0.15 at the hem,
    // leaving the gown visible in the opening between them.
    mantle.cubicTo(QPointF(x - h * 0.13, y + h * 0.75), QPointF(x - h * 0.1, y + h * 0.5),
                   QPointF(x - h * 0.045, y + h * 0.17));
    mantle.lineTo(QPointF(x + h * 0.045, y + h * 0.17));
    mantle.cubicTo(QPointF(x + h * 0.1, y + h * 0.5), QPointF(x + h * 0.13, y + h * 0.75),
                   QPointF(x + h * 0.15, y + h * 0.99));
    mantle.quadTo(QPointF(x + h * 0.22, y + h * 1.01), QPointF(x + h * 0.27 + sway, y + h * 0.99));
    mantle.cubicTo(QPointF(x + h * 0.25, y + h * 0.8), QPointF(x + h * 0.22, y + h * 0.45),
                   QPointF(x + h * 0.14, y + h * 0.22));
    // The closing curve mirrors the opening one and returns to the start, above the head or at the
    // neck.
    if (f.veiled)
        mantle.cubicTo(head + QPointF(r * 1.8, r * 1.4), head + QPointF(r * 1.9, -r * 1.3),
                       head + QPointF(0, -r * 1.35));
    else
        mantle.cubicTo(QPointF(x + h * 0.13, y + h * 0.16), QPointF(x + h * 0.08, y + h * 0.15),
                       QPointF(x, y + h * 0.15));
    mantle.closeSubpath();
    // The gradient is horizontal: dark at both outer edges and lightest left of centre.
    QLinearGradient mantleShade(QPointF(x - h * 0.27, 0), QPointF(x + h * 0.27, 0));
    mantleShade.setColorAt(0, f.mantle.darker(150));
    mantleShade.setColorAt(0.35, f.mantle.lighter(115));
    mantleShade.setColorAt(0.65, f.mantle);
    mantleShade.setColorAt(1, f.mantle.darker(160));
    p.setPen(QPen(f.trim, 2.0));
    p.setBrush(mantleShade);
    p.drawPath(mantle);
    // The turned-back lining along the front edges.
    p.setPen(QPen(f.mantleLining, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - h * 0.05, y + h * 0.2), QPointF(x - h * 0.135, y + h * 0.97));
    p.drawLine(QPointF(x + h * 0.05, y + h * 0.2), QPointF(x + h * 0.135, y + h * 0.97));

    // Hair falling to the shoulders when there is no veil.
    if (!f.veiled) {
        // Hair is painted after the mantle so it falls over the shoulders, reaching 2.6 head radii
        // below the head centre.
        QPainterPath hair;
        hair.moveTo(head + QPointF(-r * 1.1, -r * 0.2));
        hair.cubicTo(head + QPointF(-r * 1.3, -r * 1.5), head + QPointF(r * 1.3, -r * 1.5),
                     head + QPointF(r * 1.1, -r * 0.2));
        hair.cubicTo(head + QPointF(r * 1.3, r * 1.2), head + QPointF(r * 1.6, r * 2.2),
                     head + QPointF(r * 1.2, r * 2.6));
        hair.lineTo(head + QPointF(-r * 1.2, r * 2.6));
        hair.cubicTo(head + QPointF(-r * 1.6, r * 2.2), head + QPointF(-r * 1.3, r * 1.2),
                     head + QPointF(-r * 1.1, -r * 0.2));
        p.setPen(Qt::NoPen);
        p.setBrush(f.hair);
        p.drawPath(hair);
    }

    // The neck and face.
    p.setPen(Qt::NoPen);
    // The neck is drawn before the face, so the face ellipse covers its top.
    p.setBrush(f.skin.darker(110));
    p.drawRect(QRectF(head.x() - r * 0.35, head.y() + r * 0.6, r * 0.7, r * 1.0));
    QRadialGradient face(head + QPointF(-r * 0.3, -r * 0.3), r * 1.4);
    face.setColorAt(0, f.skin.lighter(112));
    face.setColorAt(1, f.skin.darker(118));
    p.setBrush(face);
    // The face is an ellipse 0.86 r wide and 1.05 r high, lit from the upper left by the offset
    // gradient.
    p.drawEllipse(head, r * 0.86, r * 1.05);
    if (!f.veiled) {
        // Fringe and beard.
        QPainterPath fringe;
        fringe.moveTo(head + QPointF(-r * 0.9, -r * 0.1));
        fringe.cubicTo(head + QPointF(-r * 0.9, -r * 1.3), head + QPointF(r * 0.9, -r * 1.3),
                       head + QPointF(r * 0.9, -r * 0.1));
        fringe.quadTo(head + QPointF(0, -r * 0.85), head + QPointF(-r * 0.9, -r * 0.1));
        p.setBrush(f.hair);
        p.drawPath(fringe);
        QPainterPath beard;
        beard.moveTo(head + QPointF(-r * 0.8, r * 0.2));
        beard.quadTo(head + QPointF(-r * 0.6, r * 1.5), head + QPointF(0, r * 1.45));
        beard.quadTo(head + QPointF(r * 0.6, r * 1.5), head + QPointF(r * 0.8, r * 0.2));
        beard.quadTo(head + QPointF(0, r * 0.75), head + QPointF(-r * 0.8, r * 0.2));
        p.drawPath(beard);
    } else {
        // The veil's white edge framing the face.
        p.setPen(QPen(QColor(250, 248, 240), r * 0.28));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: the arc starts at 200 degrees and runs 220
        // degrees clockwise to 340, over the top of the face, leaving the chin open.
        p.drawArc(QRectF(head.x() - r * 1.0, head.y() - r * 1.2, r * 2.0, r * 2.6), 200 * 16, -220 * 16);
    }
    // Eyes lowered in prayer, a touch of colour on the lips.
    p.setPen(QPen(QColor(90, 60, 40), 1.0));
    p.setBrush(Qt::NoBrush);
    // Each eye is the lower half of a small ellipse, starting at 0 degrees and running 180 degrees
    // clockwise, which draws a downward curve.
    p.drawArc(QRectF(head.x() - r * 0.5, head.y() - r * 0.15, r * 0.35, r * 0.2), 0, -180 * 16);
    p.drawArc(QRectF(head.x() + r * 0.15, head.y() - r * 0.15, r * 0.35, r * 0.2), 0, -180 * 16);
    p.setPen(QPen(QColor(170, 80, 80), 1.1));
    p.drawLine(QPointF(head.x() - r * 0.15, head.y() + r * 0.55),
               QPointF(head.x() + r * 0.15, head.y() + r * 0.55));

    // Sleeves and hands.
    p.setPen(QPen(f.mantle.darker(170), 0.8));
    QLinearGradient sleeveShade(QPointF(x - h * 0.12, 0), QPointF(x + h * 0.12, 0));
    sleeveShade.setColorAt(0, f.mantle.darker(130));
    sleeveShade.setColorAt(0.5, f.mantle.lighter(110));
    sleeveShade.setColorAt(1, f.mantle.darker(130));
    p.setBrush(sleeveShade);
    // With praying hands both sleeves form one closed path from the shoulders to the hands and
    // back, with the palms painted on top; otherwise each arm is drawn on its own.
    if (f.prayingHands) {
        const QPointF hands = handsOf(f);
        QPainterPath sleeves;
        sleeves.moveTo(x - h * 0.13, y + h * 0.22);
        sleeves.quadTo(x - h * 0.12, y + h * 0.38, hands.x() - h * 0.03, hands.y() + h * 0.04);
        sleeves.lineTo(hands.x() + h * 0.03, hands.y() + h * 0.04);
        sleeves.quadTo(x + h * 0.12, y + h * 0.38, x + h * 0.13, y + h * 0.22);
        sleeves.quadTo(x + h * 0.08, y + h * 0.3, hands.x() + h * 0.02, hands.y() + h * 0.0);
        sleeves.lineTo(hands.x() - h * 0.02, hands.y() + h * 0.0);
        sleeves.quadTo(x - h * 0.08, y + h * 0.3, x - h * 0.13, y + h * 0.22);
        p.drawPath(sleeves);
        QPainterPath palms;
        palms.moveTo(hands + QPointF(0, -h * 0.065));
        palms.cubicTo(hands + QPointF(-h * 0.03, -h * 0.04), hands + QPointF(-h * 0.025, h * 0.0),
                      hands + QPointF(-h * 0.02, h * 0.02));
        palms.lineTo(hands + QPointF(h * 0.02, h * 0.02));
        palms.cubicTo(hands + QPointF(h * 0.025, h * 0.0), hands + QPointF(h * 0.03, -h * 0.04),
                      hands + QPointF(0, -h * 0.065));
        p.setPen(QPen(f.skin.darker(140), 0.8));
        p.setBrush(f.skin);
        p.drawPath(palms);
        // A line down the middle of the joined palms separates the two hands.
        p.drawLine(hands + QPointF(0, -h * 0.06), hands + QPointF(0, h * 0.02));
    } else {
        // Arms lowered and opened, palms outward.
        for (int side : {-1, 1}) {
            QPainterPath sleeve;
            sleeve.moveTo(x + side * h * 0.13, y + h * 0.22);
            sleeve.quadTo(x + side * h * 0.2, y + h * 0.34, x + side * h * 0.24, y + h * 0.44);
            sleeve.lineTo(x + side * h * 0.18, y + h * 0.46);
            sleeve.quadTo(x + side * h * 0.13, y + h * 0.36, x + side * h * 0.08, y + h * 0.26);
            sleeve.closeSubpath();
            // Pen and brush are set again on each pass because drawing the hand below changes
            // them.
            p.setPen(QPen(f.mantle.darker(170), 0.8));
            p.setBrush(sleeveShade);
            p.drawPath(sleeve);
            p.setPen(QPen(f.skin.darker(140), 0.8));
            p.setBrush(f.skin);
            // The hand sits at the lower end of the sleeve, 0.215 of the height out from the
            // centre line.
            p.drawEllipse(QPointF(x + side * h * 0.215, y + h * 0.475), h * 0.022, h * 0.03);
        }
    }
    p.restore();
}

} // namespace pictures
