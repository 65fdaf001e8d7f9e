// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal's calendar picture for a fixture year, checked at chosen days' colours.
#include "journal/calendarpicture.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace rosary {
namespace {

const QDate kToday(2026, 3, 10); // a Tuesday

QImage render(const JournalCalendar &calendar, const std::optional<QDate> &selected = std::nullopt)
{
    QImage image(calendar.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    calendar.paint(painter, Qt::black, selected);
    return image;
}

QColor centreOf(const QImage &image, const JournalCalendar &calendar, const QDate &day)
{
    return image.pixelColor(calendar.dayRect(day).center().toPoint());
}

// A fixture year: every kind on some day, most days empty.
TEST(JournalCalendar, EachDayIsColouredByWhatWasPrayed)
{
    const QMap<QDate, DayKind> days{
        {kToday, DayKind::Joyful},
        {kToday.addDays(-1), DayKind::Sorrowful},
        {kToday.addDays(-7), DayKind::Glorious},
        {QDate(2025, 12, 25), DayKind::Luminous},
        {QDate(2025, 6, 1), DayKind::Chaplet},
        {kToday.addDays(-364), DayKind::Several}, // the first day shown
        {QDate(2025, 8, 15), DayKind::Rosary},
        {kToday.addDays(-365), DayKind::Joyful}, // a year and a day ago: not shown
        {kToday.addDays(1), DayKind::Joyful},    // tomorrow (a clock set back): not shown
    };
    const JournalCalendar calendar(kToday, days);
    const QImage image = render(calendar);
    const struct
    {
        QDate day;
        DayKind kind;
    } chosen[] = {
        {kToday, DayKind::Joyful},
        {kToday.addDays(-1), DayKind::Sorrowful},
        {kToday.addDays(-7), DayKind::Glorious},
        {QDate(2025, 12, 25), DayKind::Luminous},
        {QDate(2025, 6, 1), DayKind::Chaplet},
        {kToday.addDays(-364), DayKind::Several},
        {QDate(2025, 8, 15), DayKind::Rosary},
        {kToday.addDays(-2), DayKind::None},
        {QDate(2025, 12, 24), DayKind::None},
    };
    for (const auto &c : chosen) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(centreOf(image, calendar, c.day), JournalCalendar::colour(c.kind));
        // The whole square, not one pixel of it.
        const QRect square = calendar.dayRect(c.day).toRect();
        EXPECT_EQ(image.pixelColor(square.topLeft() + QPoint(1, 1)), JournalCalendar::colour(c.kind));
        EXPECT_EQ(calendar.dayAt(calendar.dayRect(c.day).center()), c.day);
    }
    EXPECT_TRUE(calendar.dayRect(kToday.addDays(-365)).isEmpty());
    EXPECT_TRUE(calendar.dayRect(kToday.addDays(1)).isEmpty());
    // Weeks run down from Monday: today, a Tuesday, is the second row of the last column; the Monday
    // of its week is right above it, the Tuesday before one column to the left.
    const QRectF today = calendar.dayRect(kToday);
    EXPECT_EQ(calendar.dayRect(kToday.addDays(-1)).left(), today.left());
    EXPECT_LT(calendar.dayRect(kToday.addDays(-1)).top(), today.top());
    EXPECT_EQ(calendar.dayRect(kToday.addDays(-7)).top(), today.top());
    EXPECT_LT(calendar.dayRect(kToday.addDays(-7)).left(), today.left());
    EXPECT_LE(today.right(), calendar.size().width());
    // Between the squares, the ground.
    EXPECT_EQ(image.pixelColor((today.topLeft() - QPointF(1.5, 0)).toPoint()), QColor(Qt::white));
}

// Every kind has a colour of its own, different from the empty day's also in lightness; the key
// shows each of them.
TEST(JournalCalendar, KindsAreToldApartAndKeyed)
{
    const DayKind kinds[] = {DayKind::None,     DayKind::Joyful,  DayKind::Sorrowful, DayKind::Glorious,
                             DayKind::Luminous, DayKind::Chaplet, DayKind::Rosary,    DayKind::Several};
    QSet<QRgb> colours;
    for (DayKind kind : kinds) {
        colours.insert(JournalCalendar::colour(kind).rgb());
        if (kind == DayKind::None) continue;
        EXPECT_GT(std::abs(JournalCalendar::colour(kind).lightness() -
                           JournalCalendar::colour(DayKind::None).lightness()),
                  25)
            << DayKindName(kind).toStdString();
    }
    EXPECT_EQ(colours.size(), int(std::size(kinds)));

    const JournalCalendar calendar(kToday, {});
    const QImage image = render(calendar);
    QSet<QRgb> inKey;
    const int keyTop = int(JournalCalendar::TopMargin + 7 * (JournalCalendar::Cell + JournalCalendar::Gap));
    for (int y = keyTop; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inKey.insert(image.pixel(x, y));
    for (DayKind kind : kinds) {
        if (kind == DayKind::None) continue;
        EXPECT_TRUE(inKey.contains(JournalCalendar::colour(kind).rgb())) << DayKindName(kind).toStdString();
    }
}

// The selected day is outlined in the ink, its colour kept inside.
TEST(JournalCalendar, TheSelectedDayIsOutlined)
{
    const JournalCalendar calendar(kToday, {{kToday.addDays(-10), DayKind::Luminous}});
    const QDate day = kToday.addDays(-10);
    const QImage plain = render(calendar);
    const QImage selected = render(calendar, day);
    const QRectF square = calendar.dayRect(day);
    EXPECT_EQ(selected.pixelColor((square.topLeft() - QPointF(1, 1)).toPoint()), QColor(Qt::black));
    EXPECT_EQ(plain.pixelColor((square.topLeft() - QPointF(1, 1)).toPoint()), QColor(Qt::white));
    EXPECT_EQ(selected.pixelColor(square.center().toPoint()), JournalCalendar::colour(DayKind::Luminous));
}

} // namespace
} // namespace rosary
