// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/resizeform.h"

#include "platform/errors/errors.h"
#include "platform/variant/checked.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace rosary {

namespace {

constexpr QChar Space = u' ';
constexpr QChar CarriageReturn = u'\r';
constexpr QChar LineFeed = u'\n';

// The window of an empty text; the widest and tallest measure a 16-bit twips value holds; the
// room the window needs besides its lines (button, gaps and the slot after the last line).
constexpr double kNarrowestWindow = 3600;
constexpr double kWidestTwips = 32767;
constexpr double kWindowRoom = 2400;

// Whole twips, halves to the even neighbour, in 16 bits.
qint16 round16(double value)
{
    if (!std::isfinite(value)) vexl::raiseStandard(vexl::err::Overflow);
    return vexl::checked16(static_cast<qint64>(std::nearbyint(value)));
}

class LineBreaker
{
public:
    LineBreaker(const QString &text, const TextMeasure &measure, const LineBreakLimits &limits)
        : m_text(text), m_measure(measure), m_limits(limits)
    {
    }

    QStringList run();

private:
    // Positions are indexes into the text (0-based); -1 stands for "no space seen yet".
    bool fits(qsizetype from, qsizetype length) const
    {
        return m_measure(QStringView(m_text).mid(from, length)) + m_limits.textMargin <= m_limits.widthLimit;
    }
    // The line from lineStart has no space of its own to break at the usual way (its first word is
    // wider than a line, or the space to break at lies on an earlier line): break at the last space
    // before end whose text fits, or else inside the word, keeping at least one character, so that
    // every line moves the scan on. Returns the position where the next line starts.
    qsizetype breakWithoutSpace(qsizetype lineStart, qsizetype end, QString &slot) const;

    const QString &m_text;
    const TextMeasure &m_measure;
    const LineBreakLimits &m_limits;
};

qsizetype LineBreaker::breakWithoutSpace(qsizetype lineStart, qsizetype end, QString &slot) const
{
    for (qsizetype space = end; space > lineStart; --space) {
        if (space < m_text.size() && m_text.at(space) == Space && fits(lineStart, space - lineStart)) {
            slot = m_text.mid(lineStart, space - lineStart);
            return space + 1;
        }
    }
    // The longest head of the word that fits; widths grow with length, so search by halves.
    qsizetype low = 1;
    qsizetype high = end - lineStart;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(lineStart, mid))
            low = mid;
        else
            high = mid - 1;
    }
    slot = m_text.mid(lineStart, low);
    return lineStart + low;
}

QStringList LineBreaker::run()
{
    QStringList lines;
    const qsizetype length = m_text.size();
    qsizetype position = 0;
    qsizetype lastSpace = -1;
    qsizetype spaceBefore = -1;
    bool isSpace = false;

    for (;;) {
        // A new line.
        const qsizetype lineStart = position;
        lines.append(QString());
        QString &slot = lines.last();
        if (lines.size() > m_limits.lineLimit) return lines;

        for (;;) {
            if (position >= length) {
                slot = m_text.mid(lineStart);
                return lines;
            }
            const QChar c = m_text.at(position);
            if (c == Space) {
                isSpace = true;
                spaceBefore = lastSpace;
                lastSpace = position;
            } else if (c == CarriageReturn) {
                if (fits(lineStart, position - lineStart)) {
                    slot = m_text.mid(lineStart, position - lineStart);
                    // A lone CR would otherwise swallow the character after it.
                    const bool pair = position + 1 < length && m_text.at(position + 1) == LineFeed;
                    position += pair ? 2 : 1;
                } else if (lastSpace >= lineStart && fits(lineStart, lastSpace - lineStart)) {
                    slot = m_text.mid(lineStart, lastSpace - lineStart);
                    position = lastSpace + 1;
                } else {
                    position = breakWithoutSpace(lineStart, position, slot);
                }
                break;
            } else {
                isSpace = false;
            }
            ++position;

            // The fit test, made at each space and at the end of the text.
            if ((position >= length || isSpace) && !fits(lineStart, position - lineStart)) {
                if (spaceBefore >= lineStart && fits(lineStart, spaceBefore - lineStart)) {
                    slot = m_text.mid(lineStart, spaceBefore - lineStart);
                    position = spaceBefore + 1;
                } else {
                    position = breakWithoutSpace(lineStart, position, slot);
                    // A word broken to its very end leaves no empty line behind it.
                    if (position >= length) return lines;
                }
                break;
            }
        }
    }
}

} // namespace

TextMeasure characterAdvanceMeasure(const QFont &font, double twipsPerPixel)
{
    struct Advances
    {
        QFontMetricsF metrics;
        std::array<double, 256> latin1{}; // 0 until measured: no printable character has no width
        QHash<char16_t, double> others;

        double of(QChar c)
        {
            const char16_t code = c.unicode();
            if (code < latin1.size()) {
                double &known = latin1[code];
                if (known == 0) known = metrics.horizontalAdvance(c);
                return known;
            }
            const auto found = others.constFind(code);
            if (found != others.constEnd()) return *found;
            return others[code] = metrics.horizontalAdvance(c);
        }
    };
    auto advances = std::make_shared<Advances>(Advances{QFontMetricsF(font), {}, {}});
    return [advances, twipsPerPixel](QStringView text) {
        double width = 0;
        for (const QChar c : text)
            width += advances->of(c);
        return width * twipsPerPixel;
    };
}

QStringList breakLines(const QString &text, const TextMeasure &measure, const LineBreakLimits &limits)
{
    return LineBreaker(text, measure, limits).run();
}

ExtraWindowLayout extraWindowWidth(qsizetype textLength, double lineHeight, double screenWidth,
                                   double screenHeight, qint16 textMargin)
{
    ExtraWindowLayout layout;
    layout.lineHeight = round16(lineHeight);
    if (layout.lineHeight <= 0) vexl::raiseStandard(vexl::err::DivisionByZero);
    // The text area holds the lines and one slot more; with the button's room below it the window's
    // height must still fit 16 bits, however tall the screen.
    const double tallest = std::min(screenHeight, kWidestTwips - kWindowRoom) - textMargin;
    const qint16 lines = round16(std::max(0.0, tallest) / layout.lineHeight);
    layout.lineLimit = lines < 1 ? qint16(1) : lines;
    const double widest =
        screenWidth > 0 ? std::clamp(screenWidth, kNarrowestWindow, kWidestTwips) : kWidestTwips;
    layout.windowWidth =
        std::min(static_cast<double>(textLength) / 1000.0 * 2500.0 + kNarrowestWindow, widest);
    layout.widthLimit = round16(layout.windowWidth - 100);
    return layout;
}

void placeExtraControls(ExtraWindowLayout &layout, qsizetype lineCount, double commandWidth,
                        double commandHeight)
{
    const qint16 h = layout.lineHeight;
    layout.pictureWidth = layout.windowWidth - h;
    layout.pictureHeight = vexl::checked16(qint64(h) * lineCount);
    layout.windowHeight = layout.pictureHeight + commandHeight + 50 + h + 350;
    layout.commandTop = layout.pictureHeight + 125;
    layout.commandLeft = layout.windowWidth - commandWidth - 250;
    layout.pictureTop = layout.pictureLeft = h / 2;
}

} // namespace rosary
