// The rosary picture: its coordinate table, margins and anchor, the colours of each mode, and the
// sequence of drawing calls, checked against a canvas that records them.

#include "picture/rosarydrawing.h"
#include "support/fixtures.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace rosary {
namespace {

using vexl::testing::errorOf;

struct Call
{
    enum Kind { Back, Line, Disc, Box, Pointer } kind;
    QPointF a;
    QPointF b;
    QColor colour;
    std::optional<QColor> fill;
};

class RecordingCanvas : public Canvas
{
public:
    void setBackColor(const QColor &colour) override
    {
        m_back = colour;
        calls.append({Call::Back, {}, {}, colour, {}});
    }
    QColor backColor() const override { return m_back; }
    void line(QPointF from, QPointF to, const QColor &colour) override
    {
        calls.append({Call::Line, from, to, colour, {}});
    }
    void disc(QPointF centre, double radius, const QColor &colour) override
    {
        calls.append({Call::Disc, centre, QPointF(radius, radius), colour, {}});
    }
    void box(QPointF corner1, QPointF corner2, const QColor &outline,
             const std::optional<QColor> &fill) override
    {
        calls.append({Call::Box, corner1, corner2, outline, fill});
    }
    void pointerLine(QPointF from, QPointF to, const QColor &colour) override
    {
        calls.append({Call::Pointer, from, to, colour, {}});
    }

    QList<Call> ofKind(Call::Kind kind) const
    {
        QList<Call> found;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                     [kind](const Call &c) { return c.kind == kind; });
        return found;
    }

    QList<Call> calls;

private:
    QColor m_back;
};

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

void expectPoint(QPointF actual, QPointF expected, const char *what)
{
    EXPECT_NEAR(actual.x(), expected.x(), Hundredth) << what;
    EXPECT_NEAR(actual.y(), expected.y(), Hundredth) << what;
}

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

class CoordinateTable : public ::testing::TestWithParam<PointCase>
{
};

TEST_P(CoordinateTable, PointLiesWhereTheRosaryPutsIt)
{
    const PointCase &c = GetParam();
    const RosaryGeometry layout = RosaryLayout();
    EXPECT_NEAR(layout.BeadX(c.index), c.x, Hundredth);
    EXPECT_NEAR(layout.BeadY(c.index), c.y, Hundredth);

    // Drawing fills the same table, whatever the mode.
    for (qint16 mode : {0, 1, 2}) {
        RecordingCanvas canvas;
        RosaryDrawing drawing;
        expectPoint(drawing.DrawRosary(canvas, mode).point(c.index), {c.x, c.y}, "drawn table");
    }
}

INSTANTIATE_TEST_SUITE_P(Rosary, CoordinateTable, ::testing::ValuesIn(kPoints),
                         [](const auto &info) { return "Index" + std::to_string(info.param.index); });

TEST(RosaryLayout, EveryEdgeHoldsTenBeadsTenPixelsApartFromTwentyOn)
{
    const RosaryGeometry g = RosaryLayout();
    struct Edge
    {
        int from, to, firstBead;
    };
    constexpr Edge edges[] = {{1, 2, 39}, {2, 3, 29}, {3, 4, 19}, {4, 5, 59}, {5, 1, 49}};
    for (const Edge &e : edges) {
        const QPointF start = g.point(e.from);
        const QPointF direction = (g.point(e.to) - start) / 130.0;
        EXPECT_NEAR(std::hypot(direction.x(), direction.y()), 1.0, 1e-9) << "edge from " << e.from;
        for (int n = 0; n < 10; ++n) {
            const QPointF expected = start + direction * (20.0 + 10.0 * n);
            EXPECT_NEAR(g.BeadX(e.firstBead - n), expected.x(), 1e-9) << "bead " << e.firstBead - n;
            EXPECT_NEAR(g.BeadY(e.firstBead - n), expected.y(), 1e-9) << "bead " << e.firstBead - n;
        }
    }
}

TEST(RosaryLayout, MarginsAnchorAndBeadSize)
{
    const RosaryGeometry g = RosaryLayout();
    EXPECT_EQ(g.MinRow, 5);
    EXPECT_EQ(g.MinCol, 25);
    EXPECT_EQ(g.MaxCol, 300);
    EXPECT_EQ(g.AnchorRow, 149);
    EXPECT_EQ(g.AnchorCol, 300);
    EXPECT_DOUBLE_EQ(g.BeadRadius, 3);
    EXPECT_DOUBLE_EQ(g.BeadGap, 4);
}

TEST(RosaryLayout, IndicesOutsideTheTableAreSubscriptErrors)
{
    RosaryGeometry g = RosaryLayout();
    RecordingCanvas canvas;
    RosaryDrawing drawing;
    for (int bad : {-1, 101, 32767}) {
        EXPECT_EQ(errorOf([&] { g.BeadX(bad); }), vexl::err::SubscriptOutOfRange) << bad;
        EXPECT_EQ(errorOf([&] { g.SetChainPoint(bad, 1, 2); }), vexl::err::SubscriptOutOfRange) << bad;
        EXPECT_EQ(errorOf([&] { g.SetChainPoint(72, bad, 2); }), vexl::err::SubscriptOutOfRange) << bad;
        EXPECT_EQ(errorOf([&] { drawing.DrawBead(canvas, bad); }), vexl::err::SubscriptOutOfRange) << bad;
    }
    EXPECT_TRUE(canvas.calls.isEmpty());
    EXPECT_EQ(errorOf([&] { g.BeadY(100); }), 0);
}

TEST(RosaryLayout, ChainPointIsTheMidpointExceptAboveCornerFive)
{
    RosaryGeometry g;
    g.setPoint(1, {10, 40});
    g.setPoint(2, {50, 20});
    g.SetChainPoint(80, 1, 2);
    expectPoint(g.point(80), {30, 30}, "midpoint");
    // Target 71 lies a quarter of the rows above b and a sixteenth of the columns right of it,
    // whichever side a lies on.
    g.SetChainPoint(71, 1, 2);
    expectPoint(g.point(71), {52.5, 15}, "above b");
    g.SetChainPoint(71, 2, 1);
    expectPoint(g.point(71), {12.5, 35}, "above a");
}

TEST(RosaryLayout, DegToRadUsesTheDrawingsPi)
{
    EXPECT_DOUBLE_EQ(DegToRad(180), 3.14159265358979);
    EXPECT_DOUBLE_EQ(DegToRad(72), 72 * 3.14159265358979 / 180);
    EXPECT_DOUBLE_EQ(DegToRad(0), 0);
}

TEST(Palette, SixteenColoursAndNoMore)
{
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
    EXPECT_EQ(errorOf([] { PaletteColor(16); }), vexl::err::InvalidCall);
    EXPECT_EQ(errorOf([] { PaletteColor(-1); }), vexl::err::InvalidCall);
}

// What one drawing put on the canvas, split up by part.
struct Drawn
{
    explicit Drawn(qint16 mode, RosaryDrawing &drawing)
    {
        geometry = drawing.DrawRosary(canvas, mode);
        lines = canvas.ofKind(Call::Line);
        discs = canvas.ofKind(Call::Disc);
        boxes = canvas.ofKind(Call::Box);
    }
    QColor discColourAt(int index) const
    {
        const QPointF centre = geometry.point(index);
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
    constexpr Run runs[] = {{1, 6, Call::Line},    {7, 2, Call::Box},    {9, 54, Call::Disc},
                            {63, 315, Call::Line}, {378, 5, Call::Disc}, {383, 3, Call::Line}};
    for (const Run &r : runs)
        for (int i = r.first; i < r.first + r.count; ++i)
            EXPECT_EQ(calls[i].kind, r.kind) << "call " << i;

    // Beads in drawing order: corners, then each edge from its starting corner, then the pendant.
    QList<int> order{1, 2, 3, 5};
    for (int first : {39, 29, 19, 59, 49})
        for (int n = 0; n < 10; ++n)
            order.append(first - n);
    order.append({61, 62, 63, 64, 65});
    ASSERT_EQ(d.discs.size(), order.size());
    for (int i = 0; i < order.size(); ++i) {
        expectPoint(d.discs[i].a, d.geometry.point(order[i]), "bead in order");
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

    ASSERT_EQ(d.boxes.size(), 2);
    EXPECT_EQ(d.boxes[0].a, QPointF(162, 310));
    EXPECT_EQ(d.boxes[0].b, QPointF(168, 360));
    EXPECT_EQ(d.boxes[1].a, QPointF(147, 324));
    EXPECT_EQ(d.boxes[1].b, QPointF(183, 330));
    for (const Call &box : d.boxes)
        EXPECT_EQ(box.colour, Aqua);

    const QPointF arrow[][2] = {{{300, 149}, {349, 149}}, {{349, 149}, {334, 143}}, {{349, 149}, {334, 155}}};
    for (int i = 0; i < 3; ++i) {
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
    const QList<Call> egg = d.lines.mid(6, 315);
    const double x0 = d.geometry.BeadX(4), y0 = d.geometry.BeadY(4) + 7 - 5;
    double top = 1e9, bottom = -1e9, widest = 0;
    for (const Call &line : egg) {
        EXPECT_EQ(line.colour, White);
        EXPECT_DOUBLE_EQ(line.a.y(), line.b.y());
        EXPECT_NEAR(line.a.x() + line.b.x(), 2 * x0, 1e-6) << "centred on the pendant's column";
        top = std::min(top, line.a.y());
        bottom = std::max(bottom, line.a.y());
        widest = std::max(widest, line.b.x() - line.a.x());
    }
    // It starts with a point at the top, 7 above the centre; the stretch lifts the next few lines a
    // little above that before it narrows back in.
    EXPECT_NEAR(egg.first().a.y(), y0 - 7, 1e-6);
    EXPECT_NEAR(egg.first().b.x() - egg.first().a.x(), 0, 1e-6);
    EXPECT_NEAR(top, y0 - 7, 0.15);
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
        EXPECT_LE(extent.right() + 1, kPictureWidth);
        EXPECT_LE(extent.bottom() + 1, kPictureHeight);
    }
}

TEST(DrawRosary, NormalAndChapletBeadsAreLightCyanOnBlack)
{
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
    QList<BeadColour> expected{{1, White},    {2, White},    {3, White},    {5, White}, {61, White},
                               {62, Magenta}, {63, Magenta}, {64, Magenta}, {65, White}};
    // In prayer order: decades 1, 2, 3 and 5 start with their own colour and alternate with white;
    // decade 4 runs red, white, blue.
    struct Decade
    {
        int first;
        QColor colour;
    };
    const Decade alternating[] = {{10, Aqua}, {20, Red}, {30, Black}, {50, Green}};
    for (const Decade &decade : alternating)
        for (int n = 0; n < 10; ++n)
            expected.append({decade.first + n, n % 2 == 0 ? decade.colour : White});
    const QColor fourth[] = {Red, White, Blue};
    for (int n = 0; n < 10; ++n)
        expected.append({40 + n, fourth[n % 3]});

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
    const Case cases[] = {{0, 1, Aqua}, {1, 0, White}, {1, 1, White}, {2, 2, Aqua}};
    for (const Case &c : cases) {
        RosaryDrawing drawing;
        EXPECT_FALSE(drawing.fillColor().has_value());
        const Drawn first(c.first, drawing);
        for (const Call &box : first.boxes)
            EXPECT_FALSE(box.fill.has_value()) << "the first drawing of a run leaves the cross hollow";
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
    drawing.DrawRosary(canvas, 0);
    canvas.calls.clear();
    drawing.setBeadColor(Red);
    drawing.DrawBead(canvas, 45);
    ASSERT_EQ(canvas.calls.size(), 1);
    EXPECT_EQ(canvas.calls[0].kind, Call::Disc);
    EXPECT_EQ(canvas.calls[0].a, drawing.geometry().point(45));
    EXPECT_EQ(canvas.calls[0].colour, Red);
    EXPECT_EQ(drawing.fillColor(), std::optional<QColor>(Red));

    // The next drawing's cross takes that bead's colour.
    drawing.DrawRosary(canvas, 0);
    EXPECT_EQ(canvas.ofKind(Call::Box).first().fill, std::optional<QColor>(Red));
}

// A pointer with distinct points, so that every segment can be told apart.
BeadRecord pointerRecord(qint16 drawn)
{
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
    bead.Drawn = drawn;
    return bead;
}

struct PointerCase
{
    qint16 numPoints;
    std::vector<std::pair<QPointF, QPointF>> segments;
};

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
    DrawPointer(canvas, pointerRecord(0), GetParam().numPoints);
    expectSegments(canvas, White);
}

TEST_P(Pointer, ErasedAlongTheSamePathInTheBackgroundColour)
{
    RecordingCanvas canvas;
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

} // namespace
} // namespace rosary
