// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the journal window tells from the entries: each day's kind, the runs of days, the totals
// and the novenas.
#include "journal/journalstats.h"

#include <gtest/gtest.h>

namespace rosary {
namespace {

// A fixed day, so that the runs of days are counted against the same date on every run rather than
// against the real clock.
const QDate kToday(2026, 3, 10);

// Builds one entry at 7:30 on `day`. The defaults give a Normal rosary of set 1 lasting 20 minutes
// and belonging to no novena, so each case spells out only the fields it is about.
JournalEntry on(const QDate &day, RosaryKind mode = RosaryKind::Normal, qint16 set = 1, qint32 minutes = 20,
                const QDate &novena = {}, qint16 novenaDay = 0)
{
    return {QDateTime(day, QTime(7, 30)), mode, set, minutes, novena, novenaDay};
}

// Entries on the days `offsets` before today.
QList<JournalEntry> daysAgo(std::initializer_list<int> offsets)
{
    QList<JournalEntry> entries;
    // An offset of 0 is today and 1 is yesterday; repeating an offset gives a second entry on the
    // same day.
    for (int offset : offsets)
        entries << on(kToday.addDays(-offset));
    return entries;
}

TEST(JournalStats, RunsOfDays)
{
    // The current run counts back from today, or from yesterday while today has no entry yet, and
    // stops at the first missed day; the longest is the longest chain anywhere. In "unordered",
    // days 0 and 1 give a current run of 2, and days 7, 8 and 9 give a longest run of 3. The days
    // at the turn of the year join across 31 December into a run of 3, but they end long before
    // kToday, so the current run is 0.
    const struct
    {
        const char *what;
        QList<JournalEntry> entries;
        Runs runs;
    } cases[] = {
        {"nothing", {}, {0, 0}},
        {"today only", daysAgo({0}), {1, 1}},
        {"yesterday only: the run lasts while today may still be prayed", daysAgo({1}), {1, 1}},
        {"the day before yesterday: broken", daysAgo({2}), {0, 1}},
        {"three days up to today, twice on one of them", daysAgo({0, 1, 1, 2}), {3, 3}},
        {"an older, longer run", daysAgo({0, 1, 5, 6, 7, 8, 9}), {2, 5}},
        {"unordered", daysAgo({9, 0, 7, 1, 8}), {2, 3}},
        {"across the turn of the year",
         {on(QDate(2025, 12, 30)), on(QDate(2025, 12, 31)), on(QDate(2026, 1, 1))},
         {0, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Runs runs = RunsOfDays(c.entries, kToday);
        EXPECT_EQ(runs.current, c.runs.current);
        EXPECT_EQ(runs.longest, c.runs.longest);
    }
}

TEST(JournalStats, TotalsPerSetAndMode)
{
    const QList<JournalEntry> entries{
        on(kToday, RosaryKind::Normal, 1, 20),
        on(kToday, RosaryKind::Normal, 1, 25),
        on(kToday, RosaryKind::Prolife, 2, 30),
        on(kToday, RosaryKind::Normal, 4, 18),
        on(kToday, RosaryKind::Chaplet, 0, 12),
        on(kToday, RosaryKind::Normal, 0, 20), // a set from damaged settings
    };
    // Six entries come to 20 + 25 + 30 + 18 + 12 + 20 = 125 minutes. Only sets 1 to 4 are counted
    // per set, so the Chaplet's set 0 and the damaged set 0 count toward the rosary and mode
    // totals but toward no set.
    const Totals totals = TotalsOf(entries);
    EXPECT_EQ(totals.rosaries, 6);
    EXPECT_EQ(totals.minutes, 125);
    EXPECT_EQ(totals.perMysteries, (QMap<qint16, int>{{1, 2}, {2, 1}, {4, 1}}));
    EXPECT_EQ(
        totals.perMode,
        (QMap<RosaryKind, int>{{RosaryKind::Normal, 4}, {RosaryKind::Prolife, 1}, {RosaryKind::Chaplet, 1}}));
    // An empty journal gives totals equal to a default-made Totals.
    EXPECT_EQ(TotalsOf({}), Totals{});
}

TEST(JournalStats, EachDayHasTheKindOfWhatWasPrayed)
{
    const QList<JournalEntry> entries{
        on(kToday, RosaryKind::Normal, 3),
        on(kToday, RosaryKind::Prolife, 3), // the same set in another mode: still Glorious
        on(kToday.addDays(-1), RosaryKind::Chaplet, 0),
        on(kToday.addDays(-2), RosaryKind::Normal, 2),
        on(kToday.addDays(-2), RosaryKind::Chaplet, 0),
        on(kToday.addDays(-3), RosaryKind::Normal, 0),
    };
    // A day with only one set is named by that set, whatever the mode. A set together with a
    // Chaplet on the same day makes it Several. A Normal entry with set 0 makes it a plain Rosary
    // day.
    EXPECT_EQ(DayKinds(entries), (QMap<QDate, DayKind>{{kToday, DayKind::Glorious},
                                                       {kToday.addDays(-1), DayKind::Chaplet},
                                                       {kToday.addDays(-2), DayKind::Several},
                                                       {kToday.addDays(-3), DayKind::Rosary}}));
}

TEST(JournalStats, NovenasWithTheirDays)
{
    const QDate first(2026, 1, 5);
    const QDate second(2026, 3, 2);
    const QList<JournalEntry> entries{
        on(first, RosaryKind::Chaplet, 0, 15, first, 1),
        on(first.addDays(1), RosaryKind::Chaplet, 0, 15, first, 2),
        on(first.addDays(1), RosaryKind::Chaplet, 0, 15, first, 2), // twice on a day: once
        on(first.addDays(3), RosaryKind::Chaplet, 0, 15, first, 4),
        on(second.addDays(2), RosaryKind::Prolife, 1, 30, second, 3),
        on(second, RosaryKind::Prolife, 1, 30, second, 1),
        on(second.addDays(1), RosaryKind::Normal, 1, 30), // not of a novena
    };
    // Novenas come out with the newest start first. Each lists its days sorted and counted once:
    // the second novena's days 3 and 1 come back as {1, 3}, and the first novena's repeated day 2
    // appears only once. The entry without a novena date is left out.
    EXPECT_EQ(NovenasOf(entries), (QList<NovenaRecord>{{second, RosaryKind::Prolife, {1, 3}},
                                                       {first, RosaryKind::Chaplet, {1, 2, 4}}}));
}

} // namespace
} // namespace rosary
