// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

namespace rosary {

// The sets of mysteries as `whichmystery` numbers them.
namespace mysteries {
constexpr qint16 Joyful = 1;
constexpr qint16 Sorrowful = 2;
constexpr qint16 Glorious = 3;
constexpr qint16 Luminous = 4;
} // namespace mysteries

// How the mystery of the day is chosen: the program's own weekday and Sunday rule, or the weekly
// schedule that has the Luminous Mysteries on Thursdays.
enum class MysterySchedule { Traditional, WithLuminous };

// What the main window works out once when it loads: today as a day number (time of day to the
// second), the year, Easter and the First Sunday of Advent of that year (midnights), and the set
// of mysteries a new Normal rosary starts with.
struct DayVariables
{
    double jToday = 0;
    qint16 year = 0;
    double jEaster = 0;
    double jAdvent = 0;
    qint16 whichmystery = mysteries::Joyful;
};

// The day variables at the instant `now` (local time).
DayVariables InitVars(const QDateTime &now, MysterySchedule schedule = MysterySchedule::Traditional);
// The day variables at the program clock's present instant.
DayVariables InitVars(MysterySchedule schedule = MysterySchedule::Traditional);

// The set of the day: by weekday, and on Sundays by the season that `jEaster` and `jAdvent` mark.
qint16 MysteryOfTheDay(double jToday, double jEaster, double jAdvent);

// The set of the day under `schedule`. With the Luminous Mysteries: Monday and Saturday Joyful,
// Tuesday and Friday Sorrowful, Wednesday and Sunday Glorious, Thursday Luminous; the Sundays of
// Advent and Christmastide are Joyful and the Sundays of Lent Sorrowful, counted in whole days:
// Advent and Christmastide from the First Sunday of Advent (`jAdvent`) to 31 December and from
// 1 January to 13 January (the latest day the Baptism of the Lord, the Sunday after 6 January,
// falls on), Lent from its First Sunday (`jEaster` - 42) through Palm Sunday (`jEaster` - 7).
qint16 MysteryOfTheDay(double jToday, double jEaster, double jAdvent, MysterySchedule schedule);

} // namespace rosary
