// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/journal.h"

#include <QDate>
#include <QList>
#include <QMap>

namespace rosary {

// What was prayed on a day, as the journal's calendar colours it: one set of mysteries, the
// Chaplet, a rosary of no set (from damaged settings), or more than one of these.
enum class DayKind { None, Joyful, Sorrowful, Glorious, Luminous, Chaplet, Rosary, Several };

DayKind KindOfEntry(const JournalEntry &entry);
// Each day that has entries, with what was prayed on it.
QMap<QDate, DayKind> DayKinds(const QList<JournalEntry> &entries);
// "Joyful Mysteries", "Chaplet of Divine Mercy", "Several", ... in the windows' language: the
// journal window's key of colours.
QString DayKindName(DayKind kind);

// Runs of days with at least one rosary. The current run ends today, or yesterday while today is
// still to be prayed; 0 when neither has one.
struct Runs
{
    int current = 0;
    int longest = 0;
    friend bool operator==(const Runs &, const Runs &) = default;
};
Runs RunsOfDays(const QList<JournalEntry> &entries, const QDate &today);

struct Totals
{
    int rosaries = 0;
    qint64 minutes = 0;
    QMap<qint16, int> perMysteries; // 1-4; rosaries of no set are not counted here
    QMap<RosaryKind, int> perMode;
    friend bool operator==(const Totals &, const Totals &) = default;
};
Totals TotalsOf(const QList<JournalEntry> &entries);

// A novena as the journal saw it: its first day, the kind it was prayed in, and the days whose
// rosary was recorded (ascending, each once).
struct NovenaRecord
{
    QDate start;
    RosaryKind kind = RosaryKind::Normal;
    QList<qint16> days;
    friend bool operator==(const NovenaRecord &, const NovenaRecord &) = default;
};
// Newest first.
QList<NovenaRecord> NovenasOf(const QList<JournalEntry> &entries);

} // namespace rosary
