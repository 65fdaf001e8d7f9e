// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace rosary {

// How the main window is coloured: as it always was, or with high contrast for readers who cannot
// read black on cyan; the high-contrast look is light (black on white) or, on a dark desktop,
// dark (white on black).
enum class Contrast { Normal, Light, Dark };

// The colour a colour of the rosary picture is shown in. `background` is the picture's background
// (black, or gray in the Prolife rosary), which becomes the contrast look's ground. Under high
// contrast every colour the drawing uses keeps a colour of its own, distinct from the ground and
// from the others, so the Prolife decades stay told apart; Normal shows every colour as drawn.
QColor ContrastColour(const QColor &colour, const QColor &background, Contrast contrast);

// The ground and the text colour of the main window while a rosary is shown.
QColor ContrastBackdrop(Contrast contrast);
QColor ContrastText(Contrast contrast);

} // namespace rosary
