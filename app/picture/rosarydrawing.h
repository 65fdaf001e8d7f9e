// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/canvas.h"
#include "session/records.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <array>
#include <optional>

namespace rosary {

// Size of the coordinate table: indices 0 to 100.
constexpr int kBeadTableSize = 101;

// x degrees in radians, with pi to fourteen decimals as the drawing has always taken it.
double DegToRad(double x);

// Colour `index` (0-15) of the 16-colour palette; any other index is error 5.
QColor PaletteColor(int index);

// What DrawRosary computes: the table of bead centres and chain points, the pointer's margins and
// its anchor, all in picture pixels. The same every time for a given mode.
struct RosaryGeometry
{
    // Centre of the bead or chain point with table index `index` (0-100); any other index is error 9.
    // Indices the drawing never sets read as 0.
    double BeadX(int index) const;
    double BeadY(int index) const;
    QPointF point(int index) const;
    void setPoint(int index, QPointF point);
    // Computes chain point `target` from table points a and b (all 0-100, else error 9).
    void SetChainPoint(int target, int a, int b);

    qint16 MinRow = 0;    // top margin row of the pointer
    qint16 MinCol = 0;    // left margin column of the pointer
    qint16 MaxCol = 0;    // right margin column of the pointer and start of the arrow
    qint16 AnchorRow = 0; // the pointer's fixed start: the start of the arrow
    qint16 AnchorCol = 0;
    double BeadRadius = 0;
    double BeadGap = 0; // the pointer's tip keeps this far (plus one) from a bead centre
    QColor PicBackColor;

private:
    std::array<QPointF, kBeadTableSize> m_points{};
};

// The coordinate table, margins and anchor as DrawRosary leaves them, without drawing anything; the
// same for every mode. PicBackColor is left unset: only a drawing reads it back from the box.
RosaryGeometry RosaryLayout();

// Draws the rosary of one picture box. It is kept for as long as the box: the box's fill colour,
// left by the last bead drawn, carries over into the next drawing's cross bars.
class RosaryDrawing
{
public:
    // Clears `pic` and draws the whole rosary of `rosaryMode`; rebuilds and answers the coordinate
    // table, the margins and the anchor.
    const RosaryGeometry &DrawRosary(Canvas &pic, RosaryKind rosaryMode);

    // Draws bead `index` (0-100, else error 9) as a filled disc of BeadRadius in BeadColor.
    void DrawBead(Canvas &pic, int index);
    const RosaryGeometry &geometry() const { return m_geometry; }
    QColor BeadColor() const { return m_beadColor; }
    void setBeadColor(const QColor &colour) { m_beadColor = colour; }
    // The fill the box is left with: the colour of the last bead drawn, none before the first.
    std::optional<QColor> fillColor() const { return m_fillColor; }

private:
    void drawDecades(Canvas &pic, RosaryKind rosaryMode);

    RosaryGeometry m_geometry;
    QColor m_beadColor;
    std::optional<QColor> m_fillColor;
};

// How the pointer reaches a bead: from the elbow on the right margin straight to it, down onto it
// from above (the top edge), or round the top and down the left margin to it.
enum class PointerShape : qint8 { Right, Top, Left };

// The gap between the pointer's tip and the bead centre. The bead gaps follow the drawing's BeadGap
// (the bead radius plus one), the others are fixed pixel counts.
enum class TipGap : qint8 { One, Two, BeadGap, BeadGapPlusOne };

// A point of the pointer in whole picture pixels. A corner at (0, 0) is no corner.
struct PointerPoint
{
    qint16 Row = 0;
    qint16 Col = 0;

    bool isSet() const { return Row != 0 || Col != 0; }
    friend bool operator==(const PointerPoint &, const PointerPoint &) = default;
};

// The pointer to one bead: from the anchor through the corners that are set to the elbow, then from
// the tip, TipOffset away from the bead's centre, to the elbow.
struct PointerPath
{
    PointerPoint Corner1;
    PointerPoint Corner2;
    PointerPoint Elbow;
    PointerPoint Tip;
    PointerPoint TipOffset;

    // The anchor, the elbow and each corner that is set: 2, 3 or 4.
    qint16 numPoints() const;
    friend bool operator==(const PointerPath &, const PointerPath &) = default;
};

// The pointer of `shape` to table point `bead` (0-100, else error 9) with its tip `gap` from the
// point's centre, in the drawing's layout, which is the same for every mode. Every point is rounded
// to whole pixels, halves to the even neighbour.
PointerPath PointerGeometry(int bead, PointerShape shape, TipGap gap);

// The tip beside table point `bead` (0-100, else error 9) at `offset` from its centre.
PointerPoint PointerTip(int bead, PointerPoint offset);

// One straight segment of the pointer.
struct PointerSegment
{
    QPointF from;
    QPointF to;
    friend bool operator==(const PointerSegment &, const PointerSegment &) = default;
};

// The pointer of `bead` as numPoints (2, 3 or 4) points make it, in drawing order: anchor through
// the corners to the elbow, then tip to elbow. Any other count has no segments.
QList<PointerSegment> PointerSegments(const BeadRecord &bead, qint16 numPoints);

// Draws the pointer of `bead` in white. The caller then marks the record as drawn.
void DrawPointer(Canvas &pic, const BeadRecord &bead, qint16 numPoints);

// When the record's pointer is drawn, draws its segments again in the background colour, which
// takes it off the picture; otherwise does nothing.
void ErasePointer(Canvas &pic, const BeadRecord &bead, qint16 numPoints, const QColor &picBackColor);

} // namespace rosary
