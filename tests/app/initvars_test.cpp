// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The day variables and the mystery of the day, at fixed instants of the program clock.

#include "engine/mysteryofday.h"
#include "platform/clock/clock.h"
#include "session/calendar.h"

#include <QDate>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

using namespace rosary;

namespace {

constexpr qint16 J = mysteries::Joyful;
constexpr qint16 S = mysteries::Sorrowful;
constexpr qint16 G = mysteries::Glorious;

// Holds the program clock at an instant for the test's lifetime.
class InitVarsTest : public ::testing::Test
{
protected:
    void SetUp() override { vexl::Clock::set(m_clock); }
    void TearDown() override { vexl::Clock::set(nullptr); }

    DayVariables at(QDate date, QTime time = QTime(8, 0))
    {
        m_clock->setNow(QDateTime(date, time));
        return InitVars();
    }

    std::shared_ptr<vexl::FixedClock> m_clock = std::make_shared<vexl::FixedClock>(QDateTime());
};

double midnight(QDate date)
{
    return static_cast<double>(date.toJulianDay()) - 0.5;
}

TEST_F(InitVarsTest, WorksOutTodayTheYearEasterAndAdvent)
{
    const DayVariables vars = at(QDate(2000, 6, 15), QTime(10, 30, 15, 600));
    EXPECT_DOUBLE_EQ(vars.jToday, 2451710.5 + (10 * 3600 + 30 * 60 + 15) / 86400.0);
    EXPECT_EQ(vars.year, 2000);
    EXPECT_DOUBLE_EQ(vars.jEaster, 2451657.5);
    EXPECT_DOUBLE_EQ(vars.jAdvent, midnight(QDate(2000, 12, 3)));
    EXPECT_EQ(vars.whichmystery, J); // a Thursday

    // The values belong to the year of the clock, not to any fixed year.
    const DayVariables later = at(QDate(2019, 1, 1), QTime(0, 0));
    EXPECT_EQ(later.year, 2019);
    EXPECT_DOUBLE_EQ(later.jToday, midnight(QDate(2019, 1, 1)));
    EXPECT_DOUBLE_EQ(later.jEaster, midnight(QDate(2019, 4, 21)));
    EXPECT_DOUBLE_EQ(later.jAdvent, midnight(QDate(2019, 12, 1)));
}

// Every Sunday of 2000 (Easter April 23, Advent December 3) and its set at eight in the morning.
TEST_F(InitVarsTest, EverySundayOf2000FollowsTheSeason)
{
    const struct
    {
        int month, day;
        qint16 set;
    } sundays[] = {
        {1, 2, J},  {1, 9, J},   {1, 16, J},  {1, 23, J},  {1, 30, J},  {2, 6, J},   {2, 13, J},  {2, 20, J},
        {2, 27, J}, {3, 5, J},   {3, 12, J}, // first Sunday of Lent, 42 days before Easter
        {3, 19, S}, {3, 26, S},  {4, 2, S},   {4, 9, S},   {4, 16, S}, // to Palm Sunday
        {4, 23, G}, {4, 30, G},  {5, 7, G},   {5, 14, G},  {5, 21, G},  {5, 28, G},  {6, 4, G},   {6, 11, G},
        {6, 18, G}, {6, 25, G},  {7, 2, G},   {7, 9, G},   {7, 16, G},  {7, 23, G},  {7, 30, G},  {8, 6, G},
        {8, 13, G}, {8, 20, G},  {8, 27, G},  {9, 3, G},   {9, 10, G},  {9, 17, G},  {9, 24, G},  {10, 1, G},
        {10, 8, G}, {10, 15, G}, {10, 22, G}, {10, 29, G}, {11, 5, G},  {11, 12, G}, {11, 19, G}, {11, 26, G},
        {12, 3, J}, {12, 10, J}, {12, 17, J}, {12, 24, J}, {12, 31, J},
    };
    // The table runs week by week from the first Sunday to the last, none left out.
    QDate expected(2000, 1, 2);
    for (const auto &s : sundays) {
        const QDate date(2000, s.month, s.day);
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        ASSERT_EQ(date, expected);
        EXPECT_EQ(at(date).whichmystery, s.set);
        expected = expected.addDays(7);
    }
    EXPECT_EQ(expected.year(), 2001);
}

TEST_F(InitVarsTest, WeekdaysIgnoreTheSeason)
{
    const struct
    {
        QDate date;
        qint16 set;
    } cases[] = {
        // A week in Lent 2000: the season would say Sorrowful.
        {QDate(2000, 3, 20), J},
        {QDate(2000, 3, 21), S},
        {QDate(2000, 3, 22), G},
        {QDate(2000, 3, 23), J},
        {QDate(2000, 3, 24), S},
        {QDate(2000, 3, 25), G},
        // Easter week 2000: the season would say Glorious.
        {QDate(2000, 4, 24), J},
        {QDate(2000, 4, 25), S},
        {QDate(2000, 4, 26), G},
        {QDate(2000, 4, 27), J},
        {QDate(2000, 4, 28), S},
        {QDate(2000, 4, 29), G},
        // Advent 2019 and Christmas week.
        {QDate(2019, 12, 2), J},
        {QDate(2019, 12, 25), G},
        {QDate(2019, 12, 27), S},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(at(c.date).whichmystery, c.set);
        EXPECT_EQ(at(c.date, QTime(0, 0)).whichmystery, c.set);
        EXPECT_EQ(at(c.date, QTime(23, 59, 59)).whichmystery, c.set);
    }
}

// The limits are midnights and today carries its time, so the first and last seconds of the
// boundary Sundays decide.
TEST_F(InitVarsTest, BoundarySundaysAtTheirFirstAndLastSeconds)
{
    const struct
    {
        QDate date;
        QTime time;
        qint16 set;
    } cases[] = {
        {QDate(2000, 4, 23), QTime(0, 0, 0), J}, // Easter at midnight equals jEaster: neither test holds
        {QDate(2000, 4, 23), QTime(0, 0, 1), G},
        {QDate(2000, 4, 23), QTime(8, 0), G},
        {QDate(2000, 4, 16), QTime(23, 59, 59), S}, // Palm Sunday
        {QDate(2000, 3, 19), QTime(0, 0, 0), S},    // Easter - 35
        {QDate(2000, 3, 12), QTime(23, 59, 59), J}, // Easter - 42
        {QDate(2000, 11, 26), QTime(23, 59, 59), G},
        {QDate(2000, 12, 3), QTime(0, 0, 0), J}, // Advent at midnight equals jAdvent
        {QDate(2000, 12, 3), QTime(12, 0), J},
        {QDate(2000, 1, 2), QTime(12, 0), J},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.date.toString(Qt::ISODate) + u' ' + c.time.toString(Qt::ISODate)).toStdString());
        EXPECT_EQ(at(c.date, c.time).whichmystery, c.set);
    }
}

// Over many years: the Sundays around the season's turns, found from each year's own Easter and
// Advent.
TEST_F(InitVarsTest, TheSeasonTurnsOnTheSameSundaysEveryYear)
{
    for (qint16 year = 1990; year <= 2060; ++year) {
        SCOPED_TRACE(year);
        const QDate easter = QDate::fromJulianDay(static_cast<qint64>(Module1::EasterDay(year) + 0.5));
        const QDate advent = QDate::fromJulianDay(static_cast<qint64>(Module1::AdventSunday(year) + 0.5));
        const struct
        {
            QDate date;
            qint16 set;
        } turns[] = {
            {easter.addDays(-42), J},
            {easter.addDays(-35), S},
            {easter.addDays(-7), S},
            {easter, G},
            {easter.addDays(49), G},
            {advent.addDays(-7), G},
            {advent, J},
            {advent.addDays(21), J},
        };
        for (const auto &t : turns) {
            ASSERT_EQ(t.date.dayOfWeek(), Qt::Sunday);
            EXPECT_EQ(at(t.date, QTime(9, 30)).whichmystery, t.set)
                << t.date.toString(Qt::ISODate).toStdString();
        }
    }
}

// The weekly schedule with the Luminous Mysteries over three years, every day at its first second,
// in the morning and at its last second, against the seasons of those years as a church calendar
// prints them.
TEST_F(InitVarsTest, LuminousScheduleEveryDayOf2026To2028)
{
    constexpr qint16 L = mysteries::Luminous;
    const struct
    {
        int year;
        QDate baptism; // the last Sunday of Christmastide
        QDate firstOfLent, palmSunday, firstOfAdvent;
    } seasons[] = {
        {2026, QDate(2026, 1, 11), QDate(2026, 2, 22), QDate(2026, 3, 29), QDate(2026, 11, 29)},
        {2027, QDate(2027, 1, 10), QDate(2027, 2, 14), QDate(2027, 3, 21), QDate(2027, 11, 28)},
        {2028, QDate(2028, 1, 9), QDate(2028, 3, 5), QDate(2028, 4, 9), QDate(2028, 12, 3)},
    };
    const QTime times[] = {QTime(0, 0, 0), QTime(9, 0), QTime(23, 59, 59)};
    for (const auto &season : seasons) {
        for (QDate date(season.year, 1, 1); date.year() == season.year; date = date.addDays(1)) {
            qint16 expected = 0;
            switch (date.dayOfWeek()) {
            case Qt::Monday:
            case Qt::Saturday:
                expected = J;
                break;
            case Qt::Tuesday:
            case Qt::Friday:
                expected = S;
                break;
            case Qt::Wednesday:
                expected = G;
                break;
            case Qt::Thursday:
                expected = L;
                break;
            default:
                if (date <= season.baptism || date >= season.firstOfAdvent)
                    expected = J;
                else if (date >= season.firstOfLent && date <= season.palmSunday)
                    expected = S;
                else
                    expected = G;
            }
            for (const QTime &time : times) {
                m_clock->setNow(QDateTime(date, time));
                ASSERT_EQ(InitVars(MysterySchedule::WithLuminous).whichmystery, expected)
                    << (date.toString(Qt::ISODate) + u' ' + time.toString(Qt::ISODate)).toStdString();
            }
        }
    }
}

// With the schedule off every day of the same years gives what the program's own rule gives, the
// midnight of Easter and of Advent included.
TEST_F(InitVarsTest, ScheduleOffKeepsTheRuleOnEveryDayOf2026To2028)
{
    const QTime times[] = {QTime(0, 0, 0), QTime(0, 0, 1), QTime(9, 0), QTime(23, 59, 59)};
    for (QDate date(2026, 1, 1); date.year() <= 2028; date = date.addDays(1)) {
        for (const QTime &time : times) {
            m_clock->setNow(QDateTime(date, time));
            const DayVariables plain = InitVars();
            const DayVariables off = InitVars(MysterySchedule::Traditional);
            ASSERT_EQ(off.whichmystery, MysteryOfTheDay(plain.jToday, plain.jEaster, plain.jAdvent))
                << (date.toString(Qt::ISODate) + u' ' + time.toString(Qt::ISODate)).toStdString();
            ASSERT_EQ(off.whichmystery, plain.whichmystery);
            ASSERT_NE(off.whichmystery, mysteries::Luminous);
        }
    }
}

// Easter Sunday by the epact method (Knuth, The Art of Computer Programming 1.3.2 ex. 14), written
// apart from the program's own computus.
std::chrono::sys_days epactEaster(int year)
{
    const int golden = year % 19 + 1;
    const int century = year / 100 + 1;
    const int skipped = 3 * century / 4 - 12;
    const int moon = (8 * century + 5) / 25 - 5;
    const int sunday = 5 * year / 4 - skipped - 10;
    int epact = (11 * golden + 20 + moon - skipped) % 30;
    if ((epact == 25 && golden > 11) || epact == 24) ++epact;
    int full = 44 - epact;
    if (full < 21) full += 30;
    full = full + 7 - (sunday + full) % 7;
    using namespace std::chrono;
    return full > 31 ? sys_days(std::chrono::year(year) / April / (full - 31))
                     : sys_days(std::chrono::year(year) / March / full);
}

// The set of the day by the rule as the user reads it: weekdays by their name; Sundays Glorious
// from Easter (once its first second has passed) to the day before Advent, Sorrowful on the five
// Sundays before Easter, else Joyful.
qint16 expectedSet(std::chrono::sys_days day, bool atMidnight, std::chrono::sys_days easter,
                   std::chrono::sys_days advent)
{
    using namespace std::chrono;
    const weekday w{day};
    if (w == Monday || w == Thursday) return J;
    if (w == Tuesday || w == Friday) return S;
    if (w == Wednesday || w == Saturday) return G;
    if ((atMidnight ? easter < day : easter <= day) && day < advent) return G;
    if (easter - days(40) < day && day < easter) return S;
    return J;
}

// Every day of the Gregorian years the clock can hold, at its first second, in the morning and at
// its last second, against the rule worked out apart from the program's calendar. The years before
// 30 December 1899 keep their time as a positive fraction after a negative whole day.
TEST_F(InitVarsTest, EveryDayFrom1583To9999FollowsTheRule)
{
    using namespace std::chrono;
    const QTime times[] = {QTime(0, 0, 0), QTime(9, 0), QTime(23, 59, 59)};
    for (int y = 1583; y <= 9999; ++y) {
        const sys_days easter = epactEaster(y);
        sys_days advent = sys_days(year(y) / November / 27);
        while (weekday(advent) != Sunday)
            advent += days(1);

        // The whole path once a year, on the two Sundays that turn the season.
        const year_month_day e{easter};
        const DayVariables vars = at(QDate(y, unsigned(e.month()), unsigned(e.day())), QTime(9, 0));
        ASSERT_EQ(vars.jEaster, midnight(QDate(y, unsigned(e.month()), unsigned(e.day())))) << y;
        ASSERT_EQ(vars.whichmystery, G) << y;
        const year_month_day a{advent};
        ASSERT_EQ(vars.jAdvent, midnight(QDate(y, unsigned(a.month()), unsigned(a.day())))) << y;
        ASSERT_EQ(at(QDate(y, unsigned(a.month()), unsigned(a.day())), QTime(9, 0)).whichmystery, J) << y;

        for (sys_days day = sys_days(year(y) / January / 1); day <= sys_days(year(y) / December / 31);
             day += days(1)) {
            const year_month_day ymd{day};
            const QDate date(y, unsigned(ymd.month()), unsigned(ymd.day()));
            for (const QTime &time : times) {
                // In UTC: the local time zone plays no part in a date value, and is slow to ask.
                const double jToday =
                    Module1::JulianFromDate(Module1::DateValue(QDateTime(date, time, Qt::UTC)));
                ASSERT_EQ(MysteryOfTheDay(jToday, vars.jEaster, vars.jAdvent),
                          expectedSet(day, time == QTime(0, 0, 0), easter, advent))
                    << (date.toString(Qt::ISODate) + u' ' + time.toString(Qt::ISODate)).toStdString();
            }
        }
    }
}

TEST(MysteryOfTheDay, TheSundayRuleComparesTheExactDayNumbers)
{
    const double easter = Module1::EasterDay(2000);
    const double advent = Module1::AdventSunday(2000);
    const struct
    {
        double jToday;
        qint16 set;
    } cases[] = {
        {easter, J},      {easter + 1e-6, G},     {advent - 7 + 0.999, G},
        {advent, J},      {easter - 6.5, S}, // Palm Sunday noon
        {easter - 35, S}, {easter - 42 + 0.9, J},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::fixed << c.jToday);
        EXPECT_EQ(MysteryOfTheDay(c.jToday, easter, advent), c.set);
    }
}

} // namespace
