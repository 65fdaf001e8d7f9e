// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session/records.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

struct sqlite3;

namespace rosary {

// One rosary prayed to its end.
struct JournalEntry
{
    QDateTime prayedAt; // local time of its end, to the second
    RosaryKind mode = RosaryKind::Normal;
    qint16 mysteries = 0; // 1 Joyful, 2 Sorrowful, 3 Glorious, 4 Luminous; 0 none (the Chaplet)
    qint32 minutes = 0;   // from entering the rosary to its end
    QDate novenaStart;    // the novena it belongs to (its first day), or null
    qint16 novenaDay = 0; // 1-9 with a novena, else 0

    friend bool operator==(const JournalEntry &, const JournalEntry &) = default;
};

// The names the journal keeps (and exports): "Normal", "Prolife", "Chaplet"; "Joyful", ...; the
// empty text for no mysteries.
QString ModeName(RosaryKind mode);
QString MysteriesName(qint16 mysteries);

// The prayer journal: an SQLite file of its own, one row per rosary in a table `entries` whose
// columns are plain text and numbers, so the sqlite3 shell reads it as it is. Each entry is written
// in a transaction of its own and synced before it counts as written: a crash or a full disk loses
// at most the entry being written, and says so, never one written before.
class Journal
{
public:
    // Opens (creating when needed) the journal at `path`. A file that is no journal (damaged, or
    // another program's) is renamed aside with a time stamp and a fresh journal started; the
    // reason is kept in lastFailure() and printed once on standard error.
    explicit Journal(const QString &path);
    ~Journal();
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    // $XDG_DATA_HOME/rosary/journal.sqlite3 (XDG_DATA_HOME defaults to ~/.local/share).
    static QString defaultPath();

    QString path() const { return m_path; }
    // Whether the file could be opened at all (else nothing can be read or written).
    bool isOpen() const { return m_db != nullptr; }
    // Writes one entry. False when it could not be kept; lastFailure() says why.
    bool add(const JournalEntry &entry);
    // Every entry, oldest first.
    QList<JournalEntry> entries() const;
    // Whether a rosary was prayed to its end on `day`.
    bool prayedOn(const QDate &day) const;
    // Why the last write (or the opening) failed, one line for the user; empty after a success.
    QString lastFailure() const { return m_failure; }

private:
    bool open(QString &reason);
    void fail(int rc);
    void close();

    QString m_path;
    sqlite3 *m_db = nullptr;
    QString m_failure;
};

} // namespace rosary
