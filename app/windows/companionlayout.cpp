#include "windows/companionlayout.h"

#include <QWidget>
#include <cmath>

namespace rosary {

namespace {
constexpr double TwipsPerInch = 1440.0;
}

int twipsToPixelsX(const QWidget &widget, double twips)
{
    return static_cast<int>(std::lround(twips * widget.logicalDpiX() / TwipsPerInch));
}

int twipsToPixelsY(const QWidget &widget, double twips)
{
    return static_cast<int>(std::lround(twips * widget.logicalDpiY() / TwipsPerInch));
}

double pixelsToTwipsX(const QWidget &widget, double pixels)
{
    return pixels * TwipsPerInch / widget.logicalDpiX();
}

double pixelsToTwipsY(const QWidget &widget, double pixels)
{
    return pixels * TwipsPerInch / widget.logicalDpiY();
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
