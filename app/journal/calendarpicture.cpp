// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/calendarpicture.h"

#include <QLocale>
#include <QPainter>
#include <cmath>

namespace rosary {

namespace {

// Lays out and paints the journal's year calendar. Every position comes from one rule: a day's
// column is the number of whole weeks since the Monday on or before first(), and its row is its
// weekday. size, dayRect, dayAt and the month labels all derive from that rule. key places the
// colour key under the seven rows. paint draws the month names, weekday names, day squares,
// selection outline and key in that order, and leaves the painter's state as it found it.
constexpr double kPitch = JournalCalendar::Cell + JournalCalendar::Gap;
// The key's order. None is left out, so empty days get no key entry; seven entries fill a row of
// four and a row of three.
constexpr DayKind kKeyed[] = {DayKind::Joyful,  DayKind::Sorrowful, DayKind::Glorious, DayKind::Luminous,
                              DayKind::Chaplet, DayKind::Rosary,    DayKind::Several};

} // namespace

JournalCalendar::JournalCalendar(const QDate &today, QMap<QDate, DayKind> days)
    : m_today(today), m_days(std::move(days))
{
}

QDate JournalCalendar::firstMonday() const
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Thursday start steps back 3 days.
    return first().addDays(1 - first().dayOfWeek());
}

QSizeF JournalCalendar::size() const
{
    // When first() is a Monday, today is 364 days on, giving 52 + 1 = 53 columns. The width is
    // then 34 + 53 × 15 = 829 and the height 18 + 105 + 48 = 171.
    const qint64 weeks = firstMonday().daysTo(m_today) / 7 + 1;
    return {LeftMargin + weeks * kPitch, TopMargin + 7 * kPitch + KeyHeight};
}

QRectF JournalCalendar::dayRect(const QDate &day) const
{
    // An empty rectangle is the "not shown" answer that callers test with isEmpty.
    if (!day.isValid() || day < first() || day > m_today) return {};
    const qint64 week = firstMonday().daysTo(day) / 7;
    const int row = day.dayOfWeek() - 1;
    return {LeftMargin + week * kPitch, TopMargin + row * kPitch, Cell, Cell};
}

std::optional<QDate> JournalCalendar::dayAt(const QPointF &point) const
{
    const double x = (point.x() - LeftMargin) / kPitch;
    const double y = (point.y() - TopMargin) / kPitch;
    // Only a point left of the grid, above it or below its seven rows is rejected here; anything
    // to the right reaches the check below.
    if (x < 0 || y < 0 || y >= 7) return std::nullopt;
    const QDate day = firstMonday().addDays(qint64(std::floor(x)) * 7 + qint64(std::floor(y)));
    // Rejects points in the gaps and on days outside the year. Example: x = 47 gives (47 - 34) /
    // 15 = 0.87, so column 0, whose square ends at 46, so there is no day.
    if (!dayRect(day).contains(point)) return std::nullopt;
    return day;
}

QColor JournalCalendar::colour(DayKind kind)
{
    switch (kind) {
    case DayKind::None:
        return QColor(0xe4, 0xe4, 0xe4);
    case DayKind::Joyful:
        return QColor(0x8c, 0xc8, 0xff); // light blue
    case DayKind::Sorrowful:
        return QColor(0x6a, 0x1b, 0x9a); // deep violet
    case DayKind::Glorious:
        return QColor(0xf2, 0xb7, 0x05); // gold
    case DayKind::Luminous:
        return QColor(0x2e, 0x9e, 0x4f); // green
    case DayKind::Chaplet:
        return QColor(0xc6, 0x28, 0x28); // red
    case DayKind::Rosary:
        return QColor(0x60, 0x7d, 0x8b); // slate
    case DayKind::Several:
        return QColor(0x21, 0x21, 0x21); // near black
    }
    // Reached only by a value outside the listed kinds, which gets an invalid colour.
    return {};
}

QList<JournalCalendar::KeyEntry> JournalCalendar::key(const QFontMetricsF &metrics) const
{
    // A swatch and a name for each colour, in two rows under the days, so it is no wider than they
    // are. Each row shares out all of that width among its names, which longer translations need.
    QList<KeyEntry> entries;
    const int perRow = 4;
    const int keyed = int(std::size(kKeyed));
    for (int i = 0; i < keyed; ++i) {
        // Example: i = 5 is in the second row, where 7 - 4 = 3 entries remain, so inRow is 3; the
        // first row has min(4, 7) = 4.
        const int inRow = std::min(perRow, keyed - i / perRow * perRow);
        // With the 829-unit width, each entry gets 795 / 4 = 198.75 units in the first row and 265
        // in the second.
        const double column = (size().width() - LeftMargin) / inRow;
        const double x = LeftMargin + (i % perRow) * column;
        const double y = TopMargin + 7 * kPitch + 8 + (i / perRow) * 20.0;
        // The text starts Cell + 4 after the swatch and is cut 4 units before the next column.
        entries.append({kKeyed[i], QRectF(x, y, Cell, Cell), QPointF(x + Cell + 4, y + Cell - 1),
                        metrics.elidedText(DayKindName(kKeyed[i]), Qt::ElideRight, column - Cell - 8)});
    }
    return entries;
}

void JournalCalendar::paint(QPainter &painter, const QColor &ink, const std::optional<QDate> &selected) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QLocale locale;
    painter.setPen(ink);
    // The months, above the week in which each begins.
    for (QDate month(first().year(), first().month(), 1); month <= m_today; month = month.addMonths(1)) {
        const QDate shownFrom = std::max(month, first());
        const QRectF square = dayRect(shownFrom);
        // Skips a month the picture begins partway through when fewer than 14 of its days are
        // shown. Example: a start 12 days before a month ends drops that month's name, which would
        // otherwise crowd the next one's.
        if (square.isEmpty() || (shownFrom != month && shownFrom.daysTo(month.addMonths(1)) < 14)) continue;
        painter.drawText(QPointF(square.left(), TopMargin - 5),
                         locale.monthName(month.month(), QLocale::ShortFormat));
    }
    // Names only rows 0, 2 and 4, that is Monday, Wednesday and Friday.
    for (int row : {0, 2, 4})
        painter.drawText(QPointF(0, TopMargin + row * kPitch + Cell - 1),
                         locale.dayName(row + 1, QLocale::ShortFormat));

    painter.setPen(Qt::NoPen);
    for (QDate day = first(); day <= m_today; day = day.addDays(1)) {
        painter.setBrush(colour(kindOf(day)));
        painter.drawRect(dayRect(day));
    }
    if (selected && !dayRect(*selected).isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, 2));
        // Growing the square by 1.5 puts the inner edge of the 2-wide pen half a unit outside it,
        // so the day's fill stays visible.
        painter.drawRect(dayRect(*selected).adjusted(-1.5, -1.5, 1.5, 1.5));
    }

    // The key of the colours.
    for (const KeyEntry &entry : key(QFontMetricsF(painter.font()))) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour(entry.kind));
        painter.drawRect(entry.swatch);
        painter.setPen(ink);
        painter.drawText(entry.textAt, entry.text);
    }
    // Matches the save at the start, undoing the pen, brush and render hint changes for the
    // caller.
    painter.restore();
}

} // namespace rosary
