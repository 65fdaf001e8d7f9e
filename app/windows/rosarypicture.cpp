#include "windows/rosarypicture.h"

#include "session/module1.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace rosary {

namespace {

// The design size of the picture box, in twips.
constexpr int kDesignWidth = 4296;
constexpr int kDesignHeight = 4488;

} // namespace

RosaryPicture::RosaryPicture(QWidget *parent) : QWidget(parent)
{
    // Every paint covers the whole box: the background first, then the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas.setChangedHandler([this] { update(); });
}

double RosaryPicture::scale() const
{
    const QSizeF picture = m_canvas.logicalSize();
    return std::min(width() / picture.width(), height() / picture.height());
}

QSize RosaryPicture::sizeHint() const
{
    return {Module1::TwipsToPixels(kDesignWidth, logicalDpiX()),
            Module1::TwipsToPixels(kDesignHeight, logicalDpiY())};
}

void RosaryPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_canvas.shownBackColor());
    m_canvas.paint(painter, scale());
}

} // namespace rosary
