// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calendar helpers: the day-number convention, date texts, weekday names, month lengths, the
// n-th last weekday of a month, Easter, Advent and whole days.

#include "platform/errors/errors.h"
#include "session/calendar.h"
#include "support/fixtures.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace rosary::Module1;
using vexl::testing::errorOf;

namespace {

// Day number of a date's local midnight, from Qt's own Julian day (which counts from noon), so the
// expectations do not lean on the 1899 offset under test.
double midnight(int y, int m, int d)
{
    return static_cast<double>(QDate(y, m, d).toJulianDay()) - 0.5;
}

QDate dateOf(double dayNumber)
{
    return QDate::fromJulianDay(static_cast<qint64>(std::floor(dayNumber + 0.5)));
}

// ---- day numbers --------------------------------------------------------------------------------

TEST(DayNumber, LocalMidnightFallsOnAHalfAndNoonOnAWholeNumber)
{
    const struct
    {
        QDateTime at;
        double dateValue;
        double dayNumber;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0, 2415018.5},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0)), 36526.0, 2451544.5},
        {QDateTime(QDate(2000, 1, 1), QTime(6, 0)), 36526.25, 2451544.75},
        {QDateTime(QDate(2000, 1, 1), QTime(12, 0)), 36526.5, 2451545.0},
        {QDateTime(QDate(2000, 4, 23), QTime(0, 0)), 36639.0, 2451657.5},
        // The time counts to the whole second: milliseconds are dropped.
        {QDateTime(QDate(2000, 4, 23), QTime(18, 0, 0, 999)), 36639.75, 2451658.25},
        // Before the zero day the whole day is negative and the time a positive fraction of it; the
        // day number still runs forward from that day's midnight.
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25, 2415017.75},
        {QDateTime(QDate(1899, 12, 29), QTime(18, 0)), -1.75, 2415018.25},
        {QDateTime(QDate(1899, 4, 2), QTime(9, 0)), -272.375, 2414746.875},
        {QDateTime(QDate(1583, 1, 1), QTime(23, 59, 59)), -115780 - 86399 / 86400.0,
         2299238.5 + 86399 / 86400.0},
        {QDateTime(QDate(100, 1, 1), QTime(0, 0)), -657434.0, 1757584.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_DOUBLE_EQ(DateValue(c.at), c.dateValue);
        EXPECT_DOUBLE_EQ(JulianFromDate(c.dateValue), c.dayNumber);
        EXPECT_DOUBLE_EQ(DateFromJulian(c.dayNumber), c.dateValue);
    }
}

TEST(DayNumber, DateTimesOutsideTheCalendarOverflow)
{
    const QDateTime cases[] = {QDateTime(), QDateTime(QDate(99, 12, 31), QTime(23, 59)),
                               QDateTime(QDate(10000, 1, 1), QTime(0, 0))};
    for (const auto &at : cases) {
        SCOPED_TRACE(at.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(errorOf([&] { DateValue(at); }), vexl::err::Overflow);
    }
}

// ---- date texts ---------------------------------------------------------------------------------

TEST(JulianFromText, ReadsMonthDayYear)
{
    const struct
    {
        const char16_t *text;
        int y, m, d;
    } cases[] = {
        {u"04-03-2000", 2000, 4, 3}, // April 3, not March 4
        {u"4/3/2000", 2000, 4, 3},     {u"12-25-2000", 2000, 12, 25}, {u" 12/31/1999 ", 1999, 12, 31},
        {u"02-29-2000", 2000, 2, 29},  {u"01-01-0100", 100, 1, 1},    {u"1/1/100", 100, 1, 1},
        {u"12-31-9999", 9999, 12, 31}, {u"12-30-1899", 1899, 12, 30},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_DOUBLE_EQ(JulianFromText(text), midnight(c.y, c.m, c.d));
    }
}

TEST(JulianFromText, TextThatIsNoMonthDayYearDateIsATypeMismatch)
{
    const char16_t *cases[] = {
        u"",           u"tomorrow",    u"2000-04-03", // year first
        u"13-01-2000",                                // no month 13
        u"02-30-2000", u"02-29-1900",                 // days the month does not have
        u"04-03-00",                                  // a two-digit year would have to be guessed
        u"04-03-0099", u"01-01-10000", u"04/03-2000", u"04-03-2000 10:00", u"-4-03-2000", u"04.03.2000",
    };
    for (const char16_t *text : cases) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_EQ(errorOf([&] { JulianFromText(QString::fromUtf16(text)); }), vexl::err::TypeMismatch);
    }
}

TEST(JulianFromParts, PadsMonthDayAndYearIntoTheText)
{
    EXPECT_DOUBLE_EQ(JulianFromParts(4, 3, 2000), JulianFromText(QStringLiteral("04-03-2000")));
    EXPECT_DOUBLE_EQ(JulianFromParts(12, 25, 2000), midnight(2000, 12, 25));
    EXPECT_DOUBLE_EQ(JulianFromParts(1, 1, 100), midnight(100, 1, 1));
    EXPECT_DOUBLE_EQ(JulianFromParts(12, 31, 9999), midnight(9999, 12, 31));
}

TEST(JulianFromParts, PartsThatCannotNameADateFail)
{
    const struct
    {
        qint16 month, day, year;
        qint32 error;
    } cases[] = {
        // Four-digit padding would keep "2000" of 12000 and answer a date of the year 2000.
        {4, 3, 12000, vexl::err::InvalidCall},
        {100, 1, 2000, vexl::err::InvalidCall},
        {1, 101, 2000, vexl::err::InvalidCall},
        {13, 1, 2000, vexl::err::TypeMismatch},
        {2, 30, 2000, vexl::err::TypeMismatch},
        {0, 1, 2000, vexl::err::TypeMismatch},
        {-1, 1, 2000, vexl::err::InvalidCall},
        {1, 1, -2000, vexl::err::InvalidCall}, // padded, "-2000" keeps "2000"
        {1, 1, 99, vexl::err::TypeMismatch},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "-" << c.day << "-" << c.year);
        EXPECT_EQ(errorOf([&] { JulianFromParts(c.month, c.day, c.year); }), c.error);
    }
}

// ---- weekdays and months ------------------------------------------------------------------------

TEST(DayName, NamesTheWeekdayOfTheLocalDay)
{
    const struct
    {
        double dayNumber;
        const char *name;
    } cases[] = {
        {2451544.5, "Saturday"},  // 2000-01-01 00:00
        {2451545.0, "Saturday"},  // its noon
        {2451545.49, "Saturday"}, // its last minutes
        {2451544.49, "Friday"},   // 1999-12-31 before midnight
        {2451657.5, "Sunday"},    // Easter 2000
        {2451658.5, "Monday"},    {2451659.5, "Tuesday"},  {2451660.5, "Wednesday"},
        {2451661.5, "Thursday"},  {2415018.5, "Saturday"}, // 1899-12-30, date value 0
        {2415017.75, "Friday"},                            // date value -1.25: 1899-12-29 06:00
        {2415018.49, "Friday"},                            // 1899-12-29 shortly before midnight
        {2414746.875, "Sunday"},                           // 1899-04-02 09:00, Easter Sunday
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::fixed << c.dayNumber);
        EXPECT_EQ(DayName(c.dayNumber), QString::fromLatin1(c.name));
    }
}

TEST(DayName, IsEnglishWhateverTheLocaleAndOverflowsOutsideTheCalendar)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DayName(2451544.5), QStringLiteral("Saturday"));
    QLocale::setDefault(previous);

    const double outside[] = {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(), JulianFromDate(2958466.0),
                              JulianFromDate(-657435.0)};
    for (double dayNumber : outside) {
        SCOPED_TRACE(dayNumber);
        EXPECT_EQ(errorOf([&] { DayName(dayNumber); }), vexl::err::Overflow);
    }
}

TEST(DaysInMonth, CountsLeapYearsByTheGregorianRule)
{
    const struct
    {
        qint16 month, year, days;
    } cases[] = {
        {2, 1900, 28},  {2, 2000, 29},  {2, 2004, 29},  {2, 2100, 28},  {2, 2001, 28},  {2, 1600, 29},
        {1, 2001, 31},  {3, 2001, 31},  {4, 2001, 30},  {5, 2001, 31},  {6, 2001, 30},  {7, 2001, 31},
        {8, 2001, 31},  {9, 2001, 30},  {10, 2001, 31}, {11, 2001, 30}, {12, 2001, 31}, {0, 2001, 31},
        {13, 2001, 31}, {-3, 2001, 31}, // no such month counts 31
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
        EXPECT_EQ(DaysInMonth(c.month, c.year), c.days);
    }
}

TEST(NthLastWeekday, CountsBackFromTheMonthsLastDay)
{
    const struct
    {
        qint16 n;
        const char *weekday;
        qint16 month, year;
        int day; // of the same month
    } cases[] = {
        {1, "Sun", 12, 2000, 31},
        {2, "Sun", 12, 2000, 24},
        {5, "Sun", 12, 2000, 3},
        // December 2000 ends on a Sunday: every other weekday lies 1 to 6 days back.
        {1, "Mon", 12, 2000, 25},
        {1, "Tue", 12, 2000, 26},
        {1, "Wed", 12, 2000, 27},
        {1, "Thu", 12, 2000, 28},
        {1, "Fri", 12, 2000, 29},
        {1, "Sat", 12, 2000, 30},
        // February of a leap year that ends on a Sunday, and of a common year ending on a Friday.
        {1, "Sun", 2, 2004, 29},
        {5, "Sun", 2, 2004, 1},
        {1, "Sun", 2, 2003, 23},
        {4, "Fri", 2, 2003, 7},
        {1, "Mon", 5, 2024, 27}, // Memorial Day
        {1, "Sun", 10, 2023, 29},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.weekday << " " << c.month << "/" << c.year);
        const double result = NthLastWeekday(c.n, QString::fromLatin1(c.weekday), c.month, c.year);
        EXPECT_DOUBLE_EQ(result, midnight(c.year, c.month, c.day));
        EXPECT_EQ(DayName(result).left(3), QString::fromLatin1(c.weekday));
    }
}

TEST(NthLastWeekday, ArgumentsThatNameNoDayOfTheMonthFail)
{
    const struct
    {
        qint16 n;
        const char *weekday;
        qint16 month;
        qint32 error;
    } cases[] = {
        {1, "Sunday", 12, vexl::err::InvalidCall}, // callers pass the first three letters
        {1, "sun", 12, vexl::err::InvalidCall},    {1, "ue", 12, vexl::err::InvalidCall},
        {1, "dTh", 12, vexl::err::InvalidCall}, // lies inside the ring of abbreviations
        {1, "", 12, vexl::err::InvalidCall},       {0, "Sun", 12, vexl::err::InvalidCall},
        {-1, "Sun", 12, vexl::err::InvalidCall},   {6, "Sun", 12, vexl::err::InvalidCall}, // November
        {1, "Sun", 13, vexl::err::TypeMismatch},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.weekday << " " << c.month);
        EXPECT_EQ(errorOf([&] { NthLastWeekday(c.n, QString::fromLatin1(c.weekday), c.month, 2000); }),
                  c.error);
    }
}

// ---- Easter and Advent --------------------------------------------------------------------------

// Easter Sundays 1990-2040 as the churches' tables give them.
struct KnownEaster
{
    qint16 year;
    int month, day;
};
constexpr KnownEaster kKnownEasters[] = {
    {1990, 4, 15}, {1991, 3, 31}, {1992, 4, 19}, {1993, 4, 11}, {1994, 4, 3},  {1995, 4, 16}, {1996, 4, 7},
    {1997, 3, 30}, {1998, 4, 12}, {1999, 4, 4},  {2000, 4, 23}, {2001, 4, 15}, {2002, 3, 31}, {2003, 4, 20},
    {2004, 4, 11}, {2005, 3, 27}, {2006, 4, 16}, {2007, 4, 8},  {2008, 3, 23}, {2009, 4, 12}, {2010, 4, 4},
    {2011, 4, 24}, {2012, 4, 8},  {2013, 3, 31}, {2014, 4, 20}, {2015, 4, 5},  {2016, 3, 27}, {2017, 4, 16},
    {2018, 4, 1},  {2019, 4, 21}, {2020, 4, 12}, {2021, 4, 4},  {2022, 4, 17}, {2023, 4, 9},  {2024, 3, 31},
    {2025, 4, 20}, {2026, 4, 5},  {2027, 3, 28}, {2028, 4, 16}, {2029, 4, 1},  {2030, 4, 21}, {2031, 4, 13},
    {2032, 3, 28}, {2033, 4, 17}, {2034, 4, 9},  {2035, 3, 25}, {2036, 4, 13}, {2037, 4, 5},  {2038, 4, 25},
    {2039, 4, 10}, {2040, 4, 1},
};

// Oudin's Gregorian computus, a different route to the same Sunday.
QDate oudinEaster(int y)
{
    const int g = y % 19;
    const int c = y / 100;
    const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (y + y / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    const int month = 3 + (l + 40) / 44;
    return QDate(y, month, l + 28 - 31 * (month / 4));
}

TEST(EasterDay, MatchesTheKnownEasterSundays)
{
    EXPECT_DOUBLE_EQ(EasterDay(2000), 2451657.5);
    for (const auto &e : kKnownEasters) {
        SCOPED_TRACE(e.year);
        EXPECT_DOUBLE_EQ(EasterDay(e.year), midnight(e.year, e.month, e.day));
        EXPECT_EQ(oudinEaster(e.year), QDate(e.year, e.month, e.day)); // the cross-check agrees too
    }
}

TEST(EasterDay, AgreesWithAnotherComputusOverTheGregorianYears)
{
    for (qint16 year = 1583; year <= 9999; ++year) {
        const double easter = EasterDay(year);
        const QDate date = dateOf(easter);
        ASSERT_EQ(date, oudinEaster(year)) << year;
        ASSERT_EQ(easter, midnight(year, date.month(), date.day())) << year;
        ASSERT_EQ(date.dayOfWeek(), Qt::Sunday) << year;
        ASSERT_GE(date, QDate(year, 3, 22)) << year;
        ASSERT_LE(date, QDate(year, 4, 25)) << year;
    }
}

TEST(EasterDay, YearsOutsideTheCalendarFailInsteadOfNamingAnotherYear)
{
    const struct
    {
        qint16 year;
        qint32 error;
    } cases[] = {{10000, vexl::err::InvalidCall}, {32767, vexl::err::InvalidCall},
                 {99, vexl::err::TypeMismatch},   {0, vexl::err::TypeMismatch},
                 {-1, vexl::err::InvalidCall},    {-32768, vexl::err::InvalidCall}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(errorOf([&] { EasterDay(c.year); }), c.error);
        EXPECT_EQ(errorOf([&] { AdventSunday(c.year); }), c.error);
    }
}

TEST(AdventSunday, FallsOnTheFourthSundayBeforeChristmas)
{
    const struct
    {
        qint16 year;
        int month, day;
    } cases[] = {
        {2000, 12, 3},  // Christmas on a Monday, December's last Sunday the 31st
        {2005, 11, 27}, // Christmas on a Sunday
        {2011, 11, 27}, {2008, 11, 30}, {2019, 12, 1}, {2023, 12, 3}, {2024, 12, 1}, {2022, 11, 27},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_DOUBLE_EQ(AdventSunday(c.year), midnight(c.year, c.month, c.day));
    }
}

TEST(AdventSunday, IsTheSundayFromNovember27ToDecember3InEveryYear)
{
    for (qint16 year = 1583; year <= 9999; ++year) {
        // Four Sundays before the last Sunday that falls before Christmas Day.
        QDate fourth(year, 12, 24);
        while (fourth.dayOfWeek() != Qt::Sunday)
            fourth = fourth.addDays(-1);
        const double advent = AdventSunday(year);
        ASSERT_EQ(dateOf(advent), fourth.addDays(-21)) << year;
        ASSERT_EQ(advent, midnight(year, fourth.addDays(-21).month(), fourth.addDays(-21).day())) << year;
    }
}

// ---- whole days ---------------------------------------------------------------------------------

TEST(WholeDay, DropsTheTimeOfDay)
{
    const struct
    {
        double dateValue;
        qint32 whole;
    } cases[] = {
        {36526.0, 36526},
        {36526.25, 36526},
        {36526.5, 36526}, // a half is not rounded to even
        {36527.5, 36527},
        {36526.99999, 36526}, // nor late evening to the next day
        {0.75, 0},
        {-1.25, -1},      // 1899-12-29 06:00
        {-1.99, -1},      // and shortly before its midnight
        {-272.375, -272}, // 1899-04-02 09:00
        {-657434.0, -657434},
        {2958465.9, 2958465},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dateValue);
        EXPECT_EQ(WholeDay(c.dateValue), c.whole);
    }
    // Calendar days between two evenings and mornings.
    EXPECT_EQ(WholeDay(36534.1) - WholeDay(36526.9), 8);
}

TEST(WholeDay, ValuesOutsideTheCalendarOverflow)
{
    const double cases[] = {std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::infinity(), 2958466.0, -657435.0, 1e300};
    for (double value : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(errorOf([&] { WholeDay(value); }), vexl::err::Overflow);
    }
}

} // namespace
