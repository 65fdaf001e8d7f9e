// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/calendar.h"

#include "platform/errors/errors.h"
#include "session/module1.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace rosary::Module1 {

namespace {

const QDate kDateZero(1899, 12, 30);
// The years a date value can hold.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// The calendar date of a date value: its whole days counted toward zero, so a negative value's
// fraction is a time of that same day.
QDate calendarDate(double dateValue)
{
    static const double first = kDateZero.daysTo(QDate(kFirstYear, 1, 1));
    static const double last = kDateZero.daysTo(QDate(kLastYear, 12, 31));
    if (!std::isfinite(dateValue) || dateValue <= first - 1 || dateValue >= last + 1)
        vexl::raiseStandard(vexl::err::Overflow);
    return kDateZero.addDays(static_cast<qint64>(std::trunc(dateValue)));
}

// Weekday positions are read from this rotation; only differences of positions modulo 7 are used.
const QString kWeekdayRing = QStringLiteral("TueWedThuFriSatSunMon");

qint16 weekdayPosition(const QString &abbreviation)
{
    // Only a whole abbreviation counts: a fragment such as "ue" or "dTh" would otherwise be found
    // inside the ring and name a weekday nobody asked for.
    const qsizetype at = abbreviation.size() == 3 ? kWeekdayRing.indexOf(abbreviation) : -1;
    if (at < 0 || at % 3 != 0) vexl::raiseStandard(vexl::err::InvalidCall);
    return static_cast<qint16>((at + 1 + 2) / 3);
}

// The day number of a calendar date a date value can hold; any other date is a type mismatch.
double julianOf(int year, int month, int day)
{
    if (year < kFirstYear || year > kLastYear || !QDate::isValid(year, month, day))
        vexl::raiseStandard(vexl::err::TypeMismatch);
    return JulianFromDate(static_cast<double>(kDateZero.daysTo(QDate(year, month, day))));
}

// Floor division and its remainder, as the computus is written.
int floorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int floorMod(int a, int b)
{
    return a - floorDiv(a, b) * b;
}

} // namespace

double DateValue(const QDateTime &at)
{
    const QDate date = at.date();
    if (!at.isValid() || date.year() < kFirstYear || date.year() > kLastYear)
        vexl::raiseStandard(vexl::err::Overflow);
    const double days = static_cast<double>(kDateZero.daysTo(date));
    const double time = (at.time().msecsSinceStartOfDay() / 1000) / 86400.0;
    return days < 0 ? days - time : days + time;
}

double JulianFromDate(double dateValue)
{
    // Before the zero day a date value is a negative whole day followed by its time as a positive
    // fraction (-1.25 is 29 December 1899 06:00), so the time has to be counted forward from that
    // day's midnight; a day number runs straight through.
    if (dateValue >= 0) return dateValue + JulianOffset;
    const double day = std::trunc(dateValue);
    return day + (day - dateValue) + JulianOffset;
}

double DateFromJulian(double dayNumber)
{
    const double days = dayNumber - JulianOffset;
    if (days >= 0) return days;
    const double day = std::floor(days);
    return day - (days - day);
}

double JulianFromText(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})([-/])(\\d{1,2})\\2(\\d{3,4})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch()) vexl::raiseStandard(vexl::err::TypeMismatch);
    return julianOf(match.captured(4).toInt(), match.captured(1).toInt(), match.captured(3).toInt());
}

QString DayName(double dayNumber)
{
    static const std::array<QString, 7> names = {QStringLiteral("Monday"),    QStringLiteral("Tuesday"),
                                                 QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                                 QStringLiteral("Friday"),    QStringLiteral("Saturday"),
                                                 QStringLiteral("Sunday")};
    return names[calendarDate(DateFromJulian(dayNumber)).dayOfWeek() - 1];
}

qint16 DaysInMonth(qint16 month, qint16 year)
{
    switch (month) {
    case 2:
        return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

double NthLastWeekday(qint16 n, const QString &weekday, qint16 month, qint16 year)
{
    const qint16 target = weekdayPosition(weekday);
    if (n < 1) vexl::raiseStandard(vexl::err::InvalidCall);
    const double last = JulianFromParts(month, DaysInMonth(month, year), year);
    const qint16 lastpos = weekdayPosition(DayName(last).left(3));
    const int back = target <= lastpos ? lastpos - target : 7 - (target - lastpos);
    const double result = last - back - (n - 1) * 7.0;
    // A sixth-last weekday lies in the month before; answering it would name a day of that month.
    if (result < JulianFromParts(month, 1, year)) vexl::raiseStandard(vexl::err::InvalidCall);
    return result;
}

double EasterDay(qint16 year)
{
    // Anonymous Gregorian computus (Meeus, Jones, Butcher). For every 16-bit year the values stay
    // small (b within -328..327, h below 30, l below 7), so no step can overflow 16 bits.
    const int Y = year;
    const int a = floorMod(Y, 19);
    const int b = floorDiv(Y, 100);
    const int c = floorMod(Y, 100);
    const int d = floorDiv(b, 4);
    const int e = floorMod(b, 4);
    const int f = floorDiv(b + 8, 25);
    const int g = floorDiv(b - f + 1, 3);
    const int h = floorMod(19 * a + b - d - g + 15, 30);
    const int i = floorDiv(c, 4);
    const int k = floorMod(c, 4);
    const int l = floorMod(32 + 2 * e + 2 * i - h - k, 7);
    const int m = floorDiv(a + 11 * h + 22 * l, 451);
    const int n = h + l - 7 * m + 114;
    return JulianFromParts(static_cast<qint16>(floorDiv(n, 31)), static_cast<qint16>(floorMod(n, 31) + 1),
                           year);
}

double AdventSunday(qint16 year)
{
    const double lastSunday = NthLastWeekday(1, QStringLiteral("Sun"), 12, year);
    const double christmas = JulianFromParts(12, 25, year);
    return std::max(lastSunday, christmas) - 28;
}

qint32 WholeDay(double dateValue)
{
    const QDate date = calendarDate(dateValue);
    const QString text = QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
    return static_cast<qint32>(std::nearbyint(DateFromJulian(JulianFromText(text))));
}

double JulianFromParts(qint16 month, qint16 day, qint16 year)
{
    const auto fits = [](qint16 value, qint16 widest) { return value >= 0 && value <= widest; };
    if (!fits(month, 99) || !fits(day, 99) || !fits(year, 9999)) vexl::raiseStandard(vexl::err::InvalidCall);
    // The parts are what the text "mm-dd-yyyy" would give, without writing and parsing it: the
    // program works out its dates this way at every start.
    return julianOf(year, month, day);
}

} // namespace rosary::Module1
