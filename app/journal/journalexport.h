// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/journal.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace rosary {

// The journal as CSV (RFC 4180: a header row, CRLF line ends, fields quoted where they need it):
// date, time, mode, mysteries, minutes, novena start, novena day.
QByteArray JournalCsv(const QList<JournalEntry> &entries);

// The journal as an iCalendar file (RFC 5545): one VEVENT per entry, from its beginning to its end
// in the local time it was prayed, `stamp` as every event's DTSTAMP; lines end in CRLF, text is
// escaped and lines longer than 75 octets are folded.
QByteArray JournalICalendar(const QList<JournalEntry> &entries, const QDateTime &stamp);

// Whom a text of the journal is for: the journal window, in the windows' language with the
// desktop's dates, or an export file, always in English with ISO dates, since other programs read
// it.
enum class Wording { Window, Export };

// One line of text for an entry: "Normal rosary, Joyful Mysteries, 20 minutes; novena begun
// 2026-03-08, day 3 of 9" in an export.
QString EntryDescription(const JournalEntry &entry, Wording wording);

// Writes `data` to `path` whole or not at all (a file written beside it, then renamed over it).
// False with `error` saying why.
bool WriteExport(const QString &path, const QByteArray &data, QString *error);

} // namespace rosary
