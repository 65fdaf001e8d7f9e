// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/store/storefile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vexl::store {

namespace {

// "VEXL" in the header's application id tells our store from any other SQLite file.
constexpr int kApplicationId = 0x5645584C;
// 1 kept each key's whole folded path, which grows with the square of a key's depth; 2 keeps
// each key's own name below its parent.
constexpr int kSchemaVersion = 2;
// Settings stores are small; below this size a full quick_check at open costs a millisecond or
// two and catches a damaged file before any value is trusted. Bigger files rely on the header
// and schema checks and on SQLITE_CORRUPT being reported while in use.
constexpr qint64 kQuickCheckLimit = 16 * 1024 * 1024;

const char kKeysTable[] = R"sql(
CREATE TABLE IF NOT EXISTS keys(
    id INTEGER PRIMARY KEY,
    root INTEGER NOT NULL,
    parent INTEGER REFERENCES keys(id),
    fold TEXT NOT NULL,
    name TEXT NOT NULL,
    class TEXT NOT NULL DEFAULT '',
    UNIQUE(parent, fold));
)sql";

const char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS vals(
    key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,
    fold TEXT NOT NULL,
    name TEXT NOT NULL,
    type INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY(key, fold)) WITHOUT ROWID;
INSERT INTO keys(root, parent, fold, name)
    SELECT r.column1, NULL, '', '' FROM (VALUES (2147483648), (2147483649), (2147483650)) r
    WHERE NOT EXISTS (SELECT 1 FROM keys WHERE parent IS NULL AND root = r.column1);
PRAGMA application_id = 1447385164;
PRAGMA user_version = 2;
)sql";
static_assert(kApplicationId == 1447385164 && kSchemaVersion == 2, "keep kSchema in step");

// Every statement of a connection with its SQL: prepared together once the tables are there, and
// finalized together before the connection closes.
const std::pair<Statement Statements::*, const char *> kStatements[] = {
    {&Statements::begin, "BEGIN IMMEDIATE"},
    {&Statements::commit, "COMMIT"},
    {&Statements::rollback, "ROLLBACK"},
    {&Statements::dataVersion, "PRAGMA data_version"},
    {&Statements::rootKey, "SELECT id FROM keys WHERE parent IS NULL AND root = ?1"},
    {&Statements::childKey, "SELECT id, class FROM keys WHERE parent = ?1 AND fold = ?2"},
    {&Statements::value, "SELECT type, data FROM vals WHERE key = ?1 AND fold = ?2"},
    {&Statements::insertKey, "INSERT INTO keys(root, parent, fold, name, class) VALUES(?1, ?2, ?3, ?4, ?5)"},
    {&Statements::upsertValue,
     "INSERT INTO vals(key, fold, name, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
     "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data"},
    {&Statements::deleteValue, "DELETE FROM vals WHERE key = ?1 AND fold = ?2"},
    {&Statements::firstChild, "SELECT id FROM keys WHERE parent = ?1 LIMIT 1"},
    {&Statements::deleteValues, "DELETE FROM vals WHERE key = ?1"},
    {&Statements::deleteKey, "DELETE FROM keys WHERE id = ?1"},
    {&Statements::subKeys, "SELECT name FROM keys WHERE parent = ?1 ORDER BY fold"},
    {&Statements::valueNames, "SELECT name FROM vals WHERE key = ?1 ORDER BY fold"},
};

// The columns of our two tables in a layout version, sorted. Version 1 kept each key's folded
// path where version 2 keeps its folded name.
QStringList layoutColumns(const QString &table, int version)
{
    if (table == QLatin1String("vals"))
        return {QStringLiteral("data"), QStringLiteral("fold"), QStringLiteral("key"), QStringLiteral("name"),
                QStringLiteral("type")};
    QStringList keys{QStringLiteral("class"),  version == 1 ? QStringLiteral("path") : QStringLiteral("fold"),
                     QStringLiteral("id"),     QStringLiteral("name"),
                     QStringLiteral("parent"), QStringLiteral("root")};
    keys.sort();
    return keys;
}

// Reading the header and schema of a file that could be opened fails with a plain error only when
// SQLite will not take the file for a database at all (an unknown schema format, for one): as
// unusable as a damaged file, and no later run would do better with it.
bool isRefused(int rc)
{
    return isDamage(rc) || (rc & 0xff) == SQLITE_ERROR;
}

std::optional<FileId> fileIdOf(const QString &path, mode_t &mode)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    mode = st.st_mode;
    return FileId{st.st_dev, st.st_ino};
}

QString fileKind(mode_t mode)
{
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("a pipe");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    return QStringLiteral("not a regular file");
}

} // namespace

std::optional<FileId> fileIdOf(const QString &path)
{
    mode_t mode = 0;
    return fileIdOf(path, mode);
}

bool isDamage(int rc)
{
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

bool isError(int rc)
{
    return rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE;
}

bool diskFull(const OpenResult &result)
{
    return result.reason.contains(QLatin1String("full")) || result.systemError == ENOSPC ||
           result.systemError == EDQUOT;
}

StoreFile::StoreFile(const QString &path, BusyHandler busy, void *context)
    : path(path), m_busy(busy), m_context(context)
{
}

StoreFile::~StoreFile()
{
    if (held && !atPath())
        letGo();
    else
        close();
}

QString StoreFile::errorText() const
{
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : "no connection");
}

OpenResult StoreFile::failure(int rc) const
{
    return {isRefused(rc) ? Opened::Damaged : Opened::Unavailable, errorText(),
            db ? sqlite3_system_errno(db) : 0};
}

OpenResult StoreFile::open()
{
    close();
    mode_t mode = 0;
    const bool exists = fileIdOf(path, mode).has_value();
    if (exists && !S_ISREG(mode)) {
        // Reading a pipe or a device would wait forever or read nothing real; it is left alone.
        return {Opened::Unavailable, QStringLiteral("it is %1").arg(fileKind(mode))};
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Watching starts before a connection takes the file's identity, so nothing after it goes
    // unseen. One watch serves the look at the file and the connection that follows.
    watch = std::make_unique<PathWatch>(path);
    if (!watch->active()) watch.reset();
    // A file that is there is looked at without writing first: what is kept aside must be byte
    // for byte what was found.
    if (exists && QFileInfo(path).size() > 0) {
        const OpenResult looked = connectReadOnly(true);
        if (looked.opened != Opened::Ok) return looked;
        close();
    }
    repairSidecarModes();
    OpenResult opened =
        connectWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, false);
    // Opened, but perhaps not for writing (a file SQLite opens read-only by itself), or damaged.
    if (opened.opened != Opened::Unavailable) return opened;
    if (!QFileInfo::exists(path)) {
        if (diskFull(opened)) opened.reason = QStringLiteral("the disk is full");
        return opened;
    }
    // A file that is there but may not be written is read as it stands; the answer keeps why it
    // could not be written.
    const OpenResult readOnly = connectReadOnly(false);
    if (readOnly.opened == Opened::Ok) return {Opened::Ok, opened.reason, opened.systemError};
    return readOnly;
}

OpenResult StoreFile::connectReadOnly(bool inspectOnly)
{
    // A file we may not write, or in a folder where the -wal/-shm files cannot be made: read it
    // as it stands. "immutable" is the last resort, for a folder where even -shm cannot be made.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    const int readOnly = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    OpenResult result;
    for (const char *query : {"mode=ro", "immutable=1"}) {
        url.setQuery(QString::fromLatin1(query));
        result = connectWith(url.toString(QUrl::FullyEncoded), readOnly, inspectOnly);
        if (result.opened != Opened::Unavailable) return result;
    }
    return result;
}

OpenResult StoreFile::connectWith(const QString &name, int flags, bool inspectOnly)
{
    close();
    const auto before = fileIdOf(path);
    int rc = sqlite3_open_v2(name.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const OpenResult result{Opened::Unavailable, errorText(), sqlite3_system_errno(db)};
        close();
        return result;
    }
    // An immutable connection never looks for other writers, so its reads are never cached.
    watchable = !name.contains(QLatin1String("immutable=1"));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_handler(db, m_busy, m_context);
    writable = sqlite3_db_readonly(db, "main") == 0;

    // The first statement reads the header: a file that is not a database fails here.
    rc = sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && writable)
        rc =
            sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const OpenResult result = failure(rc);
        // A damaged file stays open until it is set aside.
        if (result.opened == Opened::Unavailable) close();
        return result;
    }
    const Inspection inspection = inspect(inspectOnly);
    OpenResult result = inspection.result;
    if (result.opened == Opened::Ok && !inspectOnly) result = makeReady(inspection.version);
    if (result.opened == Opened::Unavailable) {
        result.systemError = sqlite3_system_errno(db);
        close();
    } else if (result.opened == Opened::Ok) {
        held = fileIdOf(path);
        // The file was swapped while it was being opened: the connection may hold the old one.
        if (held != before && before) held.reset();
        // Reading the schema opened the log, so the one at its name now is this connection's.
        if (writable) m_log = fileIdOf(path + QStringLiteral("-wal"));
    }
    return result;
}

StoreFile::Inspection StoreFile::inspect(bool quickCheck)
{
    // What is in the file: nothing yet (a new store), our two tables, or something else.
    Inspection inspection;
    qint64 appId = 0;
    QMap<QString, QStringList> tables; // each table's columns
    int rc;
    {
        Statement query;
        rc = query.prepare(db, "SELECT (SELECT application_id FROM pragma_application_id), "
                               "(SELECT user_version FROM pragma_user_version), m.name, c.name "
                               "FROM sqlite_master m, pragma_table_info(m.name) c "
                               "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        Use use(query);
        if (rc == SQLITE_OK) {
            while ((rc = use.step()) == SQLITE_ROW) {
                appId = use.integer(0);
                inspection.version = int(use.integer(1));
                tables[use.text(2)] << use.text(3);
            }
        }
        if (isError(rc)) {
            inspection.result = failure(rc);
            return inspection;
        }
    }
    if (tables.isEmpty()) {
        inspection.version = 0;
        return inspection;
    }
    const int version = inspection.version;
    if (appId != kApplicationId ||
        tables.keys() != QStringList{QStringLiteral("keys"), QStringLiteral("vals")} || version < 1 ||
        version > kSchemaVersion) {
        inspection.result = {Opened::Damaged,
                             QStringLiteral("not a settings store (application id %1, version %2, tables %3)")
                                 .arg(appId)
                                 .arg(version)
                                 .arg(tables.keys().join(QStringLiteral(", ")))};
        return inspection;
    }
    // Our id on a file whose columns are not those of its version is as unusable as a damaged
    // file, and is known for one here, before anything is written to it.
    for (auto table = tables.begin(); table != tables.end(); ++table) {
        QStringList &columns = table.value();
        columns.sort();
        const QStringList expected = layoutColumns(table.key(), version);
        if (columns != expected) {
            inspection.result = {Opened::Damaged, QStringLiteral("table %1 has the columns %2 instead of %3")
                                                      .arg(table.key(), columns.join(QStringLiteral(", ")),
                                                           expected.join(QStringLiteral(", ")))};
            return inspection;
        }
    }
    if (quickCheck && QFileInfo(path).size() <= kQuickCheckLimit) {
        Statement check;
        rc = check.prepare(db, "PRAGMA quick_check(1)");
        Use use(check);
        if (rc == SQLITE_OK) rc = use.step();
        if (rc == SQLITE_ROW && use.text(0) != QStringLiteral("ok")) {
            inspection.result = {Opened::Damaged, use.text(0)};
            return inspection;
        }
        if (isError(rc)) inspection.result = failure(rc);
    }
    return inspection;
}

OpenResult StoreFile::makeReady(int version)
{
    if (version == 0) {
        if (!writable) return {}; // an empty file we may not write: nothing to read, nothing kept
        // Two processes may be creating the store at once; the write lock makes one of them first
        // and IF NOT EXISTS makes the other's attempt harmless.
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, kKeysTable, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            OpenResult result{isDamage(rc) ? Opened::Damaged : Opened::Unavailable, errorText()};
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return result;
        }
    } else if (version == 1 && !writable) {
        return {Opened::Unavailable,
                QStringLiteral("the store has an older layout and cannot be brought up to date here")};
    } else if (version == 1) {
        const OpenResult upgraded = upgradeFromVersion1();
        if (upgraded.opened != Opened::Ok) return upgraded;
    }
    return prepareStatements();
}

OpenResult StoreFile::upgradeFromVersion1()
{
    // Version 1 kept the folded path of every key; its last component is the key's folded name.
    // Foreign keys stay off while the table is replaced so no value follows the old rows away.
    const char *steps[] = {
        "PRAGMA foreign_keys=OFF",
        "BEGIN IMMEDIATE",
        "CREATE TABLE keys2(id INTEGER PRIMARY KEY, root INTEGER NOT NULL, parent INTEGER REFERENCES "
        "keys(id), "
        "fold TEXT NOT NULL, name TEXT NOT NULL, class TEXT NOT NULL DEFAULT '', UNIQUE(parent, fold))",
    };
    int rc = SQLITE_OK;
    for (const char *step : steps)
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, step, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        Statement rows, insert;
        rc = rows.prepare(db, "SELECT id, root, parent, path, name, class FROM keys");
        if (rc == SQLITE_OK)
            rc = insert.prepare(db, "INSERT INTO keys2(id, root, parent, fold, name, class) "
                                    "VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
        if (rc == SQLITE_OK) {
            Use read(rows);
            while ((rc = read.step()) == SQLITE_ROW) {
                Use add(insert);
                add.bind(1, read.integer(0));
                add.bind(2, read.integer(1));
                if (read.isNull(2))
                    add.bindNull(3);
                else
                    add.bind(3, read.integer(2));
                add.bind(4, read.text(3).section(QLatin1Char('\\'), -1));
                add.bind(5, read.text(4));
                add.bind(6, read.text(5));
                const int added = add.step();
                if (added != SQLITE_DONE) {
                    rc = added;
                    break;
                }
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(
            db, "DROP TABLE keys; ALTER TABLE keys2 RENAME TO keys; PRAGMA user_version = 2; COMMIT", nullptr,
            nullptr, nullptr);
    OpenResult result;
    if (rc != SQLITE_OK) {
        result = {Opened::Unavailable,
                  QStringLiteral("cannot bring the older layout up to date (%1)").arg(errorText())};
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    return result;
}

OpenResult StoreFile::prepareStatements()
{
    for (const auto &[member, text] : kStatements) {
        const int rc = (sql.*member).prepare(db, text);
        // Our tables with columns missing are as unusable as a damaged file.
        if (rc != SQLITE_OK) return {isRefused(rc) ? Opened::Damaged : Opened::Unavailable, errorText()};
    }
    ready = true;
    return {};
}

void StoreFile::finalizeStatements()
{
    for (const auto &[member, text] : kStatements)
        (sql.*member).finalize();
}

void StoreFile::repairSidecarModes()
{
    // A run on a read-only store file makes -shm (and -wal) with the file's read-only mode; once
    // the file may be written again they must follow it, or every change keeps failing.
    mode_t mode = 0;
    if (!fileIdOf(path, mode) || !(mode & S_IWUSR)) return;
    for (const char *suffix : {"-wal", "-shm"}) {
        const QByteArray name = QFile::encodeName(path + QLatin1String(suffix));
        struct stat st;
        if (::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
            (st.st_mode & 0777) != (mode & 0777) && !(st.st_mode & S_IWUSR))
            ::chmod(name.constData(), mode & 0777);
    }
}

std::optional<QString> StoreFile::setAside()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".corrupt-%1-%2").arg(stamp).arg(n);
    // rename(2) and not QFile::rename: a copy would not be atomic, and another process may be
    // looking at the same file.
    const bool moved =
        std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0;
    if (moved) {
        for (const char *suffix : {"-wal", "-shm", "-journal"}) {
            const QByteArray from = QFile::encodeName(path + QLatin1String(suffix));
            if (QFileInfo::exists(QFile::decodeName(from)))
                std::rename(from.constData(), QFile::encodeName(aside + QLatin1String(suffix)).constData());
        }
    }
    letGo();
    if (!moved) return std::nullopt;
    return aside;
}

void StoreFile::letGo()
{
    // The file went without its log (moved alone, deleted, or another file put in its place): the
    // log at the path's name is still ours. Everything in it goes into the file it belongs to and
    // it is emptied, so nothing of this store is left behind for a store at the path to take up as
    // its own, nor lost with the log when that store is made. Nobody is waited for: another
    // connection still reading the old file keeps what it reads.
    if (db && writable && m_log && fileIdOf(path + QStringLiteral("-wal")) == m_log) {
        sqlite3_busy_handler(db, nullptr, nullptr);
        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    // Closing must neither checkpoint the file nor delete "-wal" and "-shm" by name, which may now
    // be the files of whatever store took its place.
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
}

void StoreFile::close()
{
    finalizeStatements();
    sqlite3_close_v2(db);
    db = nullptr;
    ready = false;
    writable = false;
    watchable = false;
    held.reset();
    m_log.reset();
}

bool StoreFile::noCommitUnderWay()
{
    sqlite3_busy_handler(db, nullptr, nullptr);
    int rc;
    {
        Use use(sql.begin);
        rc = use.step();
    }
    sqlite3_busy_handler(db, m_busy, m_context);
    if (rc != SQLITE_DONE) return false;
    Use use(sql.rollback);
    return use.step() == SQLITE_DONE;
}

} // namespace vexl::store
