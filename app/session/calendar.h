// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

// Calendar helpers of the shared module. All date arithmetic of the program works in day numbers:
// the astronomical Julian date reckoned in local time, so local midnight falls on .5 and local
// noon on a whole number. A date value counts days from 30 December 1899 00:00, the time of day
// being the fraction (a value before that day keeps its time as a positive fraction of the
// negative whole day, -1.25 being 29 December 1899 06:00).
namespace rosary::Module1 {

// Day number of date value 0.
constexpr double JulianOffset = 2415018.5;

// The local date and time `at` as a date value, its time of day to the whole second. An invalid
// date-time, or one outside the years 100 to 9999, fails with the overflow error.
double DateValue(const QDateTime &at);

double JulianFromDate(double dateValue);
double DateFromJulian(double dayNumber);

// A calendar date written month-day-year, separated by "-" or "/" ("04-03-2000", "4/3/2000"), as
// the day number of its midnight. The year has three or four digits and lies in 100 to 9999; any
// other text, or a day the month does not have, fails with the type-mismatch error.
double JulianFromText(const QString &text);

// The full English name of the weekday of that day ("Sunday" to "Saturday"), whatever the locale.
QString DayName(double dayNumber);

// 28, 29, 30 or 31; a month number outside 1-12 counts 31 days.
qint16 DaysInMonth(qint16 month, qint16 year);

// Day number (midnight) of the n-th last `weekday` ("Mon" to "Sun") of the month, n = 1 being the
// last. A weekday that is none of the seven abbreviations, n below 1, or an n that leads out of the
// month fails with "Invalid procedure call or argument" instead of answering some other day.
double NthLastWeekday(qint16 n, const QString &weekday, qint16 month, qint16 year);

// Day number (midnight) of Easter Sunday of the Gregorian calendar.
double EasterDay(qint16 year);

// Day number (midnight) of the First Sunday of Advent: 27 November to 3 December.
double AdventSunday(qint16 year);

// The whole-day count of the date value's calendar date, its time of day dropped. Differences of
// two counts are counts of calendar days.
qint32 WholeDay(double dateValue);

// Day number (midnight) of month, day and year, through the padded month-day-year text. A negative
// part, or one wider than its field (a month or day above 99, a year above 9999), fails with
// "Invalid procedure call or argument": the padding keeps only the rightmost digits, so 12000 or
// -2000 would otherwise read as the year 2000.
double JulianFromParts(qint16 month, qint16 day, qint16 year);

} // namespace rosary::Module1
