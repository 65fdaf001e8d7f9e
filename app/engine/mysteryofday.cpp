#include "engine/mysteryofday.h"

#include "platform/clock/clock.h"
#include "session/calendar.h"

namespace rosary {

namespace {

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

} // namespace

qint16 MysteryOfTheDay(double jToday, double jEaster, double jAdvent)
{
    const QString day = Module1::DayName(jToday).left(3);
    if (day == u"Mon" || day == u"Thu") return mysteries::Joyful;
    if (day == u"Tue" || day == u"Fri") return mysteries::Sorrowful;
    if (day == u"Wed" || day == u"Sat") return mysteries::Glorious;
    return sundayMystery(jToday, jEaster, jAdvent);
}

DayVariables InitVars(const QDateTime &now)
{
    DayVariables vars;
    vars.jToday = Module1::JulianFromDate(Module1::DateValue(now));
    vars.year = static_cast<qint16>(now.date().year());
    vars.jEaster = Module1::EasterDay(vars.year);
    vars.jAdvent = Module1::AdventSunday(vars.year);
    vars.whichmystery = MysteryOfTheDay(vars.jToday, vars.jEaster, vars.jAdvent);
    return vars;
}

DayVariables InitVars()
{
    return InitVars(vexl::Clock::instance().now());
}

} // namespace rosary
