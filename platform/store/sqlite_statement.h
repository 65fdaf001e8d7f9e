// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <sqlite3.h>

namespace vexl::store {

// A prepared statement that lives as long as the connection and is reused for every call, so a
// read costs one sqlite3_step and no parsing.
class Statement
{
public:
    Statement() = default;
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    int prepare(sqlite3 *db, const char *sql);
    void finalize();
    bool isPrepared() const { return m_stmt != nullptr; }
    sqlite3_stmt *get() const { return m_stmt; }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// One use of a prepared statement: binds by position, steps, and resets when it goes out of scope
// so the statement never holds a read snapshot open between calls (other processes' writes must
// be seen by the next read).
class Use
{
public:
    explicit Use(const Statement &statement) : m_stmt(statement.get()) {}
    ~Use();
    Use(const Use &) = delete;
    Use &operator=(const Use &) = delete;

    void bind(int index, qint64 number);
    void bind(int index, const QString &text);
    void bindBlob(int index, const QByteArray &data);
    void bindNull(int index);

    // SQLITE_ROW, SQLITE_DONE or the error code.
    int step();

    qint64 integer(int column) const;
    QString text(int column) const;
    QByteArray blob(int column) const;
    bool isNull(int column) const;

private:
    sqlite3_stmt *m_stmt;
};

} // namespace vexl::store
