// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/companionlayout.h"

#include "session/module1.h"

#include <QWidget>

namespace rosary {

double windowZoom()
{
    return Module1::Options.zoom / double(Preferences::NormalZoom);
}

// A zoomed twip is a larger one: the design measures stay as they are and come out larger.
int twipsToPixelsX(const QWidget &widget, double twips)
{
    return Module1::TwipsToPixels(twips, widget.logicalDpiX() * windowZoom());
}

int twipsToPixelsY(const QWidget &widget, double twips)
{
    return Module1::TwipsToPixels(twips, widget.logicalDpiY() * windowZoom());
}

double pixelsToTwipsX(const QWidget &widget, double pixels)
{
    return Module1::PixelsToTwipsF(pixels, widget.logicalDpiX() * windowZoom());
}

double pixelsToTwipsY(const QWidget &widget, double pixels)
{
    return Module1::PixelsToTwipsF(pixels, widget.logicalDpiY() * windowZoom());
}

QRect twipsRect(const QWidget &widget, double left, double top, double width, double height)
{
    return QRect(twipsToPixelsX(widget, left), twipsToPixelsY(widget, top), twipsToPixelsX(widget, width),
                 twipsToPixelsY(widget, height));
}

void setClientSizeTwips(QWidget &window, double width, double height)
{
    window.setFixedSize(twipsToPixelsX(window, width), twipsToPixelsY(window, height));
}

QFont designFont(const QString &family, int pointSize, bool bold)
{
    QFont font(family, pointSize);
    font.setBold(bold);
    return zoomedFont(font, pointSize);
}

void applyZoomedFont(QWidget &control)
{
    control.setFont(QFont());
    if (windowZoom() != 1.0) control.setFont(zoomedFont(control.font(), control.font().pointSizeF()));
}

QFont zoomedFont(QFont font, double designPointSize)
{
    // At the design size the font is left exactly as made.
    if (windowZoom() != 1.0) font.setPointSizeF(designPointSize * windowZoom());
    return font;
}

} // namespace rosary
