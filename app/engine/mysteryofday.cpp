// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/mysteryofday.h"

#include "platform/clock/clock.h"
#include "session/calendar.h"

#include <cmath>

namespace rosary {

namespace {

// Christmastide ends with the Baptism of the Lord, the Sunday after 6 January: at the latest on the
// 13th.
constexpr int kLastChristmastideDay = 13;

// Sunday: Glorious from Easter Sunday through the last Sunday before Advent, Sorrowful from the
// fifth Sunday before Easter through Palm Sunday, else Joyful. The comparisons are strict and
// jToday carries its time of day while the limits are midnights, so Easter Sunday itself counts
// as Glorious from its first second on.
qint16 sundayMystery(double jToday, double jEaster, double jAdvent)
{
    if (jEaster < jToday && jToday < jAdvent) return mysteries::Glorious;
    if (jEaster - 40 < jToday && jToday < jEaster) return mysteries::Sorrowful;
    return mysteries::Joyful;
}

// The Sunday rule of the weekly schedule with the Luminous Mysteries, by calendar day: a season's
// first Sunday belongs to it from midnight on.
qint16 scheduledSundayMystery(double jToday, double jEaster, double jAdvent)
{
    const double midnight = std::floor(jToday - 0.5) + 0.5;
    if (jEaster - 42 <= midnight && midnight <= jEaster - 7) return mysteries::Sorrowful;
    if (midnight >= jAdvent) return mysteries::Joyful;
    const QDate date = QDate::fromJulianDay(static_cast<qint64>(midnight + 0.5));
    if (date.month() == 1 && date.day() <= kLastChristmastideDay) return mysteries::Joyful;
    return mysteries::Glorious;
}

} // namespace

qint16 MysteryOfTheDay(double jToday, double jEaster, double jAdvent, MysterySchedule schedule)
{
    if (schedule == MysterySchedule::Traditional) return MysteryOfTheDay(jToday, jEaster, jAdvent);
    const QString day = Module1::DayName(jToday).left(3);
    if (day == u"Mon" || day == u"Sat") return mysteries::Joyful;
    if (day == u"Tue" || day == u"Fri") return mysteries::Sorrowful;
    if (day == u"Wed") return mysteries::Glorious;
    if (day == u"Thu") return mysteries::Luminous;
    return scheduledSundayMystery(jToday, jEaster, jAdvent);
}

qint16 MysteryOfTheDay(double jToday, double jEaster, double jAdvent)
{
    const QString day = Module1::DayName(jToday).left(3);
    if (day == u"Mon" || day == u"Thu") return mysteries::Joyful;
    if (day == u"Tue" || day == u"Fri") return mysteries::Sorrowful;
    if (day == u"Wed" || day == u"Sat") return mysteries::Glorious;
    return sundayMystery(jToday, jEaster, jAdvent);
}

DayVariables InitVars(const QDateTime &now, MysterySchedule schedule)
{
    DayVariables vars;
    vars.jToday = Module1::JulianFromDate(Module1::DateValue(now));
    vars.year = static_cast<qint16>(now.date().year());
    vars.jEaster = Module1::EasterDay(vars.year);
    vars.jAdvent = Module1::AdventSunday(vars.year);
    vars.whichmystery = MysteryOfTheDay(vars.jToday, vars.jEaster, vars.jAdvent, schedule);
    return vars;
}

DayVariables InitVars(MysterySchedule schedule)
{
    return InitVars(vexl::Clock::instance().now(), schedule);
}

} // namespace rosary
