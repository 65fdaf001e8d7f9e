// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-contrast look of the rosary picture: every colour the drawing uses stays readable on the
// look's ground and apart from the others (the Prolife decades are told by colour), and the retained
// picture shows it without changing what was drawn.

#include "picture/canvasimage.h"
#include "picture/contrast.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace rosary {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kGray(128, 128, 128);
const QColor kCyan(0, 255, 255);
const QColor kWhite(255, 255, 255);

// The colours the drawing uses besides its background: the Prolife beads, the beads and cross, the
// chain, and the white of the pointer, arrow and centrepiece.
const std::vector<QColor> kDrawn{kBlack,
                                 QColor(0, 0, 255),
                                 QColor(0, 255, 0),
                                 kCyan,
                                 QColor(255, 0, 0),
                                 QColor(255, 0, 255),
                                 QColor(255, 255, 0),
                                 kWhite};

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct LookCase
{
    Contrast look;
    QColor ground;
    const char *name;
};

// In both looks and on both backgrounds (black; gray in the Prolife rosary) every colour the
// drawing uses stands out from the ground by at least 3:1 (what the guidelines ask of graphics)
// and no two of them become one.
TEST(ContrastColour, EveryDrawnColourIsReadableAndKeepsItsOwnColour)
{
    const LookCase looks[] = {{Contrast::Light, kWhite, "light"}, {Contrast::Dark, kBlack, "dark"}};
    for (const LookCase &look : looks) {
        for (const QColor &background : {kBlack, kGray}) {
            SCOPED_TRACE(testing::Message() << look.name << " on " << background.name().toStdString());
            EXPECT_EQ(ContrastColour(background, background, look.look), look.ground);
            std::vector<QRgb> shown;
            for (const QColor &drawn : kDrawn) {
                if (drawn == background) continue;
                const QColor colour = ContrastColour(drawn, background, look.look);
                EXPECT_GE(contrastRatio(colour, look.ground), 3.0)
                    << drawn.name().toStdString() << " -> " << colour.name().toStdString();
                shown.push_back(colour.rgb());
            }
            std::sort(shown.begin(), shown.end());
            EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end())
                << "two colours became one";
        }
    }
}

TEST(ContrastColour, NormalShowsEveryColourAsDrawn)
{
    for (const QColor &background : {kBlack, kGray})
        for (const QColor &drawn : kDrawn)
            EXPECT_EQ(ContrastColour(drawn, background, Contrast::Normal), drawn);
    EXPECT_EQ(ContrastBackdrop(Contrast::Normal), kCyan);
    EXPECT_EQ(ContrastBackdrop(Contrast::Light), kWhite);
    EXPECT_EQ(ContrastText(Contrast::Light), kBlack);
    EXPECT_EQ(ContrastBackdrop(Contrast::Dark), kBlack);
    EXPECT_EQ(ContrastText(Contrast::Dark), kWhite);
}

// The retained picture shows the look it is set to at once (no image of the other look is kept),
// keeps what was drawn, and still erases the pointer completely.
TEST(RetainedImageCanvas, ShowsTheContrastLookWithoutChangingTheDrawing)
{
    RetainedImageCanvas canvas;
    canvas.setBackColor(kBlack);
    canvas.disc(QPointF(40, 40), 3, kCyan);
    canvas.pointerLine(QPointF(100, 10), QPointF(100, 60), kWhite);
    const auto at = [&](int x, int y) { return canvas.image(2.0).pixelColor(2 * x + 1, 2 * y + 1); };

    EXPECT_EQ(at(40, 40), kCyan);
    EXPECT_EQ(at(5, 5), kBlack);
    canvas.setContrast(Contrast::Light);
    EXPECT_EQ(canvas.backColor(), kBlack) << "the drawing keeps its own background";
    EXPECT_EQ(canvas.shownBackColor(), kWhite);
    EXPECT_EQ(at(5, 5), kWhite);
    EXPECT_EQ(at(40, 40), ContrastColour(kCyan, kBlack, Contrast::Light));
    EXPECT_EQ(at(100, 30), kBlack) << "the white pointer shows black on white";

    canvas.pointerLine(QPointF(100, 10), QPointF(100, 60), kBlack); // erased in the background colour
    EXPECT_EQ(at(100, 30), kWhite);

    canvas.setContrast(Contrast::Normal);
    EXPECT_EQ(at(40, 40), kCyan);
    EXPECT_EQ(at(5, 5), kBlack);
}

} // namespace
} // namespace rosary
