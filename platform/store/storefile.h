// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/store/pathwatch.h"
#include "platform/store/sqlite_statement.h"

#include <QString>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <sys/types.h>

namespace vexl::store {

// Which file a path names: device and inode.
struct FileId
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId &) const = default;
};

std::optional<FileId> fileIdOf(const QString &path);

// An answer of SQLite's that says the file is damaged.
bool isDamage(int rc);
// Any answer but success, a row or the end of the rows.
bool isError(int rc);

enum class Opened { Ok, Damaged, Unavailable };

// What opening the store file came to.
struct OpenResult
{
    Opened opened = Opened::Ok;
    // Damaged or Unavailable: why, in one line for the user. Ok with a connection that may not
    // write: what the attempt to open the file for writing answered (may be empty).
    QString reason;
    // The system's error number behind the reason; 0 when there is none.
    int systemError = 0;
};

// The file could not be opened for writing because the disk (or the quota) is full.
bool diskFull(const OpenResult &result);

// The statements every call of the store uses, prepared once for each connection.
struct Statements
{
    Statement begin, commit, rollback, dataVersion;
    Statement rootKey, childKey, value, insertKey, upsertValue, deleteValue, firstChild, deleteValues,
        deleteKey, subKeys, valueNames;
};

// The connection to the store file at one path: opening it (a file that is there is looked at
// without writing first), making its tables, bringing an earlier layout up to date, and setting a
// damaged file aside. What to tell the user about any of it is the store's business.
class StoreFile
{
public:
    using BusyHandler = int (*)(void *context, int count);
    // busy hears of every wait for another connection's lock.
    StoreFile(const QString &path, BusyHandler busy, void *context);
    ~StoreFile();
    StoreFile(const StoreFile &) = delete;
    StoreFile &operator=(const StoreFile &) = delete;

    // Opens (creating when needed) the file at the path, for writing where it may be written and
    // for reading otherwise. A Damaged file stays open until it is set aside: closing the last
    // connection would checkpoint and delete its -wal, the part most worth keeping.
    OpenResult open();
    // Renames the file and its -wal, -shm and -journal aside with a time stamp, then lets go of it.
    // Answers the name it is kept under; nullopt when it could not be moved.
    std::optional<QString> setAside();
    void close();
    // Closes a file that is no longer the one at the path, leaving the files at the path as they
    // are.
    void letGo();

    // The file held open is the one at the path, looked at now.
    bool atPath() const { return held && fileIdOf(path) == held; }
    // True when no connection is writing a commit: the write lock taken and given back at once,
    // without waiting and without writing anything.
    bool noCommitUnderWay();
    QString errorText() const;

    const QString path;
    sqlite3 *db = nullptr;
    bool writable = false;      // the connection may write (a write refused as read-only clears it)
    bool ready = false;         // the tables are there and the statements prepared
    bool watchable = false;     // other writers are noticed, so reads may be remembered
    std::optional<FileId> held; // the file the connection has open
    // Watches the path's folder from before the file's identity is taken.
    std::unique_ptr<PathWatch> watch;
    Statements sql;

private:
    struct Inspection
    {
        OpenResult result;
        int version = 0; // the layout's version; 0 for a file without tables
    };

    OpenResult connectReadOnly(bool inspectOnly);
    OpenResult connectWith(const QString &name, int flags, bool inspectOnly);
    Inspection inspect(bool quickCheck);
    OpenResult makeReady(int version);
    OpenResult upgradeFromVersion1();
    OpenResult prepareStatements();
    void finalizeStatements();
    void repairSidecarModes();
    OpenResult failure(int rc) const;

    BusyHandler m_busy;
    void *m_context;
    std::optional<FileId> m_log; // the -wal file a writing connection has open
};

} // namespace vexl::store
