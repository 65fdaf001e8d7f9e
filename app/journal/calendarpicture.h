// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/journalstats.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

class QFontMetricsF;
class QPainter;

namespace rosary {

// The past year as a picture: one square per day, a column per week (Monday at the top), each
// day coloured by what was prayed on it, the months named above and a key of the colours below.
// Days before the year or after today are left out.
class JournalCalendar
{
public:
    static constexpr double Cell = 12;
    static constexpr double Gap = 3;
    static constexpr double LeftMargin = 34; // the weekday names
    static constexpr double TopMargin = 18;  // the month names
    static constexpr double KeyHeight = 48;  // two rows of the key

    JournalCalendar(const QDate &today, QMap<QDate, DayKind> days);

    // The first day shown: 364 days before today, so the picture holds a whole year.
    QDate first() const { return m_today.addDays(-364); }
    QDate today() const { return m_today; }
    DayKind kindOf(const QDate &day) const { return m_days.value(day, DayKind::None); }
    // The picture's size in its own units (pixels at scale 1).
    QSizeF size() const;
    // The square of `day`; empty for a day not shown.
    QRectF dayRect(const QDate &day) const;
    // The day whose square holds `point`, if any.
    std::optional<QDate> dayAt(const QPointF &point) const;
    // The fill of a day of `kind`: told apart from one another and from the empty days in colour
    // and lightness, so they are told apart without colour vision too.
    static QColor colour(DayKind kind);

    // One name of the key of colours: its swatch, where its text starts (on the baseline), and the
    // text as drawn, shortened with an ellipsis where its share of the width is too narrow for it.
    struct KeyEntry
    {
        DayKind kind = DayKind::None;
        QRectF swatch;
        QPointF textAt;
        QString text;
    };
    // The key as the picture draws it with a font of `metrics`.
    QList<KeyEntry> key(const QFontMetricsF &metrics) const;

    // Paints the picture at the painter's origin in its own units; `selected` is outlined, with
    // `ink` for the texts and the outline.
    void paint(QPainter &painter, const QColor &ink,
               const std::optional<QDate> &selected = std::nullopt) const;

private:
    // Monday of the first week shown.
    QDate firstMonday() const;

    QDate m_today;
    QMap<QDate, DayKind> m_days;
};

} // namespace rosary
