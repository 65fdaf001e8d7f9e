#pragma once

#include <QDateTime>

namespace rosary {

// The sets of mysteries as `whichmystery` numbers them.
namespace mysteries {
constexpr qint16 Joyful = 1;
constexpr qint16 Sorrowful = 2;
constexpr qint16 Glorious = 3;
} // namespace mysteries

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
DayVariables InitVars(const QDateTime &now);
// The day variables at the program clock's present instant.
DayVariables InitVars();

// The set of the day: by weekday, and on Sundays by the season that `jEaster` and `jAdvent` mark.
qint16 MysteryOfTheDay(double jToday, double jEaster, double jAdvent);

} // namespace rosary
