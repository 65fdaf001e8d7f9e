// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/rosarydrawing.h"

#include "platform/errors/errors.h"
#include "platform/variant/checked.h"

#include <cmath>

namespace rosary {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kBeadPitch = 130.0 / 13.0; // distance of neighbouring beads along an edge
constexpr double kEdgeLength = 130.0;
constexpr double kFirstBeadOffset = 20.0; // first bead of an edge, from its starting corner
constexpr int kBeadsPerEdge = 10;

// The palette entries the picture uses.
constexpr int kBlack = 0;
constexpr int kGray = 8;
constexpr int kBlue = 9;
constexpr int kGreen = 10;
constexpr int kAqua = 11;
constexpr int kRed = 12;
constexpr int kMagenta = 13;
constexpr int kYellow = 14;
constexpr int kWhite = 15;

// Edge e runs from corner e to the next corner (edge 5 back to corner 1) and holds ten beads, the
// first drawn next to its starting corner, counting down.
constexpr std::array<int, 5> kEdgeFirstBead{39, 29, 19, 59, 49};

// Whole pixels, halves to the even neighbour, in 16 bits.
qint16 round16(double value)
{
    if (!std::isfinite(value)) vexl::raiseStandard(vexl::err::Overflow);
    return vexl::checked16(static_cast<qint64>(std::nearbyint(value)));
}

void checkIndex(int index)
{
    if (index < 0 || index >= kBeadTableSize) vexl::raiseStandard(vexl::err::SubscriptOutOfRange);
}

QPointF step(double distance, double angle)
{
    return {distance * std::cos(angle), -distance * std::sin(angle)};
}

// Colours of the Prolife decades, the bead at `position` (0 next to the starting corner) of `edge`
// (1-5): they name the colours of the Prolife decade prayers.
QColor prolifeColour(int edge, int position)
{
    if (edge == 5) {
        static constexpr std::array<int, 3> cycle{kRed, kBlue, kWhite};
        return PaletteColor(cycle[position % 3]);
    }
    static constexpr std::array<int, 4> second{kBlack, kRed, kAqua, kGreen};
    return PaletteColor(position % 2 == 0 ? kWhite : second[edge - 1]);
}

// Corner beads and the pendant's Our Father beads: white in the Prolife rosary.
QColor plainOr(RosaryKind rosaryMode, int prolifeColour)
{
    return PaletteColor(rosaryMode == RosaryKind::Prolife ? prolifeColour : kAqua);
}

} // namespace

double DegToRad(double x)
{
    return x * kPi / 180.0;
}

QColor PaletteColor(int index)
{
    static constexpr std::array<QRgb, 16> palette{
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    if (index < 0 || index >= static_cast<int>(palette.size())) vexl::raiseStandard(vexl::err::InvalidCall);
    return QColor(palette[static_cast<size_t>(index)]);
}

double RosaryGeometry::BeadX(int index) const
{
    return point(index).x();
}

double RosaryGeometry::BeadY(int index) const
{
    return point(index).y();
}

QPointF RosaryGeometry::point(int index) const
{
    checkIndex(index);
    return m_points[static_cast<size_t>(index)];
}

void RosaryGeometry::setPoint(int index, QPointF point)
{
    checkIndex(index);
    m_points[static_cast<size_t>(index)] = point;
}

void RosaryGeometry::SetChainPoint(int target, int a, int b)
{
    checkIndex(target);
    const QPointF pa = point(a);
    const QPointF pb = point(b);
    if (target == 71) {
        // Just above and right of corner 5, where the chain leaves it for the fifth decade.
        setPoint(target, {pb.x() + std::abs(pa.x() - pb.x()) / 16, pb.y() - std::abs(pa.y() - pb.y()) / 4});
    } else {
        setPoint(target, {pb.x() + (pa.x() - pb.x()) / 2, pb.y() + (pa.y() - pb.y()) / 2});
    }
}

RosaryGeometry RosaryLayout()
{
    RosaryGeometry g;
    g.MaxCol = 300;
    g.BeadRadius = (kBeadPitch - 4) / 2;
    g.BeadGap = g.BeadRadius + 1;

    // The five corners, turning a fifth of a circle at each.
    g.setPoint(1, {100, 25});
    double a = 0;
    const double turn = DegToRad(360.0 / 5.0);
    for (int i = 2; i <= 5; ++i) {
        g.setPoint(i, g.point(i - 1) + step(kEdgeLength, a));
        a -= turn;
    }
    g.MinRow = round16(g.BeadY(1) - 20);
    g.MinCol = 25;

    // The decades.
    a = 0;
    for (int edge = 1; edge <= 5; ++edge) {
        QPointF p = g.point(edge) + step(kFirstBeadOffset, a);
        for (int position = 0; position < kBeadsPerEdge; ++position) {
            g.setPoint(kEdgeFirstBead[edge - 1] - position, p);
            p += step(kBeadPitch, a);
        }
        a -= DegToRad(72);
    }

    // The pendant below the centrepiece.
    const double column = g.BeadX(4);
    g.setPoint(61, {column, g.BeadY(4) + 7 * g.BeadRadius});
    for (int i = 62; i <= 64; ++i)
        g.setPoint(i, {column, g.BeadY(61) + 5 * g.BeadRadius + (i - 62) * kBeadPitch});
    g.setPoint(65, {column, g.BeadY(64) + 5 * g.BeadRadius});

    // Chain points the pointer leads to for the prayers said between beads.
    g.setPoint(66, {g.BeadX(4) + 19, g.BeadY(4) + 102});
    g.setPoint(67, {g.BeadX(4) + 7, g.BeadY(4) + 5});
    g.SetChainPoint(75, 61, 62);
    g.SetChainPoint(68, 3, 19);
    g.SetChainPoint(69, 29, 2);
    g.SetChainPoint(70, 39, 1);
    g.SetChainPoint(71, 53, 5);

    g.AnchorRow = round16(g.BeadY(3));
    g.AnchorCol = g.MaxCol;
    return g;
}

const RosaryGeometry &RosaryDrawing::DrawRosary(Canvas &pic, RosaryKind rosaryMode)
{
    pic.setBackColor(PaletteColor(rosaryMode == RosaryKind::Prolife ? kGray : kBlack));
    m_geometry = RosaryLayout();
    m_geometry.PicBackColor = pic.backColor();
    const RosaryGeometry &g = m_geometry;

    const QColor chain = PaletteColor(kYellow);
    for (int i = 2; i <= 5; ++i)
        pic.line(g.point(i - 1), g.point(i), chain);
    pic.line(g.point(5), g.point(1), chain);

    const qint16 drop = round16(g.BeadY(4) + 85);
    pic.line(g.point(4), {g.BeadX(4), double(drop)}, chain);

    // The cross is filled with whatever fill the box was left with by the last bead drawn on it:
    // nothing on the first drawing of a run, the last drawing's bead 65 after that.
    const qint16 c = round16(g.BeadX(4) - 3);
    const QColor crossOutline = PaletteColor(kAqua);
    pic.box({double(c), double(drop)}, {c + 6.0, drop + 50.0}, crossOutline, m_fillColor);
    pic.box({c - 15.0, drop + 14.0}, {c - 15.0 + 36, drop + 14.0 + 6}, crossOutline, m_fillColor);

    m_beadColor = plainOr(rosaryMode, kWhite);
    for (int corner : {1, 2, 3, 5})
        DrawBead(pic, corner);

    drawDecades(pic, rosaryMode);

    // The centrepiece: a white egg of horizontal lines, widening slightly toward the bottom.
    const double x0 = g.BeadX(4);
    const double y0 = g.BeadY(4) + 7 - 5;
    const QColor white = PaletteColor(kWhite);
    const double top = 1.5707963267949;
    double stretch = 1.0;
    for (double u = top; u >= -top; u += -0.01) {
        const double y = y0 - 7 * std::sin(u) * stretch;
        pic.line({x0 - 7 * std::cos(u), y}, {x0 + 7 * std::cos(u), y}, white);
        stretch += 0.002;
    }

    m_beadColor = plainOr(rosaryMode, kWhite);
    DrawBead(pic, 61);
    m_beadColor = plainOr(rosaryMode, kMagenta);
    for (int i = 62; i <= 64; ++i)
        DrawBead(pic, i);
    m_beadColor = plainOr(rosaryMode, kWhite);
    DrawBead(pic, 65);

    // The arrow the pointer starts from.
    const QPointF anchor(g.AnchorCol, g.AnchorRow);
    const QPointF head(g.MaxCol + 49, g.AnchorRow);
    pic.line(anchor, head, white);
    pic.line(head, {g.MaxCol + 49.0 - 15, g.AnchorRow - 6.0}, white);
    pic.line(head, {g.MaxCol + 49.0 - 15, g.AnchorRow + 6.0}, white);
    return m_geometry;
}

void RosaryDrawing::drawDecades(Canvas &pic, RosaryKind rosaryMode)
{
    m_beadColor = PaletteColor(kAqua);
    for (int edge = 1; edge <= 5; ++edge) {
        for (int position = 0; position < kBeadsPerEdge; ++position) {
            if (rosaryMode == RosaryKind::Prolife) m_beadColor = prolifeColour(edge, position);
            DrawBead(pic, kEdgeFirstBead[edge - 1] - position);
        }
    }
}

void RosaryDrawing::DrawBead(Canvas &pic, int index)
{
    const QPointF centre = m_geometry.point(index);
    pic.disc(centre, m_geometry.BeadRadius, m_beadColor);
    // Drawing a bead sets the box's fill to solid in the bead's colour, and the box keeps it.
    m_fillColor = m_beadColor;
}

namespace {

// The layout every pointer is measured in: the same for every mode and every drawing.
const RosaryGeometry &pointerLayout()
{
    static const RosaryGeometry layout = RosaryLayout();
    return layout;
}

// How far above the top edge's beads the pointer runs to reach them.
constexpr double kTopRise = 20;

qint16 gapPixels(TipGap gap, const RosaryGeometry &layout)
{
    switch (gap) {
    case TipGap::One:
        return 1;
    case TipGap::Two:
        return 2;
    case TipGap::BeadGap:
        return round16(layout.BeadGap);
    case TipGap::BeadGapPlusOne:
        return round16(layout.BeadGap + 1);
    }
    return 1;
}

} // namespace

qint16 PointerPath::numPoints() const
{
    return static_cast<qint16>(2 + (Corner1.isSet() ? 1 : 0) + (Corner2.isSet() ? 1 : 0));
}

PointerPath PointerGeometry(int bead, PointerShape shape, TipGap gap)
{
    const RosaryGeometry &layout = pointerLayout();
    const QPointF centre = layout.point(bead);
    const qint16 pixels = gapPixels(gap, layout);
    PointerPath path;
    switch (shape) {
    case PointerShape::Right:
        path.Elbow = {round16(centre.y()), layout.MaxCol};
        path.TipOffset = {0, pixels};
        break;
    case PointerShape::Top:
        path.Elbow = {round16(centre.y() - kTopRise), round16(centre.x())};
        path.Corner1 = {round16(centre.y() - kTopRise), layout.MaxCol};
        path.TipOffset = {static_cast<qint16>(-pixels), 0};
        break;
    case PointerShape::Left:
        path.Elbow = {round16(centre.y()), layout.MinCol};
        path.Corner1 = {layout.MinRow, layout.MaxCol};
        path.Corner2 = {layout.MinRow, layout.MinCol};
        path.TipOffset = {0, static_cast<qint16>(-pixels)};
        break;
    }
    path.Tip = PointerTip(bead, path.TipOffset);
    return path;
}

PointerPoint PointerTip(int bead, PointerPoint offset)
{
    const QPointF centre = pointerLayout().point(bead);
    return {round16(centre.y() + offset.Row), round16(centre.x() + offset.Col)};
}

QList<PointerSegment> PointerSegments(const BeadRecord &bead, qint16 numPoints)
{
    const QPointF anchor(bead.AnchorCol, bead.AnchorRow);
    const QPointF corner1(bead.Corner1Col, bead.Corner1Row);
    const QPointF corner2(bead.Corner2Col, bead.Corner2Row);
    const QPointF elbow(bead.ElbowCol, bead.ElbowRow);
    const QPointF tip(bead.TipCol, bead.TipRow);
    switch (numPoints) {
    case 2:
        return {{anchor, elbow}, {tip, elbow}};
    case 3:
        return {{anchor, corner1}, {corner1, elbow}, {tip, elbow}};
    case 4:
        return {{anchor, corner1}, {corner1, corner2}, {corner2, elbow}, {tip, elbow}};
    default:
        return {};
    }
}

void DrawPointer(Canvas &pic, const BeadRecord &bead, qint16 numPoints)
{
    const QColor white = PaletteColor(kWhite);
    for (const PointerSegment &segment : PointerSegments(bead, numPoints))
        pic.pointerLine(segment.from, segment.to, white);
}

void ErasePointer(Canvas &pic, const BeadRecord &bead, qint16 numPoints, const QColor &picBackColor)
{
    if (bead.Drawn == kFalse) return;
    for (const PointerSegment &segment : PointerSegments(bead, numPoints))
        pic.pointerLine(segment.from, segment.to, picBackColor);
}

} // namespace rosary
