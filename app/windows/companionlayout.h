// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

namespace rosary {

// Window geometry of the companion windows is designed in twips (1440 per inch); these turn it
// into pixels at the widget's logical DPI and back, enlarged by the zoom the user chose (at 100%
// a twip is what it always was).
int twipsToPixelsX(const QWidget &widget, double twips);
int twipsToPixelsY(const QWidget &widget, double twips);
double pixelsToTwipsX(const QWidget &widget, double pixels);
double pixelsToTwipsY(const QWidget &widget, double pixels);
QRect twipsRect(const QWidget &widget, double left, double top, double width, double height);
// Sets the size of the window's client area.
void setClientSizeTwips(QWidget &window, double width, double height);

// A font by family and point size, bold or not, enlarged by the zoom.
QFont designFont(const QString &family, int pointSize, bool bold);
// The font at the zoom: its design point size times the zoom.
QFont zoomedFont(QFont font, double designPointSize);

// The zoom the windows are shown at: 1 for their design size.
double windowZoom();
// Gives a control the font it inherits enlarged by the zoom; at the design size it inherits it as
// it always did.
void applyZoomedFont(QWidget &control);

} // namespace rosary
