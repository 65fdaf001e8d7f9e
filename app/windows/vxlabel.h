// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCache>
#include <QFont>
#include <QPixmap>
#include <QTextLayout>
#include <QWidget>
#include <memory>

namespace rosary {

// The rich-text label the windows show their texts in (txtPray, txtMystery, lblCaption). The program
// only ever sets its text and shows or hides it; it never reads it back, moves or resizes it.
class VXLabel : public QWidget
{
    Q_OBJECT
public:
    enum class Weight { Regular, Bold };

    explicit VXLabel(QWidget *parent = nullptr, Weight weight = Weight::Bold);

    // The control's value: shown at once in the label's own font, broken into lines inside its
    // width; CR LF (or a lone CR or LF) starts a new line. A text taller than the label is set a
    // little smaller; only what does not fit even then is cut off.
    void setText(const QString &text);
    // Lays out and draws a text the label may be given soon, so that setting it then costs no
    // more than a copy. Nothing shown changes.
    void prepare(const QString &text);
    // What was last set, exactly as passed.
    QString text() const { return m_text; }
    // What the label shows: the text with its line breaks normalised.
    QString shownText() const { return m_shown; }
    // The lines the text is broken into at the label's current width.
    int lineCount() const;
    // The point size the text is shown in: the label's own, or smaller for a text that would not
    // fit its height otherwise.
    qreal shownPointSize() const;
    // The shown text laid out as drawn (line separators in place of the line breaks).
    const QTextLayout &textLayout() const;

    // "MS Sans Serif" 8 points in the given weight, falling back to the desktop's sans-serif face.
    static QFont labelFont(Weight weight);
    // Shows the text `zoom` times its design size (1 for the design size).
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void ensureLayout() const;
    // Lays a text out at the label's width in its font, or smaller where it would not fit.
    void fit(QTextLayout &layout) const;
    // Lays the text out in face at the label's width; answers the height it takes.
    qreal layoutAt(QTextLayout &layout, const QFont &face) const;
    std::unique_ptr<QPixmap> draw(const QTextLayout &layout) const;
    static constexpr qreal kSmallestPointSize = 6.5;

    Weight m_weight;
    double m_zoom = 1.0;

    QString m_text;
    QString m_shown;
    // Laid out once per text, font and width, not on every paint: the prayer label repaints at
    // every step and the longest prayers run to hundreds of characters.
    mutable QTextLayout m_layout;
    mutable QSize m_layoutSize; // invalid until laid out
    mutable QFont m_layoutFont;
    // Drawn texts by text, kept until the font, colours or size change, so a repaint is one copy:
    // the prayer label cycles through a handful of texts, which are then drawn once each. The
    // least recently shown goes first.
    static constexpr qsizetype kDrawnLimit = 16;
    QCache<QString, QPixmap> m_drawn{kDrawnLimit};
};

} // namespace rosary
