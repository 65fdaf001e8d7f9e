// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rosary picture: its coordinate table, margins and anchor, the colours of each mode, and the
// sequence of drawing calls, checked against a canvas that records them.

#include "engine/beadtable.h"
#include "picture/rosarydrawing.h"
#include "support/fixtures.h"
#include "support/recording.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace rosary {
namespace {

using vexl::testing::errorOf;

using recorder::Call;
using recorder::RecordingCanvas;

// The drawing tests compare recorded colours to these by exact RGB value. Half-intensity 128 and
// full-intensity 255 are the levels that PaletteColor returns below.
const QColor Black = QColor(0, 0, 0);
const QColor Gray = QColor(128, 128, 128);
const QColor Blue = QColor(0, 0, 255);
const QColor Green = QColor(0, 255, 0);
const QColor Aqua = QColor(0, 255, 255);
const QColor Red = QColor(255, 0, 0);
const QColor Magenta = QColor(255, 0, 255);
const QColor Yellow = QColor(255, 255, 0);
const QColor White = QColor(255, 255, 255);

constexpr double Hundredth = 0.005;

// Compares both coordinates within Hundredth. `what` labels the failure, so that several point
// checks in one test can be told apart.
void expectPoint(QPointF actual, QPointF expected, const char *what)
{
    EXPECT_NEAR(actual.x(), expected.x(), Hundredth) << what;
    EXPECT_NEAR(actual.y(), expected.y(), Hundredth) << what;
}

// One row of kPoints: a bead-table index and the column (x) and row (y) where it lies, rounded to
// two decimals.
struct PointCase
{
    int index;
    double x, y;
};

// Corners, the ends of every edge, the pendant and the chain points, to two decimals.
constexpr PointCase kPoints[] = {
    {1, 100, 25},         {2, 230, 25},         {3, 270.17, 148.64},  {4, 165.00, 225.05},
    {5, 59.83, 148.64},   {39, 120, 25},        {30, 210, 25},        {29, 236.18, 44.02},
    {20, 263.99, 129.62}, {19, 253.99, 160.39}, {10, 181.18, 213.29}, {59, 148.82, 213.29},
    {50, 76.01, 160.39},  {49, 66.01, 129.62},  {40, 93.82, 44.02},   {61, 165, 246.05},
    {62, 165, 261.05},    {63, 165, 271.05},    {64, 165, 281.05},    {65, 165, 296.05},
    {75, 165, 253.55},    {68, 262.08, 154.52}, {69, 233.09, 34.51},  {70, 110, 25},
    {66, 184, 327.05},    {67, 172, 230.05},    {71, 62.36, 141.29},
};

// Runs PointLiesWhereTheRosaryPutsIt once for each row of kPoints.
class CoordinateTable : public ::testing::TestWithParam<PointCase>
{
};

// Checks one point twice: in the table that RosaryLayout builds, and in the table that DrawRosary
// returns for each stored mode.
TEST_P(CoordinateTable, PointLiesWhereTheRosaryPutsIt)
{
    const PointCase &c = GetParam();
    const RosaryGeometry layout = RosaryLayout();
    EXPECT_NEAR(layout.BeadX(c.index), c.x, Hundredth);
    EXPECT_NEAR(layout.BeadY(c.index), c.y, Hundredth);

    // Drawing fills the same table, whatever the mode.
    for (qint16 mode : {0, 1, 2}) {
        // A fresh canvas and drawing for each mode. A RosaryDrawing keeps a fill colour from one
        // drawing to the next, as CrossBarsTakeTheFillOfThePreviousDrawingsLastBead shows.
        RecordingCanvas canvas;
        RosaryDrawing drawing;
        expectPoint(drawing.DrawRosary(canvas, KindFromStored(mode)).point(c.index), {c.x, c.y},
                    "drawn table");
    }
}

// Names each case after its index, such as Index39, so a failing point is named in the test list.
INSTANTIATE_TEST_SUITE_P(Rosary, CoordinateTable, ::testing::ValuesIn(kPoints),
                         [](const auto &info) { return "Index" + std::to_string(info.param.index); });

TEST(RosaryLayout, EveryEdgeHoldsTenBeadsTenPixelsApartFromTwentyOn)
{
    const RosaryGeometry g = RosaryLayout();
    struct Edge
    {
        int from, to, firstBead;
    };
    // Each edge runs from corner `from` to corner `to`, and firstBead is the bead nearest `from`.
    // Beads are numbered down from it, so the edge 1 to 2 holds beads 39 down to 30.
    constexpr Edge edges[] = {{1, 2, 39}, {2, 3, 29}, {3, 4, 19}, {4, 5, 59}, {5, 1, 49}};
    for (const Edge &e : edges) {
        const QPointF start = g.point(e.from);
        // Dividing by 130 gives a unit vector only if the edge is 130 long, and the next check
        // proves it. Corner 1 (100,25) to corner 2 (230,25) is exactly 130.
        const QPointF direction = (g.point(e.to) - start) / 130.0;
        EXPECT_NEAR(std::hypot(direction.x(), direction.y()), 1.0, 1e-9) << "edge from " << e.from;
        for (int n = 0; n < 10; ++n) {
            // Bead n sits 20 + 10n along the edge, from 20 to 110. This leaves 20 clear before the
            // far corner too. Bead 39 at 20 from (100,25) is (120,25), as in kPoints.
            const QPointF expected = start + direction * (20.0 + 10.0 * n);
            // A tolerance of 1e-9 rather than Hundredth, since both sides come from the same table
            // and can differ only by rounding.
            EXPECT_NEAR(g.BeadX(e.firstBead - n), expected.x(), 1e-9) << "bead " << e.firstBead - n;
            EXPECT_NEAR(g.BeadY(e.firstBead - n), expected.y(), 1e-9) << "bead " << e.firstBead - n;
        }
    }
}

TEST(RosaryLayout, MarginsAnchorAndBeadSize)
{
    const RosaryGeometry g = RosaryLayout();
    // Row 5 and column 25 are the top and left of the pointer's path, where Corner1Row, Corner2Row
    // and Corner2Col lie in pointerRecord.
    EXPECT_EQ(g.MinRow, 5);
    EXPECT_EQ(g.MinCol, 25);
    EXPECT_EQ(g.MaxCol, 300);
    // The anchor (row 149, column 300) is where the arrow starts and every pointer begins.
    EXPECT_EQ(g.AnchorRow, 149);
    EXPECT_EQ(g.AnchorCol, 300);
    // The radius 3 is the (3,3) extent of every recorded bead disc. The gap 4 is the
    // TipGap::BeadGap offset, and BeadGapPlusOne gives 5, in the pointer table.
    EXPECT_DOUBLE_EQ(g.BeadRadius, 3);
    EXPECT_DOUBLE_EQ(g.BeadGap, 4);
}

TEST(RosaryLayout, IndicesOutsideTheTableAreSubscriptErrors)
{
    RosaryGeometry g = RosaryLayout();
    RecordingCanvas canvas;
    RosaryDrawing drawing;
    // -1 lies below the table, 101 is one past index 100 (which is accepted below), and 32767 is
    // the largest qint16.
    for (int bad : {-1, 101, 32767}) {
        EXPECT_EQ(errorOf([&] { g.BeadX(bad); }), vexl::err::SubscriptOutOfRange) << bad;
        // SetChainPoint checks the target index and both endpoint indices, as the next line shows.
        EXPECT_EQ(errorOf([&] { g.SetChainPoint(bad, 1, 2); }), vexl::err::SubscriptOutOfRange) << bad;
        EXPECT_EQ(errorOf([&] { g.SetChainPoint(72, bad, 2); }), vexl::err::SubscriptOutOfRange) << bad;
        // A rejected DrawBead must fail before it draws, so the canvas stays empty, as the check
        // after the loop confirms.
        EXPECT_EQ(errorOf([&] { drawing.DrawBead(canvas, bad); }), vexl::err::SubscriptOutOfRange) << bad;
    }
    EXPECT_TRUE(canvas.calls.isEmpty());
    // 100 is the last index that must not raise an error.
    EXPECT_EQ(errorOf([&] { g.BeadY(100); }), 0);
}

TEST(RosaryLayout, ChainPointIsTheMidpointExceptAboveCornerFive)
{
    // A default-constructed geometry is enough here, because only the points set below are read.
    RosaryGeometry g;
    g.setPoint(1, {10, 40});
    g.setPoint(2, {50, 20});
    // Any target other than 71 takes the midpoint: (10,40) and (50,20) give (30,30).
    g.SetChainPoint(80, 1, 2);
    expectPoint(g.point(80), {30, 30}, "midpoint");
    // Target 71 lies a quarter of the rows above b and a sixteenth of the columns right of it,
    // whichever side a lies on.
    g.SetChainPoint(71, 1, 2);
    // With b at (50,20) and a at (10,40), the rows differ by 20 and the columns by 40. A quarter
    // of 20 above row 20 gives 15, and a sixteenth of 40 right of column 50 gives 52.5.
    expectPoint(g.point(71), {52.5, 15}, "above b");
    g.SetChainPoint(71, 2, 1);
    // Swapped, b is (10,40): 40 - 5 gives row 35, and 10 + 2.5 gives column 12.5. So the offsets
    // keep their direction whichever point is b.
    expectPoint(g.point(71), {12.5, 35}, "above a");
}

TEST(RosaryLayout, DegToRadUsesTheDrawingsPi)
{
    // The constant falls short of pi by about 3.2e-15, more than the four units in the last place
    // that EXPECT_DOUBLE_EQ allows. A full-precision pi would therefore fail this check.
    EXPECT_DOUBLE_EQ(DegToRad(180), 3.14159265358979);
    EXPECT_DOUBLE_EQ(DegToRad(72), 72 * 3.14159265358979 / 180);
    EXPECT_DOUBLE_EQ(DegToRad(0), 0);
}

TEST(Palette, SixteenColoursAndNoMore)
{
    // In index order: black, the seven dark colours with light gray at 192 last, then gray and the
    // seven full-intensity colours.
    const QColor expected[] = {Black,
                               QColor(0, 0, 128),
                               QColor(0, 128, 0),
                               QColor(0, 128, 128),
                               QColor(128, 0, 0),
                               QColor(128, 0, 128),
                               QColor(128, 128, 0),
                               QColor(192, 192, 192),
                               Gray,
                               Blue,
                               Green,
                               Aqua,
                               Red,
                               Magenta,
                               Yellow,
                               White};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(PaletteColor(i), expected[i]) << i;
    // Only indices 0 to 15 are valid, and either side of that range raises InvalidCall.
    EXPECT_EQ(errorOf([] { PaletteColor(16); }), vexl::err::InvalidCall);
    EXPECT_EQ(errorOf([] { PaletteColor(-1); }), vexl::err::InvalidCall);
}

// What one drawing put on the canvas, split up by part.
struct Drawn
{
    // Draws once at construction and splits the recorded calls by kind. Each list keeps drawing
    // order, which later tests rely on: the first six lines are the chain, the next 315 are the
    // centrepiece, and the last three are the arrow.
    explicit Drawn(qint16 mode, RosaryDrawing &drawing)
    {
        // The returned geometry is what the tests use to find where each bead should be.
        geometry = drawing.DrawRosary(canvas, KindFromStored(mode));
        lines = canvas.ofKind(Call::Line);
        discs = canvas.ofKind(Call::Disc);
        boxes = canvas.ofKind(Call::Box);
    }
    // Finds the disc centred exactly on the table point of `index`. It returns an invalid QColor
    // when there is none, so a missing bead fails any colour comparison.
    QColor discColourAt(int index) const
    {
        const QPointF centre = geometry.point(index);
        // Exact equality works because the drawing takes disc centres from the same table it
        // returns.
        const auto it =
            std::find_if(discs.begin(), discs.end(), [&](const Call &c) { return c.a == centre; });
        return it == discs.end() ? QColor() : it->colour;
    }

    RecordingCanvas canvas;
    RosaryGeometry geometry;
    QList<Call> lines, discs, boxes;
};

TEST(DrawRosary, DrawsInOrderChainCrossBeadsCentrepiecePendantArrow)
{
    RosaryDrawing drawing;
    const Drawn d(0, drawing);
    const QList<Call> &calls = d.canvas.calls;

    // Background first, then 6 chain lines, 2 boxes, 4 corner beads, 50 decade beads, 315 lines of
    // the centrepiece, 5 pendant beads and 3 lines of the arrow; no pointer.
    ASSERT_EQ(calls.size(), 1 + 6 + 2 + 4 + 50 + 315 + 5 + 3);
    EXPECT_EQ(calls[0].kind, Call::Back);
    struct Run
    {
        int first, count;
        Call::Kind kind;
    };
    // Call indices: 1-6 chain, 7-8 cross, 9-62 corner and decade beads, 63-377 centrepiece,
    // 378-382 pendant, 383-385 arrow. Each run starts where the last ended, since 63 + 315 = 378.
    constexpr Run runs[] = {{1, 6, Call::Line},    {7, 2, Call::Box},    {9, 54, Call::Disc},
                            {63, 315, Call::Line}, {378, 5, Call::Disc}, {383, 3, Call::Line}};
    for (const Run &r : runs)
        for (int i = r.first; i < r.first + r.count; ++i)
            EXPECT_EQ(calls[i].kind, r.kind) << "call " << i;

    // Beads in drawing order: corners, then each edge from its starting corner, then the pendant.
    QList<int> order{1, 2, 3, 5};
    // The edges are taken in the order 1-2, 2-3, 3-4, 4-5, 5-1. Each counts down from its first
    // bead: 39 to 30, then 29 to 20, and so on.
    for (int first : {39, 29, 19, 59, 49})
        for (int n = 0; n < 10; ++n)
            order.append(first - n);
    order.append({61, 62, 63, 64, 65});
    ASSERT_EQ(d.discs.size(), order.size());
    for (int i = 0; i < order.size(); ++i) {
        expectPoint(d.discs[i].a, d.geometry.point(order[i]), "bead in order");
        // For a disc, b holds the radius in both directions, which is why the extent test widens
        // discs by b.
        EXPECT_EQ(d.discs[i].b, QPointF(3, 3)) << "radius of bead " << order[i];
    }
}

TEST(DrawRosary, ChainCrossAndArrowStandWhereTheyShould)
{
    RosaryDrawing drawing;
    const Drawn d(0, drawing);
    const RosaryGeometry &g = d.geometry;

    const QPointF chain[][2] = {{g.point(1), g.point(2)}, {g.point(2), g.point(3)}, {g.point(3), g.point(4)},
                                {g.point(4), g.point(5)}, {g.point(5), g.point(1)}, {g.point(4), {165, 310}}};
    for (int i = 0; i < 6; ++i) {
        expectPoint(d.lines[i].a, chain[i][0], "chain start");
        expectPoint(d.lines[i].b, chain[i][1], "chain end");
        EXPECT_EQ(d.lines[i].colour, Yellow);
    }

    // The upright is 6 wide and 50 tall (columns 162-168, rows 310-360). The bar is 36 wide and 6
    // tall (columns 147-183, rows 324-330). Both are centred on column 165.
    ASSERT_EQ(d.boxes.size(), 2);
    EXPECT_EQ(d.boxes[0].a, QPointF(162, 310));
    EXPECT_EQ(d.boxes[0].b, QPointF(168, 360));
    EXPECT_EQ(d.boxes[1].a, QPointF(147, 324));
    EXPECT_EQ(d.boxes[1].b, QPointF(183, 330));
    for (const Call &box : d.boxes)
        EXPECT_EQ(box.colour, Aqua);

    // A shaft 49 long from the anchor (300,149) to (349,149), then two head strokes 15 columns
    // back and 6 rows to either side of the tip.
    const QPointF arrow[][2] = {{{300, 149}, {349, 149}}, {{349, 149}, {334, 143}}, {{349, 149}, {334, 155}}};
    for (int i = 0; i < 3; ++i) {
        // The arrow's strokes are the last three lines recorded.
        const Call &c = d.lines[d.lines.size() - 3 + i];
        EXPECT_EQ(c.a, arrow[i][0]);
        EXPECT_EQ(c.b, arrow[i][1]);
        EXPECT_EQ(c.colour, White);
    }
}

TEST(DrawRosary, CentrepieceIsAWhiteEggOfHorizontalLines)
{
    RosaryDrawing drawing;
    const Drawn d(0, drawing);
    // The centrepiece is the 315 lines that follow the six chain lines.
    const QList<Call> egg = d.lines.mid(6, 315);
    // Centred on corner 4's column, with the centre 2 rows below corner 4 (7 - 5).
    const double x0 = d.geometry.BeadX(4), y0 = d.geometry.BeadY(4) + 7 - 5;
    double top = 1e9, bottom = -1e9, widest = 0;
    for (const Call &line : egg) {
        EXPECT_EQ(line.colour, White);
        EXPECT_DOUBLE_EQ(line.a.y(), line.b.y());
        // a.x + b.x equal to 2·x0 means each line reaches equally far either side of the centre
        // column.
        EXPECT_NEAR(line.a.x() + line.b.x(), 2 * x0, 1e-6) << "centred on the pendant's column";
        top = std::min(top, line.a.y());
        bottom = std::max(bottom, line.a.y());
        widest = std::max(widest, line.b.x() - line.a.x());
    }
    // It starts with a point at the top, 7 above the centre; the stretch lifts the next few lines a
    // little above that before it narrows back in.
    EXPECT_NEAR(egg.first().a.y(), y0 - 7, 1e-6);
    EXPECT_NEAR(egg.first().b.x() - egg.first().a.x(), 0, 1e-6);
    // The stretch lifts the top by less than 0.15 above the first line's row.
    EXPECT_NEAR(top, y0 - 7, 0.15);
    // The bottom lies 11.4 below the centre against about 7 above, so the egg is about 18.4 tall
    // and 14 wide, fuller below than above.
    EXPECT_NEAR(bottom - y0, 11.4, 0.05);
    EXPECT_NEAR(widest, 14, 0.001);
}

TEST(DrawRosary, WholePictureLiesInsideTheBoxDrawingArea)
{
    for (qint16 mode : {0, 1, 2}) {
        RosaryDrawing drawing;
        const Drawn d(mode, drawing);
        QRectF extent;
        for (const Call &c : d.canvas.calls) {
            // A disc widens the extent by its radius, and any other call by the rectangle from a
            // to b.
            if (c.kind == Call::Disc)
                extent |= QRectF(c.a - c.b, c.a + c.b);
            else if (c.kind != Call::Back)
                extent |= QRectF(c.a, c.b).normalized();
        }
        // The drawing covers columns 25-349 and rows 5-360 with the pointer; without it, rows from 22.
        EXPECT_GE(extent.left(), 25) << mode;
        EXPECT_LE(extent.right(), 349) << mode;
        EXPECT_GE(extent.top(), 5) << mode;
        EXPECT_LE(extent.bottom(), 360) << mode;
        // Coordinates are pixel indices, so a right edge at column 349 needs a picture at least
        // 350 wide.
        EXPECT_LE(extent.right() + 1, kPictureWidth);
        EXPECT_LE(extent.bottom() + 1, kPictureHeight);
    }
}

TEST(DrawRosary, NormalAndChapletBeadsAreLightCyanOnBlack)
{
    // Stored modes 0 and 2: the background is the first call, and its colour is also kept as
    // PicBackColor.
    for (qint16 mode : {0, 2}) {
        RosaryDrawing drawing;
        const Drawn d(mode, drawing);
        EXPECT_EQ(d.canvas.calls.first().colour, Black) << mode;
        EXPECT_EQ(d.geometry.PicBackColor, Black) << mode;
        for (const Call &bead : d.discs)
            EXPECT_EQ(bead.colour, Aqua) << mode;
    }
}

TEST(DrawRosary, ProlifeColoursOnGray)
{
    RosaryDrawing drawing;
    const Drawn d(1, drawing);
    EXPECT_EQ(d.canvas.calls.first().colour, Gray);
    EXPECT_EQ(d.geometry.PicBackColor, Gray);

    struct BeadColour
    {
        int index;
        QColor colour;
    };
    // The corners and both ends of the pendant are white, and the three pendant beads between them
    // are magenta.
    QList<BeadColour> expected{{1, White},    {2, White},    {3, White},    {5, White}, {61, White},
                               {62, Magenta}, {63, Magenta}, {64, Magenta}, {65, White}};
    // In prayer order: decades 1, 2, 3 and 5 start with their own colour and alternate with white;
    // decade 4 runs red, white, blue.
    struct Decade
    {
        int first;
        QColor colour;
    };
    // Each block of ten starts on its colour and alternates with white. So bead 10 is aqua, bead
    // 11 white and bead 12 aqua again.
    const Decade alternating[] = {{10, Aqua}, {20, Red}, {30, Black}, {50, Green}};
    for (const Decade &decade : alternating)
        for (int n = 0; n < 10; ++n)
            expected.append({decade.first + n, n % 2 == 0 ? decade.colour : White});
    // Beads 40 to 49 cycle red, white, blue by n % 3, so 40, 43, 46 and 49 are red.
    const QColor fourth[] = {Red, White, Blue};
    for (int n = 0; n < 10; ++n)
        expected.append({40 + n, fourth[n % 3]});

    // 9 listed beads plus 50 decade beads give 59, the 4 corners, 50 decade beads and 5 pendant
    // beads drawn.
    ASSERT_EQ(expected.size(), d.discs.size());
    for (const BeadColour &bead : expected)
        EXPECT_EQ(d.discColourAt(bead.index), bead.colour) << "bead " << bead.index;
    // The cross keeps its cyan outline in every mode.
    for (const Call &box : d.boxes)
        EXPECT_EQ(box.colour, Aqua);
}

TEST(DrawRosary, CrossBarsTakeTheFillOfThePreviousDrawingsLastBead)
{
    struct Case
    {
        qint16 first, second;
        QColor fill;
    };
    // Normal and Chaplet end on aqua pendant bead 65, and Prolife ends on a white bead 65. So the
    // second drawing's bars take aqua or white by the first drawing's mode, whatever mode the
    // second drawing is.
    const Case cases[] = {{0, 1, Aqua}, {1, 0, White}, {1, 1, White}, {2, 2, Aqua}};
    for (const Case &c : cases) {
        RosaryDrawing drawing;
        // A new drawing has no fill colour yet, which is why its first cross stays hollow.
        EXPECT_FALSE(drawing.fillColor().has_value());
        const Drawn first(c.first, drawing);
        for (const Call &box : first.boxes)
            EXPECT_FALSE(box.fill.has_value()) << "the first drawing of a run leaves the cross hollow";
        // The same RosaryDrawing draws again and carries the colour left by the first drawing.
        const Drawn second(c.second, drawing);
        for (const Call &box : second.boxes) {
            ASSERT_TRUE(box.fill.has_value()) << c.first << " then " << c.second;
            EXPECT_EQ(*box.fill, c.fill) << c.first << " then " << c.second;
        }
    }
}

TEST(DrawRosary, SingleBeadUsesTheCurrentColourAndLeavesItAsTheFill)
{
    RosaryDrawing drawing;
    RecordingCanvas canvas;
    drawing.DrawRosary(canvas, RosaryKind::Normal);
    // Clears the drawing's calls so only DrawBead's single call remains to check.
    canvas.calls.clear();
    // DrawBead draws in this current colour rather than in the mode's bead colour.
    drawing.setBeadColor(Red);
    drawing.DrawBead(canvas, 45);
    ASSERT_EQ(canvas.calls.size(), 1);
    EXPECT_EQ(canvas.calls[0].kind, Call::Disc);
    EXPECT_EQ(canvas.calls[0].a, drawing.geometry().point(45));
    EXPECT_EQ(canvas.calls[0].colour, Red);
    EXPECT_EQ(drawing.fillColor(), std::optional<QColor>(Red));

    // The next drawing's cross takes that bead's colour.
    drawing.DrawRosary(canvas, RosaryKind::Normal);
    // The boxes take Red, not the aqua of this drawing's own beads, because the cross is drawn
    // before any bead, as the call order above shows.
    EXPECT_EQ(canvas.ofKind(Call::Box).first().fill, std::optional<QColor>(Red));
}

// A pointer with distinct points, so that every segment can be told apart.
BeadRecord pointerRecord(qint16 drawn)
{
    // Every point differs, so a segment drawn between the wrong pair of points is caught. Each
    // point is given as a column and a row, recorded as x and y.
    BeadRecord bead;
    bead.AnchorCol = 300;
    bead.AnchorRow = 149;
    bead.Corner1Col = 300;
    bead.Corner1Row = 5;
    bead.Corner2Col = 25;
    bead.Corner2Row = 5;
    bead.ElbowCol = 25;
    bead.ElbowRow = 173;
    bead.TipCol = 76;
    bead.TipRow = 173;
    // Drawn 0 records no pointer on screen and -1 records one drawn. ErasePointer draws only for
    // -1, as the tests below show.
    bead.Drawn = drawn;
    return bead;
}

struct PointerCase
{
    // The number of points passed to DrawPointer and ErasePointer.
    qint16 numPoints;
    std::vector<std::pair<QPointF, QPointF>> segments;
};

// Two points go anchor to elbow. Three add corner 1 before the elbow, and four add both corners.
// Each ends with a stroke from tip back to elbow. Counts 0, 1 and 5 draw nothing.
const PointerCase kPointers[] = {
    {2, {{{300, 149}, {25, 173}}, {{76, 173}, {25, 173}}}},
    {3, {{{300, 149}, {300, 5}}, {{300, 5}, {25, 173}}, {{76, 173}, {25, 173}}}},
    {4, {{{300, 149}, {300, 5}}, {{300, 5}, {25, 5}}, {{25, 5}, {25, 173}}, {{76, 173}, {25, 173}}}},
    {0, {}},
    {1, {}},
    {5, {}},
};

class Pointer : public ::testing::TestWithParam<PointerCase>
{
protected:
    // Checks the count before indexing, then that every call is a pointer stroke in `colour` with
    // the expected end points.
    static void expectSegments(const RecordingCanvas &canvas, const QColor &colour)
    {
        const PointerCase &c = GetParam();
        ASSERT_EQ(canvas.calls.size(), static_cast<qsizetype>(c.segments.size()));
        for (size_t i = 0; i < c.segments.size(); ++i) {
            const Call &call = canvas.calls[static_cast<qsizetype>(i)];
            EXPECT_EQ(call.kind, Call::Pointer);
            EXPECT_EQ(call.a, c.segments[i].first) << "segment " << i;
            EXPECT_EQ(call.b, c.segments[i].second) << "segment " << i;
            EXPECT_EQ(call.colour, colour) << "segment " << i;
        }
    }
};

TEST_P(Pointer, DrawnInWhiteAlongItsPoints)
{
    RecordingCanvas canvas;
    // A pointer is drawn in white, whatever the background.
    DrawPointer(canvas, pointerRecord(0), GetParam().numPoints);
    expectSegments(canvas, White);
}

TEST_P(Pointer, ErasedAlongTheSamePathInTheBackgroundColour)
{
    RecordingCanvas canvas;
    // Erasing retraces the drawn path in the background colour passed in, here Gray.
    ErasePointer(canvas, pointerRecord(-1), GetParam().numPoints, Gray);
    expectSegments(canvas, Gray);
}

TEST_P(Pointer, NothingIsErasedWhileNoPointerIsDrawn)
{
    RecordingCanvas canvas;
    ErasePointer(canvas, pointerRecord(0), GetParam().numPoints, Black);
    EXPECT_TRUE(canvas.calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rosary, Pointer, ::testing::ValuesIn(kPointers),
                         [](const auto &info) { return "Points" + std::to_string(info.param.numPoints); });

// The pointer of every prayer position, worked out by hand from the drawing's layout: the bead
// table's point, shape and gap for the position, and the corners, elbow, tip and tip offset
// (row, column) the pointer takes to reach it.
TEST(PointerGeometry, EveryPositionOfTheRosary)
{
    struct Position
    {
        qint16 position;
        int bead;
        PointerShape shape;
        TipGap gap;
        PointerPoint corner1, corner2, elbow, tip, tipOffset;
    };
    // Worked example, position 32: bead 30 lies at (210,25), so the Top path turns at row 5
    // (MinRow) above column 210. Its tip stops BeadGap 4 rows short, at row 21. Fractional table
    // points round to the nearest: position 8's bead 10 at (181.18,213.29) gives elbow row 213 and
    // tip column 181.18 + 5, which rounds to 186.
    const Position positions[] = {
        {1, 66, PointerShape::Right, TipGap::One, {0, 0}, {0, 0}, {327, 300}, {327, 185}, {0, 1}},
        {2, 65, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {296, 300}, {296, 170}, {0, 5}},
        {3, 64, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {281, 300}, {281, 170}, {0, 5}},
        {4, 63, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {271, 300}, {271, 170}, {0, 5}},
        {5, 62, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {261, 300}, {261, 170}, {0, 5}},
        {6, 75, PointerShape::Right, TipGap::One, {0, 0}, {0, 0}, {254, 300}, {254, 166}, {0, 1}},
        {7, 61, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {246, 300}, {246, 170}, {0, 5}},
        {8, 10, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {213, 300}, {213, 186}, {0, 5}},
        {9, 11, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {207, 300}, {207, 194}, {0, 5}},
        {10, 12, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {202, 300}, {202, 202}, {0, 5}},
        {11, 13, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {196, 300}, {196, 210}, {0, 5}},
        {12, 14, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {190, 300}, {190, 219}, {0, 5}},
        {13, 15, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {184, 300}, {184, 227}, {0, 5}},
        {14, 16, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {178, 300}, {178, 235}, {0, 5}},
        {15, 17, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {172, 300}, {172, 243}, {0, 5}},
        {16, 18, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {166, 300}, {166, 251}, {0, 5}},
        {17, 19, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {160, 300}, {160, 259}, {0, 5}},
        {18, 68, PointerShape::Right, TipGap::One, {0, 0}, {0, 0}, {155, 300}, {155, 263}, {0, 1}},
        {19, 3, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {149, 300}, {149, 275}, {0, 5}},
        {20, 20, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {130, 300}, {130, 269}, {0, 5}},
        {21, 21, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {120, 300}, {120, 266}, {0, 5}},
        {22, 22, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {111, 300}, {111, 263}, {0, 5}},
        {23, 23, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {101, 300}, {101, 260}, {0, 5}},
        {24, 24, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {92, 300}, {92, 257}, {0, 5}},
        {25, 25, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {82, 300}, {82, 254}, {0, 5}},
        {26, 26, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {73, 300}, {73, 250}, {0, 5}},
        {27, 27, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {63, 300}, {63, 247}, {0, 5}},
        {28, 28, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {54, 300}, {54, 244}, {0, 5}},
        {29, 29, PointerShape::Right, TipGap::BeadGapPlusOne, {0, 0}, {0, 0}, {44, 300}, {44, 241}, {0, 5}},
        {30, 69, PointerShape::Right, TipGap::Two, {0, 0}, {0, 0}, {35, 300}, {35, 235}, {0, 2}},
        {31, 2, PointerShape::Right, TipGap::BeadGap, {0, 0}, {0, 0}, {25, 300}, {25, 234}, {0, 4}},
        {32, 30, PointerShape::Top, TipGap::BeadGap, {5, 300}, {0, 0}, {5, 210}, {21, 210}, {-4, 0}},
        {33, 31, PointerShape::Top, TipGap::BeadGap, {5, 300}, {0, 0}, {5, 200}, {21, 200}, {-4, 0}},
        {34, 32, PointerShape::Top, TipGap::BeadGap, {5, 300}, {0, 0}, {5, 190}, {21, 190}, {-4, 0}},
        {35, 33, PointerShape::Top, TipGap::BeadGap, {5, 300}, {0, 0}, {5, 180}, {21, 180}, {-4, 0}},
        {36, 34, PointerShape::Top, TipGap::BeadGap, {5, 300}, {0, 0}, {5, 170}, {21, 170}, {-4, 0}},
        {37, 35, PointerShape::Top, TipGap::BeadGap, {5, 300}, {0, 0}, {5, 160}, {21, 160}, {-4, 0}},
        {38, 36, PointerShape::Top, TipGap::BeadGap, {5, 300}, {0, 0}, {5, 150}, {21, 150}, {-4, 0}},
        {39, 37, PointerShape::Top, TipGap::BeadGap, {5, 300}, {0, 0}, {5, 140}, {21, 140}, {-4, 0}},
        {40, 38, PointerShape::Top, TipGap::BeadGap, {5, 300}, {0, 0}, {5, 130}, {21, 130}, {-4, 0}},
        {41, 39, PointerShape::Top, TipGap::BeadGap, {5, 300}, {0, 0}, {5, 120}, {21, 120}, {-4, 0}},
        {42, 70, PointerShape::Top, TipGap::One, {5, 300}, {0, 0}, {5, 110}, {24, 110}, {-1, 0}},
        {43, 1, PointerShape::Left, TipGap::BeadGapPlusOne, {5, 300}, {5, 25}, {25, 25}, {25, 95}, {0, -5}},
        {44, 40, PointerShape::Left, TipGap::BeadGapPlusOne, {5, 300}, {5, 25}, {44, 25}, {44, 89}, {0, -5}},
        {45, 41, PointerShape::Left, TipGap::BeadGapPlusOne, {5, 300}, {5, 25}, {54, 25}, {54, 86}, {0, -5}},
        {46, 42, PointerShape::Left, TipGap::BeadGapPlusOne, {5, 300}, {5, 25}, {63, 25}, {63, 83}, {0, -5}},
        {47, 43, PointerShape::Left, TipGap::BeadGapPlusOne, {5, 300}, {5, 25}, {73, 25}, {73, 80}, {0, -5}},
        {48, 44, PointerShape::Left, TipGap::BeadGapPlusOne, {5, 300}, {5, 25}, {82, 25}, {82, 76}, {0, -5}},
        {49, 45, PointerShape::Left, TipGap::BeadGapPlusOne, {5, 300}, {5, 25}, {92, 25}, {92, 73}, {0, -5}},
        {50,
         46,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {101, 25},
         {101, 70},
         {0, -5}},
        {51,
         47,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {111, 25},
         {111, 67},
         {0, -5}},
        {52,
         48,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {120, 25},
         {120, 64},
         {0, -5}},
        {53,
         49,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {130, 25},
         {130, 61},
         {0, -5}},
        {54, 71, PointerShape::Left, TipGap::One, {5, 300}, {5, 25}, {141, 25}, {141, 61}, {0, -1}},
        {55, 5, PointerShape::Left, TipGap::BeadGapPlusOne, {5, 300}, {5, 25}, {149, 25}, {149, 55}, {0, -5}},
        {56,
         50,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {160, 25},
         {160, 71},
         {0, -5}},
        {57,
         51,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {166, 25},
         {166, 79},
         {0, -5}},
        {58,
         52,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {172, 25},
         {172, 87},
         {0, -5}},
        {59,
         53,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {178, 25},
         {178, 95},
         {0, -5}},
        {60,
         54,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {184, 25},
         {184, 103},
         {0, -5}},
        {61,
         55,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {190, 25},
         {190, 111},
         {0, -5}},
        {62,
         56,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {196, 25},
         {196, 120},
         {0, -5}},
        {63,
         57,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {202, 25},
         {202, 128},
         {0, -5}},
        {64,
         58,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {207, 25},
         {207, 136},
         {0, -5}},
        {65,
         59,
         PointerShape::Left,
         TipGap::BeadGapPlusOne,
         {5, 300},
         {5, 25},
         {213, 25},
         {213, 144},
         {0, -5}},
    };
    // One row for each prayer position, 1 to kLastBead.
    ASSERT_EQ(std::size(positions), size_t(kLastBead));
    for (const Position &p : positions) {
        SCOPED_TRACE(p.position);
        // The bead table gives each position its bead, pointer shape and tip gap. There must be a
        // row for every position 1 to 65.
        const BeadStep *step = BeadTableRow(p.position);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->BeadIndex, p.bead);
        EXPECT_EQ(step->shape, p.shape);
        EXPECT_EQ(step->gap, p.gap);
        // The path is computed from the bead, shape and gap alone, with no drawing needed.
        const PointerPath path = PointerGeometry(p.bead, p.shape, p.gap);
        EXPECT_EQ(path.Corner1, p.corner1);
        EXPECT_EQ(path.Corner2, p.corner2);
        EXPECT_EQ(path.Elbow, p.elbow);
        EXPECT_EQ(path.Tip, p.tip);
        EXPECT_EQ(path.TipOffset, p.tipOffset);
        // Right paths have 2 points, Top paths 3 and Left paths 4, matching the counts that
        // DrawPointer accepts.
        EXPECT_EQ(path.numPoints(), 2 + (p.corner1.isSet() ? 1 : 0) + (p.corner2.isSet() ? 1 : 0));
        // The tip is the bead's point moved by the offset. For bead 30, (-4,0) moves row 25 to 21.
        EXPECT_EQ(PointerTip(p.bead, p.tipOffset), p.tip);
    }
    // -1 and kBeadTableSize lie just outside the bead table, so both functions raise
    // SubscriptOutOfRange.
    for (int outside : {-1, kBeadTableSize}) {
        EXPECT_EQ(errorOf([&] { PointerGeometry(outside, PointerShape::Right, TipGap::One); }),
                  vexl::err::SubscriptOutOfRange);
        EXPECT_EQ(errorOf([&] { PointerTip(outside, {}); }), vexl::err::SubscriptOutOfRange);
    }
}

} // namespace
} // namespace rosary
