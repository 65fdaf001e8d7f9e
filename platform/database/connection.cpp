// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/database/connection.h"

#include "platform/database/database.h"
#include "platform/errors/errors.h"

#include <cerrno>

namespace vexl::db {

namespace {

// Every statement here is CREATE TABLE IF NOT EXISTS, so running the script on a file that already
// has some or all of these tables changes nothing. Table and field names are declared COLLATE
// NOCASE, so lookups and the primary keys treat names that differ only in case as one name.
const char kMetadata[] = R"sql(
CREATE TABLE IF NOT EXISTS vexl_database(
    name TEXT PRIMARY KEY COLLATE NOCASE,
    value TEXT);
CREATE TABLE IF NOT EXISTS vexl_fields(
    tbl TEXT NOT NULL COLLATE NOCASE,
    name TEXT NOT NULL COLLATE NOCASE,
    type INTEGER NOT NULL,
    size INTEGER NOT NULL,
    attributes INTEGER NOT NULL,
    allow_zero_length INTEGER NOT NULL,
    required INTEGER NOT NULL,
    PRIMARY KEY(tbl, name));
CREATE TABLE IF NOT EXISTS vexl_indexes(
    tbl TEXT NOT NULL COLLATE NOCASE,
    name TEXT NOT NULL COLLATE NOCASE,
    primary_key INTEGER NOT NULL,
    PRIMARY KEY(tbl, name));
CREATE TABLE IF NOT EXISTS vexl_properties(
    tbl TEXT NOT NULL COLLATE NOCASE,
    field TEXT NOT NULL COLLATE NOCASE,
    name TEXT NOT NULL COLLATE NOCASE,
    type INTEGER NOT NULL,
    value,
    PRIMARY KEY(tbl, field, name));
CREATE TABLE IF NOT EXISTS vexl_relations(
    name TEXT PRIMARY KEY COLLATE NOCASE,
    tbl TEXT NOT NULL,
    foreign_tbl TEXT NOT NULL,
    attributes INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS vexl_relation_fields(
    relation TEXT NOT NULL COLLATE NOCASE,
    position INTEGER NOT NULL,
    name TEXT NOT NULL,
    foreign_name TEXT NOT NULL,
    PRIMARY KEY(relation, position));
)sql";

// The other table of the first enforced relation that a change of `table` can break: its primary
// table for a new or changed record, its foreign table for a deleted one.
QString relatedTable(sqlite3 *db, const QString &table, bool asForeign)
{
    // Returns an empty string when the statement cannot be prepared or no relation matches. That
    // way, building the message of the error being raised never raises a second error.
    store::Statement query;
    const char *sql = asForeign ? "SELECT tbl FROM vexl_relations WHERE foreign_tbl = ?1 COLLATE NOCASE "
                                  "AND (attributes & 2) = 0 ORDER BY name"
                                : "SELECT foreign_tbl FROM vexl_relations WHERE tbl = ?1 COLLATE NOCASE "
                                  "AND (attributes & 2) = 0 ORDER BY name";
    if (query.prepare(db, sql) != SQLITE_OK) return {};
    store::Use use(query);
    use.bind(1, table);
    // Only the first row is read, which is why the queries sort by name.
    return use.step() == SQLITE_ROW ? use.text(0) : QString();
}

} // namespace

// Quotes a name for use as an SQL identifier by doubling any embedded double quote. For example,
// my"t becomes "my""t".
QString quoted(const QString &name)
{
    QString out = name;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

// Every database error is raised with the source "Database".
void raiseDb(qint32 number, const QString &description)
{
    raise(number, QStringLiteral("Database"), description);
}

// The connection owns the handle from here on: close(), which the destructor also calls, hands it
// to sqlite3_close_v2.
Connection::Connection(sqlite3 *db, QString path, bool readOnly)
    : m_db(db), m_path(std::move(path)), m_readOnly(readOnly)
{
}

Connection::~Connection()
{
    close();
}

void Connection::ensureOpen() const
{
    // Every operation that needs the handle calls this first, so a closed connection gives
    // ObjectClosed rather than a null handle reaching the engine.
    if (!m_db)
        raiseDb(dberr::ObjectClosed, QStringLiteral("The database was closed; the object is no longer set."));
}

void Connection::close()
{
    // Closing twice is harmless: the second call finds no handle.
    if (!m_db) return;
    // sqlite3_close_v2 leaves the connection open until all of its statements are finalised, so
    // the cached data_version statement is finalised here so it cannot keep the connection alive.
    m_dataVersion.finalize();
    // A transaction the caller left open is not kept: closing without committing discards it.
    // Cursors still holding statements let the connection end when they finalise them.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    // The savepoints ended with the connection, so the nesting count starts again at zero.
    m_depth = 0;
}

void Connection::exec(const QString &sql, Op op, const QString &table)
{
    ensureOpen();
    // sqlite3_exec runs every statement in the text in turn. op and table are passed on only to
    // word an error.
    check(sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), op, table);
}

void Connection::prepare(store::Statement &statement, const QString &sql, Op op, const QString &table) const
{
    ensureOpen();
    check(statement.prepare(m_db, sql.toUtf8().constData()), op, table);
}

// Turns an engine result code into a database error. rc may be an extended code, and its low byte
// is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19, SQLITE_CONSTRAINT.
// Codes not matched below, including other constraint kinds, end in the generic Engine error at
// the bottom.
void Connection::fail(int rc, Op op, const QString &table) const
{
    // The engine's message is read first, because relatedTable runs its own statement on this
    // handle, and sqlite3_errmsg describes the most recent call.
    const QString detail = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
    const int primary = rc & 0xff;
    const QString file = m_path;
    switch (primary) {
    case SQLITE_CONSTRAINT:
        switch (rc) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            raiseDb(
                dberr::Duplicate,
                QStringLiteral("The changes were not made because they would create duplicate values in an "
                               "index, primary key or relationship of table '%1'.")
                    .arg(table));
        // The same foreign-key failure is worded by the operation. A delete is blocked by
        // dependent records; an insert or update lacks the record it refers to.
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            if (op == Op::Delete)
                raiseDb(dberr::RelatedRecordsExist,
                        QStringLiteral("The record cannot be deleted or changed because table '%1' includes "
                                       "related records.")
                            .arg(relatedTable(m_db, table, false)));
            raiseDb(dberr::RelatedRecordRequired,
                    QStringLiteral("You cannot add or change a record because a related record is required "
                                   "in table '%1'.")
                        .arg(relatedTable(m_db, table, true)));
        case SQLITE_CONSTRAINT_NOTNULL:
            raiseDb(dberr::FieldRequired,
                    QStringLiteral("A required field of table '%1' has no value (%2).").arg(table, detail));
        case SQLITE_CONSTRAINT_CHECK:
            raiseDb(dberr::FieldTooSmall,
                    QStringLiteral("A field of table '%1' is too small to accept the amount of data you "
                                   "attempted to add (%2).")
                        .arg(table, detail));
        default:
            break;
        }
        break;
    case SQLITE_FULL:
        raiseDb(dberr::DiskFull, QStringLiteral("Not enough space on disk for database '%1'.").arg(file));
    case SQLITE_IOERR:
        // An I/O error whose operating-system cause is a full disk or an exhausted quota is
        // reported as DiskFull, the same as SQLITE_FULL.
        if (m_db && (sqlite3_system_errno(m_db) == ENOSPC || sqlite3_system_errno(m_db) == EDQUOT))
            raiseDb(dberr::DiskFull, QStringLiteral("Not enough space on disk for database '%1'.").arg(file));
        raiseDb(dberr::DiskIO,
                QStringLiteral("Disk or network error on database '%1': %2.").arg(file, detail));
    case SQLITE_READONLY:
        raiseDb(dberr::ReadOnly, QStringLiteral("Cannot update. Database '%1' is read-only.").arg(file));
    case SQLITE_BUSY:
    // Both busy and locked are reported as the same Locked error.
    case SQLITE_LOCKED:
        raiseDb(dberr::Locked,
                QStringLiteral("Could not update; database '%1' is currently locked by another session.")
                    .arg(file));
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        raiseDb(dberr::CannotOpen, QStringLiteral("Cannot use database '%1': it is not a database this "
                                                  "engine recognizes, or the file is damaged (%2).")
                                       .arg(file, detail));
    default:
        break;
    }
    raiseDb(dberr::Engine, QStringLiteral("The database engine failed on '%1': %2.").arg(file, detail));
}

// Two stamps can be compared to see whether the data may have changed. The total counts this
// connection's own changes, and data_version changes when another connection commits to the file.
Connection::Stamp Connection::stamp()
{
    ensureOpen();
    Stamp s;
    s.changes = sqlite3_total_changes64(m_db);
    if (!m_dataVersion.isPrepared()) prepare(m_dataVersion, QStringLiteral("PRAGMA data_version"));
    store::Use use(m_dataVersion);
    if (use.step() == SQLITE_ROW) s.dataVersion = use.integer(0);
    return s;
}

bool Connection::hasMetadata()
{
    // Only a positive answer is cached. A file without the tables is queried again on each call,
    // so tables made later by another connection are found.
    if (m_metadata) return true;
    store::Statement query;
    // The presence of vexl_fields alone stands for the whole metadata set.
    prepare(query, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = 'vexl_fields'"));
    store::Use use(query);
    const int rc = use.step();
    check(rc, Op::Read, {});
    m_metadata = rc == SQLITE_ROW;
    return m_metadata;
}

void Connection::ensureMetadata()
{
    if (hasMetadata()) return;
    exec(QString::fromUtf8(kMetadata));
    m_metadata = true;
}

// Transactions nest as numbered savepoints. The first begin makes vexl_trans_1 and a second makes
// vexl_trans_2. Releasing the outermost one, with no plain BEGIN around it, commits to the file.
void Connection::begin()
{
    exec(QStringLiteral("SAVEPOINT vexl_trans_%1").arg(m_depth + 1), Op::Transaction);
    // The count rises only after the savepoint statement has run.
    ++m_depth;
}

void Connection::commit()
{
    ensureOpen();
    if (m_depth == 0)
        raiseDb(dberr::NoTransaction,
                QStringLiteral("You tried to commit or roll back a transaction without first beginning "
                               "one."));
    // Releases the innermost savepoint, whose number is the current depth.
    exec(QStringLiteral("RELEASE vexl_trans_%1").arg(m_depth), Op::Transaction);
    --m_depth;
}

void Connection::rollback()
{
    ensureOpen();
    if (m_depth == 0)
        raiseDb(dberr::NoTransaction,
                QStringLiteral("You tried to commit or roll back a transaction without first beginning "
                               "one."));
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE follows to remove
    // it. Both %1 take the depth; at depth 2 this is ROLLBACK TO vexl_trans_2; RELEASE
    // vexl_trans_2.
    exec(QStringLiteral("ROLLBACK TO vexl_trans_%1; RELEASE vexl_trans_%1").arg(m_depth), Op::Transaction);
    --m_depth;
}

// Guards a schema change under one fixed savepoint name: unless release() is called, destruction
// undoes everything done since construction.
Connection::Savepoint::Savepoint(Connection &connection) : m_connection(connection)
{
    m_connection.exec(QStringLiteral("SAVEPOINT vexl_schema"), Op::Transaction);
}

Connection::Savepoint::~Savepoint()
{
    // Nothing is undone after release(), or once the connection has closed and its savepoints are
    // gone with it.
    if (m_done || !m_connection.isOpen()) return;
    // Uses the raw call and ignores its result, because exec could raise an error from inside a
    // destructor.
    sqlite3_exec(m_connection.handle(), "ROLLBACK TO vexl_schema; RELEASE vexl_schema", nullptr, nullptr,
                 nullptr);
    // The metadata tables may have been made inside the change just undone.
    m_connection.m_metadata = false;
}

void Connection::Savepoint::release()
{
    m_connection.exec(QStringLiteral("RELEASE vexl_schema"), Op::Transaction);
    m_done = true;
}

} // namespace vexl::db

#include "platform/variant/variant.h"

namespace vexl::db {

// Reads a column as the field type expects. Whole numbers are narrowed by cast, which keeps the
// low bits: 70000 read as dbInteger gives 4464. Booleans count any nonzero value as true, which
// covers the -1 that bindValue stores.
Variant readValue(sqlite3_stmt *statement, int column, qint32 type)
{
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return Variant::null();
    const qint64 whole = sqlite3_column_int64(statement, column);
    switch (type) {
    case dbBoolean:
        return Variant(whole != 0);
    case dbByte:
        return Variant(static_cast<quint8>(whole));
    case dbInteger:
        return Variant(static_cast<qint16>(whole));
    case dbLong:
        return Variant(static_cast<qint32>(whole));
    case dbCurrency:
        return Variant(Currency{whole});
    case dbSingle:
        return Variant(static_cast<float>(sqlite3_column_double(statement, column)));
    case dbDouble:
        return Variant(sqlite3_column_double(statement, column));
    case dbDate:
        return Variant::date(sqlite3_column_double(statement, column));
    default: {
        // The text is fetched before its byte count, the order in which the engine reports the
        // length of that text form.
        const auto *chars = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        return Variant(QString::fromUtf8(chars, sqlite3_column_bytes(statement, column)));
    }
    }
}

// A null or empty value becomes a field's null. Any other value is converted to the field's own
// type, so a stored value reads back as the same type.
Variant convertForField(qint32 type, const Variant &value)
{
    if (value.isNull() || value.isEmpty()) return Variant::null();
    switch (type) {
    case dbBoolean:
        return Variant(value.toBool());
    case dbByte:
        return Variant(value.toByte());
    case dbInteger:
        return Variant(value.toInteger());
    case dbLong:
        return Variant(value.toLong());
    case dbCurrency:
        return Variant(value.toCurrency());
    case dbSingle:
        return Variant(value.toSingle());
    case dbDouble:
        return Variant(value.toDouble());
    case dbDate:
        return Variant::date(value.toDate());
    default:
        return Variant(value.toString());
    }
}

// Byte, Integer and Long are all bound as 64-bit integers, and Single is bound as a double, so the
// engine stores them without narrowing. readValue narrows them on the way out.
void bindValue(sqlite3_stmt *statement, int index, qint32 type, const Variant &value)
{
    if (value.isNull() || value.isEmpty()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (type) {
    case dbBoolean:
        // The engine keeps True as -1, as the interfaces pass it.
        sqlite3_bind_int64(statement, index, value.toBool() ? -1 : 0);
        break;
    case dbByte:
    case dbInteger:
    case dbLong:
        sqlite3_bind_int64(statement, index, value.toLong());
        break;
    case dbCurrency:
        sqlite3_bind_int64(statement, index, value.toCurrency().value);
        break;
    case dbSingle:
    case dbDouble:
        sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case dbDate:
        sqlite3_bind_double(statement, index, value.toDate());
        break;
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes the engine copy the text, because utf8 is destroyed when this
        // function returns.
        sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

} // namespace vexl::db
