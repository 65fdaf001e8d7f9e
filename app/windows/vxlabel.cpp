#include "windows/vxlabel.h"

#include <QLabel>
#include <QResizeEvent>

namespace rosary {

VXLabel::VXLabel(QWidget *parent, Weight weight) : QWidget(parent), m_label(new QLabel(this))
{
    setFont(labelFont(weight));
    // Plain text: prayer texts and the user's intention are shown as written, never parsed as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setGeometry(rect());
}

void VXLabel::setText(const QString &text)
{
    m_text = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    m_label->setText(shown);
}

QString VXLabel::shownText() const
{
    return m_label->text();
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

void VXLabel::resizeEvent(QResizeEvent *event)
{
    // No layout: the label fills the control and clips what does not fit, instead of asking the
    // form to grow.
    m_label->setGeometry(QRect(QPoint(0, 0), event->size()));
    QWidget::resizeEvent(event);
}

} // namespace rosary
