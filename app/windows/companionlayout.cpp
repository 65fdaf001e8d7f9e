#include "windows/companionlayout.h"

#include "session/module1.h"

#include <QWidget>

namespace rosary {

int twipsToPixelsX(const QWidget &widget, double twips)
{
    return Module1::TwipsToPixels(twips, widget.logicalDpiX());
}

int twipsToPixelsY(const QWidget &widget, double twips)
{
    return Module1::TwipsToPixels(twips, widget.logicalDpiY());
}

double pixelsToTwipsX(const QWidget &widget, double pixels)
{
    return Module1::PixelsToTwipsF(pixels, widget.logicalDpiX());
}

double pixelsToTwipsY(const QWidget &widget, double pixels)
{
    return Module1::PixelsToTwipsF(pixels, widget.logicalDpiY());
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
    return font;
}

} // namespace rosary
