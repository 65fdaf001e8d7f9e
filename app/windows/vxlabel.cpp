// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/vxlabel.h"

#include "windows/accessible.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QResizeEvent>
#include <QTextOption>
#include <memory>

namespace rosary {

VXLabel::VXLabel(QWidget *parent, Weight weight) : QWidget(parent), m_weight(weight)
{
    setFont(labelFont(weight));
}

namespace {

// CR LF, or a lone CR or LF, starts a new line.
QString withLineBreaks(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

// Plain text: prayer texts and the user's intention are shown as written, never parsed as
// markup. Inside one layout a line break is the Unicode line separator.
void setLayoutText(QTextLayout &layout, const QString &shown)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QString laidOut = shown;
    laidOut.replace(u'\n', QChar::LineSeparator);
    layout.setText(laidOut);
}

} // namespace

void VXLabel::setText(const QString &text)
{
    if (text == m_text) return;
    const QString before = m_shown;
    m_text = text;
    m_shown = withLineBreaks(text);
    setLayoutText(m_layout, m_shown);
    m_layoutSize = QSize();
    update();
    announceTextChange(*this, before, m_shown);
}

void VXLabel::prepare(const QString &text)
{
    const QString shown = withLineBreaks(text);
    if (shown == m_shown || m_drawn.contains(shown) || size().isEmpty()) return;
    QTextLayout layout;
    setLayoutText(layout, shown);
    fit(layout);
    m_drawn.insert(shown, draw(layout).release());
}

void VXLabel::setZoom(double zoom)
{
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    QFont face = labelFont(m_weight);
    if (zoom != 1.0) face.setPointSizeF(face.pointSizeF() * zoom);
    setFont(face);
    update();
}

int VXLabel::lineCount() const
{
    ensureLayout();
    return m_layout.lineCount();
}

qreal VXLabel::shownPointSize() const
{
    ensureLayout();
    return m_layout.font().pointSizeF();
}

const QTextLayout &VXLabel::textLayout() const
{
    ensureLayout();
    return m_layout;
}

void VXLabel::ensureLayout() const
{
    // Compared here rather than in resize events, which a hidden label only gets when shown.
    if (m_layoutSize == size() && m_layoutFont == font()) return;
    fit(m_layout);
    m_layoutSize = size();
    m_layoutFont = font();
}

void VXLabel::fit(QTextLayout &layout) const
{
    // A text taller than the label is set a little smaller, down to a floor, rather than losing
    // its last lines (the Creed does not fit the prayer label in this platform's 8-point faces).
    // Only what still does not fit at the floor is cut off.
    QFont shrunk = font();
    const qreal designSize = shrunk.pointSizeF();
    for (qreal points = designSize; points >= kSmallestPointSize * m_zoom; points -= 0.5 * m_zoom) {
        shrunk.setPointSizeF(points);
        if (layoutAt(layout, shrunk) <= height()) break;
    }
}

qreal VXLabel::layoutAt(QTextLayout &layout, const QFont &face) const
{
    layout.setFont(face);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

std::unique_ptr<QPixmap> VXLabel::draw(const QTextLayout &layout) const
{
    const qreal dpr = devicePixelRatioF();
    auto drawn = std::make_unique<QPixmap>(size() * dpr);
    drawn->setDevicePixelRatio(dpr);
    drawn->fill(Qt::transparent);
    QPainter painter(drawn.get());
    painter.setPen(palette().color(QPalette::WindowText));
    // Lines beyond the label's height fall outside the pixmap and are cut off.
    layout.draw(&painter, QPointF(0, 0));
    return drawn;
}

void VXLabel::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    // object() also marks the drawing as the most recently shown.
    const QPixmap *found = m_drawn.object(m_shown);
    if (found && found->size() != size() * dpr) {
        m_drawn.clear();
        found = nullptr;
    }
    if (!found) {
        ensureLayout();
        auto drawn = draw(m_layout);
        found = drawn.get();
        m_drawn.insert(m_shown, drawn.release());
    }
    QPainter(this).drawPixmap(0, 0, *found);
}

void VXLabel::resizeEvent(QResizeEvent *event)
{
    // No layout manager: the label keeps the size the form gives it and clips what does not fit.
    // Drawings of the old size are of no more use.
    m_drawn.clear();
    QWidget::resizeEvent(event);
}

void VXLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        m_drawn.clear();
    }
    QWidget::changeEvent(event);
}

QFont VXLabel::labelFont(Weight weight)
{
    // The old face is a narrow one; where it is not installed, fontconfig answers its default
    // sans-serif for the name, which is much wider (the Creed would no longer fit its label). So
    // take the first face of the list that is really installed, Arial's metric twin before the
    // default.
    // Looked up in the list of installed families as it stands: hasFamily() would first have
    // fontconfig work out each name's aliases, about a millisecond a name before the first window.
    static const QString installed = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString &face : {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}) {
            if (families.contains(face, Qt::CaseInsensitive)) return face;
        }
        return QString();
    }();
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    if (!installed.isEmpty()) font.setFamily(installed);
    font.setPointSize(8);
    font.setBold(weight == Weight::Bold);
    return font;
}

} // namespace rosary
