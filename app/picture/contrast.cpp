// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/contrast.h"

#include <array>

namespace rosary {

namespace {

// The colours of the drawing (the 16-colour palette entries it uses) and what each becomes.
struct ColourPair
{
    QRgb drawn;
    QRgb light; // on white: dark and saturated
    QRgb dark;  // on black: the drawing's own bright colours, black itself lifted to gray
};

constexpr std::array<ColourPair, 8> kPairs{{
    {qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(128, 128, 128)}, // dark Prolife beads
    {qRgb(0, 0, 255), qRgb(0, 0, 170), qRgb(80, 80, 255)},     // blue beads
    {qRgb(0, 255, 0), qRgb(0, 120, 0), qRgb(0, 255, 0)},       // green beads
    {qRgb(0, 255, 255), qRgb(0, 95, 120), qRgb(0, 255, 255)},  // beads, cross
    {qRgb(255, 0, 0), qRgb(180, 0, 0), qRgb(255, 70, 70)},     // red beads
    {qRgb(255, 0, 255), qRgb(150, 0, 150), qRgb(255, 0, 255)}, // pendant Prolife beads
    {qRgb(255, 255, 0), qRgb(140, 100, 0), qRgb(255, 255, 0)}, // chain
    {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 255)}, // pointer, arrow, white beads
}};

} // namespace

QColor ContrastColour(const QColor &colour, const QColor &background, Contrast contrast)
{
    if (contrast == Contrast::Normal) return colour;
    if (colour.rgb() == background.rgb()) return ContrastBackdrop(contrast);
    for (const ColourPair &pair : kPairs)
        if (pair.drawn == colour.rgb())
            return QColor::fromRgb(contrast == Contrast::Light ? pair.light : pair.dark);
    // A colour the drawing never uses: black or white, whichever stands out from the ground.
    return ContrastText(contrast);
}

QColor ContrastBackdrop(Contrast contrast)
{
    switch (contrast) {
    case Contrast::Light:
        return Qt::white;
    case Contrast::Dark:
        return Qt::black;
    case Contrast::Normal:
        break;
    }
    return QColor(0x00, 0xFF, 0xFF); // &HFFFF00, the original cyan
}

QColor ContrastText(Contrast contrast)
{
    return contrast == Contrast::Dark ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace rosary
