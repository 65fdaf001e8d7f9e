// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/errors/errors.h"
#include "vexl/cerr.h"

#include <QString>
#include <limits>
#include <memory>
#include <optional>

namespace vexl::db {
class Database;
class Recordset;
} // namespace vexl::db

namespace vexl::errorlog {

// A database log: table "Main" of a database file, read newest first through its index
// "PrimaryKey" on Date. One connection for the whole process, shared by every CErr.
class DatabaseLog
{
public:
    // Opens the log in `file`, making it first when there is none. A failing step is shown in a
    // message box titled "Error on create error database"; then the answer is nullptr, with the
    // first step's error in `failure` (when the step raised one).
    static std::unique_ptr<DatabaseLog> open(const QString &file, std::optional<Error> &failure);
    ~DatabaseLog();

    // Adds the entry as a record. Its date keeps the clock's full precision; an entry whose date
    // another record already has (two errors within the clock's resolution) goes in just after
    // it, so the unique index keeps every entry in order.
    void write(const ErrStackEntry &entry);
    // The records newest first, as ViewLog shows them; raises when they cannot be read.
    QString view() const;
    // Closes the database.
    void close();

private:
    DatabaseLog(std::shared_ptr<db::Database> database, std::shared_ptr<db::Recordset> table);

    std::shared_ptr<db::Database> m_dbLog;
    std::shared_ptr<db::Recordset> m_rsLog;
    // The clock's date of the last entry written, and the date it was stored under.
    double m_lastClock = std::numeric_limits<double>::infinity();
    double m_lastDate = -std::numeric_limits<double>::infinity();
};

// A date value (days since 30 December 1899, the fraction the time of day) of a local time, to the
// millisecond, and back.
double dateValueOf(const QDateTime &at);
QDateTime dateTimeOf(double dateValue);

} // namespace vexl::errorlog
