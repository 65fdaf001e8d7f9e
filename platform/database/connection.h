// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/store/sqlite_statement.h"

#include <QString>
#include <QStringList>
#include <sqlite3.h>

// The SQLite connection under one open database, shared by the database object and its cursors,
// with the mapping of SQLite's failures to the engine's errors. Internal to the database layer.
namespace vexl::db {

// What a failing statement was doing, so a constraint failure gets the engine's meaning.
enum class Op { Read, Insert, Update, Delete, Schema, Transaction };

// Quotes a name as an SQL identifier, so any name stays a name.
QString quoted(const QString &name);

// Raises an engine error with the layer's source.
[[noreturn]] void raiseDb(qint32 number, const QString &description);

class Connection
{
public:
    Connection(sqlite3 *db, QString path, bool readOnly);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *handle() const { return m_db; }
    const QString &path() const { return m_path; }
    bool readOnly() const { return m_readOnly; }
    bool isOpen() const { return m_db != nullptr; }
    // ObjectClosed once the database was closed.
    void ensureOpen() const;
    void close();

    // Runs statements that take no values; raises on failure.
    void exec(const QString &sql, Op op = Op::Schema, const QString &table = {});
    // Raises the engine's error for a failed SQLite call.
    [[noreturn]] void fail(int rc, Op op, const QString &table) const;
    void check(int rc, Op op, const QString &table) const
    {
        if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) fail(rc, op, table);
    }
    // Prepares a statement; raises on failure.
    void prepare(store::Statement &statement, const QString &sql, Op op = Op::Read,
                 const QString &table = {}) const;

    // Changes by this connection and commits by others since it opened: two equal stamps mean
    // no table can have changed in between.
    struct Stamp
    {
        qint64 changes = 0;
        qint64 dataVersion = 0;
        bool operator==(const Stamp &) const = default;
    };
    Stamp stamp();

    // The tables that keep what SQLite cannot say itself; made on the first schema change.
    void ensureMetadata();
    bool hasMetadata();

    // Nested transactions of the caller.
    int transactionDepth() const { return m_depth; }
    void begin();
    void commit();
    void rollback();

    // A savepoint around one schema change: rolled back unless released.
    class Savepoint
    {
    public:
        explicit Savepoint(Connection &connection);
        ~Savepoint();
        void release();

    private:
        Connection &m_connection;
        bool m_done = false;
    };

private:
    sqlite3 *m_db;
    QString m_path;
    bool m_readOnly;
    int m_depth = 0;
    bool m_metadata = false;
    store::Statement m_dataVersion;
};

} // namespace vexl::db

namespace vexl {
class Variant;
}

namespace vexl::db {

// The value of a column as the engine's field type gives it (Null for SQL NULL).
Variant readValue(sqlite3_stmt *statement, int column, qint32 type);
// Binds a value that convertForField already converted (Null and Empty bind NULL).
void bindValue(sqlite3_stmt *statement, int index, qint32 type, const Variant &value);
// The value converted to what a field of the type holds: Null stays Null, Empty becomes Null;
// a value that does not convert raises the conversion's error.
Variant convertForField(qint32 type, const Variant &value);

} // namespace vexl::db
