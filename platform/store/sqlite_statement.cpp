// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/store/sqlite_statement.h"

namespace vexl::store {

Statement::~Statement()
{
    finalize();
}

int Statement::prepare(sqlite3 *db, const char *sql)
{
    // Finalizing first lets a statement be prepared again without leaking the old one.
    finalize();
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
}

void Statement::finalize()
{
    // sqlite3_finalize accepts a null statement, so finalize may run more than once, as the
    // destructor does after an explicit call.
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

Use::~Use()
{
    // Resetting ends the read, so its snapshot is let go before the next call.
    sqlite3_reset(m_stmt);
}

void Use::bind(int index, qint64 number)
{
    sqlite3_bind_int64(m_stmt, index, number);
}

void Use::bind(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone when this returns.
    sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Use::bindBlob(int index, const QByteArray &data)
{
    // A null pointer would bind NULL; empty data must stay an empty blob, distinct from no value.
    if (data.isEmpty())
        sqlite3_bind_zeroblob(m_stmt, index, 0);
    else
        sqlite3_bind_blob(m_stmt, index, data.constData(), int(data.size()), SQLITE_TRANSIENT);
}

void Use::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
}

int Use::step()
{
    return sqlite3_step(m_stmt);
}

qint64 Use::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QString Use::text(int column) const
{
    const auto *chars = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // sqlite3_column_bytes is asked after sqlite3_column_text, so it counts the UTF-8 bytes; a
    // NULL column gives no pointer and zero bytes, hence an empty string.
    return QString::fromUtf8(chars, sqlite3_column_bytes(m_stmt, column));
}

QByteArray Use::blob(int column) const
{
    const void *bytes = sqlite3_column_blob(m_stmt, column);
    const int size = sqlite3_column_bytes(m_stmt, column);
    // Empty and NULL blobs both come back as an empty, non-null array, matching bindBlob's
    // zero-length blob.
    return size > 0 ? QByteArray(static_cast<const char *>(bytes), size) : QByteArray("");
}

bool Use::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

} // namespace vexl::store
