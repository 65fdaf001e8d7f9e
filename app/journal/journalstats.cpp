// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journalstats.h"

#include <QCoreApplication>
#include <algorithm>

namespace rosary {

// The Chaplet wins over any mysteries number; a rosary whose number is outside 1-4 (0, or a
// damaged value such as 7) counts as Rosary.
DayKind KindOfEntry(const JournalEntry &entry)
{
    if (entry.mode == RosaryKind::Chaplet) return DayKind::Chaplet;
    switch (entry.mysteries) {
    case 1:
        return DayKind::Joyful;
    case 2:
        return DayKind::Sorrowful;
    case 3:
        return DayKind::Glorious;
    case 4:
        return DayKind::Luminous;
    default:
        return DayKind::Rosary;
    }
}

QMap<QDate, DayKind> DayKinds(const QList<JournalEntry> &entries)
{
    QMap<QDate, DayKind> days;
    for (const JournalEntry &e : entries) {
        const DayKind kind = KindOfEntry(e);
        // Keyed by the local date of each entry's end. The first entry sets the day's kind, and
        // any later entry of another kind turns it into Several. Several then stays, since no
        // later kind equals it: Joyful then Joyful stays Joyful, while Joyful, Chaplet, Joyful
        // ends as Several.
        auto it = days.find(e.prayedAt.date());
        if (it == days.end())
            days.insert(e.prayedAt.date(), kind);
        else if (*it != kind)
            *it = DayKind::Several;
    }
    return days;
}

QString DayKindName(DayKind kind)
{
    switch (kind) {
    case DayKind::None:
        return QCoreApplication::translate("rosary::JournalCalendar", "Nothing recorded");
    case DayKind::Joyful:
        return QCoreApplication::translate("rosary::JournalCalendar", "Joyful Mysteries");
    case DayKind::Sorrowful:
        return QCoreApplication::translate("rosary::JournalCalendar", "Sorrowful Mysteries");
    case DayKind::Glorious:
        return QCoreApplication::translate("rosary::JournalCalendar", "Glorious Mysteries");
    case DayKind::Luminous:
        return QCoreApplication::translate("rosary::JournalCalendar", "Luminous Mysteries");
    case DayKind::Chaplet:
        return QCoreApplication::translate("rosary::JournalCalendar", "Chaplet of Divine Mercy");
    case DayKind::Rosary:
        return QCoreApplication::translate("rosary::JournalCalendar", "Rosary");
    case DayKind::Several:
        return QCoreApplication::translate("rosary::JournalCalendar", "Several");
    }
    // Reached only for a value outside the enum.
    return QString();
}

Runs RunsOfDays(const QList<JournalEntry> &entries, const QDate &today)
{
    QList<QDate> days;
    for (const JournalEntry &e : entries)
        days << e.prayedAt.date();
    // Sorting and removing duplicates leaves each day once, so several rosaries on one day add one
    // day to a run.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());

    Runs runs;
    int length = 0;
    QDate previous;
    for (const QDate &day : days) {
        // A gap of more than one day starts a new run at 1. For example, days March 1, 2, 3 and 5
        // with today March 6 give longest 3 and current 1, since March 5 is yesterday.
        length = previous.isValid() && previous.daysTo(day) == 1 ? length + 1 : 1;
        runs.longest = std::max(runs.longest, length);
        previous = day;
    }
    // The last run is still going when it reaches today, or yesterday with today not yet prayed.
    if (previous.isValid() && (previous == today || previous == today.addDays(-1))) runs.current = length;
    return runs;
}

Totals TotalsOf(const QList<JournalEntry> &entries)
{
    Totals totals;
    for (const JournalEntry &e : entries) {
        ++totals.rosaries;
        totals.minutes += e.minutes;
        // Chaplet entries are counted by mode only, never by mysteries, even when their mysteries
        // field is nonzero.
        ++totals.perMode[e.mode];
        if (e.mode != RosaryKind::Chaplet && e.mysteries >= 1 && e.mysteries <= 4)
            ++totals.perMysteries[e.mysteries];
    }
    return totals;
}

QList<NovenaRecord> NovenasOf(const QList<JournalEntry> &entries)
{
    QMap<QDate, NovenaRecord> byStart;
    for (const JournalEntry &e : entries) {
        // Entries with no novena, or with a day outside 1-9, are left out.
        if (!e.novenaStart.isValid() || e.novenaDay < 1 || e.novenaDay > 9) continue;
        NovenaRecord &n = byStart[e.novenaStart];
        // The kind of its first recorded rosary: a novena is prayed in one kind.
        if (!n.start.isValid()) n.kind = e.mode;
        n.start = e.novenaStart;
        if (!n.days.contains(e.novenaDay)) n.days << e.novenaDay;
    }
    QList<NovenaRecord> novenas;
    for (NovenaRecord &n : byStart) {
        std::sort(n.days.begin(), n.days.end());
        // QMap iterates by ascending start date, so prepending yields newest first.
        novenas.prepend(n);
    }
    return novenas;
}

} // namespace rosary
