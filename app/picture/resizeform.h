// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace rosary {

// Width of a piece of text in twips, in the font the lines will be printed in.
using TextMeasure = std::function<double(QStringView)>;

// Measures text as the sum of its characters' advances in `font`, scaled by twipsPerPixel. Like the
// original's text measuring it takes no kerning into account, which can only make a printed line
// narrower than measured; each character is measured once, so breaking a long prayer stays cheap.
TextMeasure characterAdvanceMeasure(const QFont &font, double twipsPerPixel);

// What a line may take. Widths are in twips.
struct LineBreakLimits
{
    double textMargin = 0; // horizontal allowance added to every measured width
    double widthLimit = 0; // a line plus the margin must not be wider than this
    qint16 lineLimit = 1;  // lines the screen can hold; the text is cut after them
};

// Breaks a prayer text into the lines of the extra-prayer window. Lines break before the word whose
// trailing space would pass the width limit, and at every CR LF. When the text needs more lines than
// the limit allows, the result holds lineLimit lines and one empty slot after them (the window is
// sized for that slot too) and the rest of the text is not shown. A word wider than a whole line is
// broken inside the word.
QStringList breakLines(const QString &text, const TextMeasure &measure, const LineBreakLimits &limits);

// Sizes of the extra-prayer window and its two controls, in twips.
struct ExtraWindowLayout
{
    qint16 lineHeight = 0; // height of "TEST" in the text area's font
    qint16 lineLimit = 1;
    double windowWidth = 0;
    qint16 widthLimit = 0;
    double pictureLeft = 0, pictureTop = 0, pictureWidth = 0, pictureHeight = 0;
    double windowHeight = 0;
    double commandLeft = 0, commandTop = 0;
};

// The window width and the line limits for a text of textLength characters. The width grows with
// the length but stops at the screen's width (0: no screen known) and at what 16 bits hold, so a
// long text, such as an intention pasted by the user, takes more lines instead. screenWidth,
// screenHeight, textMargin and lineHeight in twips; lineHeight must be positive.
ExtraWindowLayout extraWindowWidth(qsizetype textLength, double lineHeight, double screenWidth,
                                   double screenHeight, qint16 textMargin);

// Completes the layout once the number of lines is known; commandWidth and commandHeight are the
// Ok button's size.
void placeExtraControls(ExtraWindowLayout &layout, qsizetype lineCount, double commandWidth,
                        double commandHeight);

} // namespace rosary
