#include "windows/vxlabel.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTextOption>

namespace rosary {

VXLabel::VXLabel(QWidget *parent, Weight weight) : QWidget(parent)
{
    setFont(labelFont(weight));
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    m_layout.setTextOption(option);
}

void VXLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_shown = text;
    m_shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_shown.replace(u'\r', u'\n');
    // Plain text: prayer texts and the user's intention are shown as written, never parsed as
    // markup. Inside one layout a line break is the Unicode line separator.
    QString laidOut = m_shown;
    laidOut.replace(u'\n', QChar::LineSeparator);
    m_layout.setText(laidOut);
    m_layoutWidth = -1;
    update();
}

int VXLabel::lineCount() const
{
    ensureLayout();
    return m_layout.lineCount();
}

void VXLabel::ensureLayout() const
{
    if (m_layoutWidth == width())
        return;
    m_layout.setFont(font());
    m_layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout.endLayout();
    m_layoutWidth = width();
}

void VXLabel::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    auto found = m_drawn.find(m_shown);
    if (found == m_drawn.end()) {
        ensureLayout();
        QPixmap drawn(size() * dpr);
        drawn.setDevicePixelRatio(dpr);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setPen(palette().color(QPalette::WindowText));
        // Lines beyond the label's height fall outside the pixmap and are cut off.
        m_layout.draw(&painter, QPointF(0, 0));
        painter.end();
        if (m_drawnOrder.size() >= kDrawnLimit)
            m_drawn.remove(m_drawnOrder.takeFirst());
        found = m_drawn.insert(m_shown, drawn);
    } else {
        m_drawnOrder.removeOne(m_shown);
    }
    m_drawnOrder.append(m_shown);
    QPainter(this).drawPixmap(0, 0, *found);
}

void VXLabel::resizeEvent(QResizeEvent *event)
{
    // No layout manager: the label keeps the size the form gives it and clips what does not fit.
    if (event->size().width() != event->oldSize().width())
        m_layoutWidth = -1;
    m_drawn.clear();
    m_drawnOrder.clear();
    QWidget::resizeEvent(event);
}

void VXLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_layoutWidth = -1;
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        m_drawn.clear();
        m_drawnOrder.clear();
    }
    QWidget::changeEvent(event);
}

QFont VXLabel::labelFont(Weight weight)
{
    QFont font;
    // fontconfig maps the old face name to a metric-compatible one where it has one; the rest
    // of the list keeps a plain sans-serif face when it does not.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    font.setBold(weight == Weight::Bold);
    return font;
}

} // namespace rosary
