// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture box on screen: the whole rosary scaled to fill it, lines crisp at whole scales, and a
// pointer that leaves no trace once erased.

#include "picture/rosarydrawing.h"
#include "windows/rosarypicture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace rosary {
namespace {

const QColor Black(0, 0, 0);
const QColor Gray(128, 128, 128);
const QColor Aqua(0, 255, 255);
const QColor White(255, 255, 255);

QImage shot(RosaryPicture &picture)
{
    return picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor pixelAt(const QImage &image, QPointF picturePoint, double scale)
{
    // The centre of the picture pixel, in the image.
    return image.pixelColor(int((picturePoint.x() + 0.5) * scale), int((picturePoint.y() + 0.5) * scale));
}

// Lightness (0-1) of the brightest pixel around a picture point: a thin line between device pixels
// shares its light between two of them.
double brightestNear(const QImage &image, QPointF picturePoint, double scale)
{
    const int cx = int((picturePoint.x() + 0.5) * scale);
    const int cy = int((picturePoint.y() + 0.5) * scale);
    double brightest = 0;
    for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x)
            brightest = std::max(brightest, double(image.pixelColor(x, y).lightnessF()));
    return brightest;
}

// The smallest rectangle holding every pixel that is not the background.
QRect drawnExtent(const QImage &image, const QColor &background)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) extent |= QRect(x, y, 1, 1);
    return extent;
}

class PictureSizes : public ::testing::TestWithParam<QSize>
{
};

TEST_P(PictureSizes, ShowsTheWholeRosaryScaledToTheBox)
{
    RosaryPicture picture;
    picture.resize(GetParam().isValid() ? GetParam() : picture.sizeHint());
    RosaryDrawing drawing;
    const RosaryGeometry &g = drawing.DrawRosary(picture.canvas(), RosaryKind::Normal);

    const double scale = picture.scale();
    EXPECT_DOUBLE_EQ(scale, std::min(picture.width() / kPictureWidth, picture.height() / kPictureHeight));
    const QImage image = shot(picture);

    // From the left edge of the bead at corner 5 to the arrow's tip, and from the top of the beads
    // on the top edge to the foot of the cross.
    const QRect extent = drawnExtent(image, Black);
    const double tolerance = 1.0 + scale;
    EXPECT_NEAR(extent.left(), (g.BeadX(5) - 3.5 + 0.5) * scale, tolerance);
    EXPECT_NEAR(extent.right() + 1, 350 * scale, tolerance);
    EXPECT_NEAR(extent.top(), (g.BeadY(30) - 3.5 + 0.5) * scale, tolerance);
    EXPECT_NEAR(extent.bottom() + 1, 361 * scale, tolerance);

    EXPECT_EQ(pixelAt(image, g.point(30), scale), Aqua);
    EXPECT_EQ(pixelAt(image, g.point(61), scale), Aqua);
    EXPECT_EQ(pixelAt(image, {g.BeadX(4), g.BeadY(4) + 2}, scale), White) << "centrepiece";
    // The first drawing of a run leaves the cross hollow.
    EXPECT_EQ(pixelAt(image, {165, 340}, scale), Black);
}

// Empty: the box's design size at the screen's density.
INSTANTIATE_TEST_SUITE_P(Rosary, PictureSizes,
                         ::testing::Values(QSize(), QSize(358, 374), QSize(716, 748), QSize(600, 374),
                                           QSize(301, 900)));

TEST(RosaryPicture, DesignSizeScalesTheDrawingDownAtNinetySixDpi)
{
    RosaryPicture picture;
    picture.resize(picture.sizeHint());
    const double twipsPerPixel = 1440.0 / picture.logicalDpiX();
    EXPECT_NEAR(picture.width(), 4296 / twipsPerPixel, 1);
    EXPECT_NEAR(picture.height(), 4488 / twipsPerPixel, 1);
    // Coarser than 12 twips per pixel the box is smaller than the drawing, which then shrinks to fit.
    if (twipsPerPixel > 12) {
        EXPECT_LT(picture.scale(), 1.0);
    } else {
        EXPECT_GE(picture.scale(), 1.0);
    }
}

TEST(RosaryPicture, OnePixelLinesStayCrispAtWholeScales)
{
    RetainedImageCanvas canvas;
    RosaryDrawing drawing;
    drawing.DrawRosary(canvas, RosaryKind::Normal);
    // The arrow's shaft runs along row 149: at scale n it covers exactly n rows of pixels.
    for (int scale : {1, 2, 3}) {
        const QImage image = canvas.image(scale);
        for (int dy = 0; dy < scale; ++dy)
            EXPECT_EQ(image.pixelColor(320 * scale, 149 * scale + dy), White) << scale;
        EXPECT_EQ(image.pixelColor(320 * scale, 149 * scale - 1), Black) << scale;
        EXPECT_EQ(image.pixelColor(320 * scale, 150 * scale), Black) << scale;
    }
}

TEST(RosaryPicture, SecondDrawingFillsTheCrossWithTheLastBeadsColour)
{
    RosaryPicture picture;
    picture.resize(358, 374);
    RosaryDrawing drawing;
    drawing.DrawRosary(picture.canvas(), RosaryKind::Prolife);
    drawing.DrawRosary(picture.canvas(), RosaryKind::Normal);
    EXPECT_EQ(shot(picture).pixelColor(165, 340), White) << "bead 65 of the Prolife drawing";
}

// Pointers the way the bead engine leads them: to the right margin, over the top, round the left.
enum class Shape { Right, Top, Left };

struct PointerCase
{
    Shape shape;
    int beadIndex;
    qint16 mode;
};

qint16 whole(double value)
{
    return static_cast<qint16>(std::nearbyint(value));
}

BeadRecord pointerTo(const RosaryGeometry &g, Shape shape, int i, qint16 &numPoints)
{
    BeadRecord bead;
    bead.AnchorRow = g.AnchorRow;
    bead.AnchorCol = g.AnchorCol;
    switch (shape) {
    case Shape::Right:
        bead.ElbowRow = whole(g.BeadY(i));
        bead.ElbowCol = g.MaxCol;
        bead.TipRow = whole(g.BeadY(i));
        bead.TipCol = whole(g.BeadX(i) + 5);
        numPoints = 2;
        break;
    case Shape::Top:
        bead.ElbowRow = whole(g.BeadY(i) - 20);
        bead.ElbowCol = whole(g.BeadX(i));
        bead.Corner1Row = bead.ElbowRow;
        bead.Corner1Col = g.MaxCol;
        bead.TipRow = whole(g.BeadY(i) - 4);
        bead.TipCol = whole(g.BeadX(i));
        numPoints = 3;
        break;
    case Shape::Left:
        bead.ElbowRow = whole(g.BeadY(i));
        bead.ElbowCol = g.MinCol;
        bead.Corner1Row = g.MinRow;
        bead.Corner1Col = g.MaxCol;
        bead.Corner2Row = g.MinRow;
        bead.Corner2Col = g.MinCol;
        bead.TipRow = whole(g.BeadY(i));
        bead.TipCol = whole(g.BeadX(i) - 5);
        numPoints = 4;
        break;
    }
    return bead;
}

std::string pointerCaseName(const ::testing::TestParamInfo<PointerCase> &info)
{
    static const char *const shapes[] = {"Right", "Top", "Left"};
    return std::string(shapes[int(info.param.shape)]) + "Bead" + std::to_string(info.param.beadIndex) +
           "Mode" + std::to_string(info.param.mode);
}

class PointerErase : public ::testing::TestWithParam<PointerCase>
{
};

TEST_P(PointerErase, LeavesThePictureExactlyAsBefore)
{
    const PointerCase &c = GetParam();
    for (const QSize size : {QSize(), QSize(358, 374), QSize(537, 561)}) {
        RosaryPicture picture;
        picture.resize(size.isValid() ? size : picture.sizeHint());
        RosaryDrawing drawing;
        const RosaryGeometry &g = drawing.DrawRosary(picture.canvas(), KindFromStored(c.mode));
        const QImage before = shot(picture);

        qint16 numPoints = 0;
        BeadRecord bead = pointerTo(g, c.shape, c.beadIndex, numPoints);
        DrawPointer(picture.canvas(), bead, numPoints);
        bead.Drawn = kTrue;
        const QImage pointed = shot(picture);
        EXPECT_NE(pointed, before) << picture.width();
        // Halfway between the elbow and the tip the pointer shows plainly.
        const QPointF middle((bead.ElbowCol + bead.TipCol) / 2.0, (bead.ElbowRow + bead.TipRow) / 2.0);
        EXPECT_GE(brightestNear(pointed, middle, picture.scale()), 0.5) << picture.width();

        ErasePointer(picture.canvas(), bead, numPoints, g.PicBackColor);
        EXPECT_EQ(shot(picture), before) << "a trace is left at width " << picture.width();

        // Erasing again, as stepping on after the end of a rosary does, changes nothing either.
        ErasePointer(picture.canvas(), bead, numPoints, g.PicBackColor);
        EXPECT_EQ(shot(picture), before) << picture.width();
    }
}

INSTANTIATE_TEST_SUITE_P(Rosary, PointerErase,
                         ::testing::Values(PointerCase{Shape::Right, 25, 0}, PointerCase{Shape::Right, 3, 2},
                                           PointerCase{Shape::Right, 64, 1}, PointerCase{Shape::Top, 35, 0},
                                           PointerCase{Shape::Top, 30, 1}, PointerCase{Shape::Left, 45, 1},
                                           PointerCase{Shape::Left, 55, 2}),
                         pointerCaseName);

// A step repaints only the part of the picture its pointer covered and covers now: what is on the
// screen afterwards must be what a paint of the whole picture shows, with no trace of an old pointer
// and no part of the new one missing, at every scale.
TEST(RosaryPicture, RepaintingWhatAStepChangedShowsWhatAWholePaintShows)
{
    const PointerCase walk[] = {{Shape::Right, 3, 0}, {Shape::Right, 25, 0}, {Shape::Top, 35, 0},
                                {Shape::Left, 45, 0}, {Shape::Left, 55, 0},  {Shape::Right, 64, 0},
                                {Shape::Top, 30, 0},  {Shape::Right, 3, 0}};
    for (const QSize size : {QSize(358, 374), QSize(537, 561), QSize(251, 262)}) {
        RosaryPicture picture;
        picture.resize(size);
        picture.show();
        RosaryDrawing drawing;
        const RosaryGeometry &g = drawing.DrawRosary(picture.canvas(), RosaryKind::Normal);
        QCoreApplication::processEvents();
        std::optional<std::pair<BeadRecord, qint16>> shown;
        for (const PointerCase &c : walk) {
            if (shown) ErasePointer(picture.canvas(), shown->first, shown->second, g.PicBackColor);
            qint16 numPoints = 0;
            BeadRecord bead = pointerTo(g, c.shape, c.beadIndex, numPoints);
            DrawPointer(picture.canvas(), bead, numPoints);
            bead.Drawn = kTrue;
            shown.emplace(bead, numPoints);
            QCoreApplication::processEvents();
            const QImage onScreen =
                picture.screen()->grabWindow(picture.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(onScreen.size(), picture.size());
            EXPECT_EQ(onScreen, shot(picture)) << "bead " << c.beadIndex << " at width " << size.width();
        }
    }
}

TEST(RosaryPicture, ANewDrawingTakesTheOldPointerAway)
{
    RosaryPicture picture;
    picture.resize(358, 374);
    RosaryDrawing drawing;
    const RosaryGeometry &g = drawing.DrawRosary(picture.canvas(), RosaryKind::Prolife);
    const QImage fresh = shot(picture);
    qint16 numPoints = 0;
    DrawPointer(picture.canvas(), pointerTo(g, Shape::Left, 45, numPoints), numPoints);
    drawing.DrawRosary(picture.canvas(), RosaryKind::Prolife);
    EXPECT_EQ(shot(picture).pixelColor(100, 5), Gray) << "the pointer's top run is gone";
    // Only the cross differs: it is filled now.
    QImage withoutCross = shot(picture);
    QPainter(&withoutCross).fillRect(QRect(140, 300, 50, 70), Qt::black);
    QImage freshWithoutCross = fresh;
    QPainter(&freshWithoutCross).fillRect(QRect(140, 300, 50, 70), Qt::black);
    EXPECT_EQ(withoutCross, freshWithoutCross);
}

} // namespace
} // namespace rosary
