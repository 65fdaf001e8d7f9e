// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/store/store.h"

#include "platform/store/pathwatch.h"
#include "platform/store/sqlite_statement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <sqlite3.h>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vexl::store {

namespace {

using namespace std::chrono_literals;

// "VEXL" in the header's application id tells our store from any other SQLite file.
constexpr int kApplicationId = 0x5645584C;
// 1 kept each key's whole folded path, which grows with the square of a key's depth; 2 keeps
// each key's own name below its parent.
constexpr int kSchemaVersion = 2;
// Settings stores are small; below this size a full quick_check at open costs a millisecond or
// two and catches a damaged file before any value is trusted. Bigger files rely on the header
// and schema checks and on SQLITE_CORRUPT being reported while in use.
constexpr qint64 kQuickCheckLimit = 16 * 1024 * 1024;
// Reads answered from memory are forgotten wholesale past this many, which no settings user
// reaches in practice.
constexpr qsizetype kCacheLimit = 4096;
// How often a write goes again when the file was moved or replaced under it.
constexpr int kWriteAttempts = 3;

// A read as the caller spelled it, so a repeated read needs no folding.
struct CacheKey
{
    Root root;
    QString path;
    QString name;
    bool operator==(const CacheKey &) const = default;
};

// The cache is asked at every read of a setting, so its keys (the program's own key paths and
// value names) are hashed the quick way rather than with Qt's keyed string hash.
size_t qHash(const CacheKey &key, size_t seed = 0)
{
    const auto text = [](const QString &s) {
        return std::u16string_view(reinterpret_cast<const char16_t *>(s.constData()), size_t(s.size()));
    };
    const std::hash<std::u16string_view> hash;
    return qHashMulti(seed, quint32(key.root), hash(text(key.path)), hash(text(key.name)));
}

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

// A key path split into its components as written and as compared. Empty components (leading,
// trailing or doubled backslashes) do not count, so "A\\B\" and "A\B" name the same key and ""
// names the root.
struct KeyPath
{
    QStringList parts;
    QStringList folded;
};

KeyPath splitPath(const QString &path)
{
    KeyPath key;
    key.parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    key.folded.reserve(key.parts.size());
    for (const QString &part : key.parts)
        key.folded << part.toCaseFolded();
    return key;
}

bool isDamage(int rc)
{
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

// Reading the header and schema of a file that could be opened fails with a plain error only when
// SQLite will not take the file for a database at all (an unknown schema format, for one): as
// unusable as a damaged file, and no later run would do better with it.
bool isRefused(int rc)
{
    return isDamage(rc) || (rc & 0xff) == SQLITE_ERROR;
}

bool isError(int rc)
{
    return rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE;
}

void report(QString message)
{
    // One report, one line: SQLite's check results come with line breaks of their own. It names
    // the program that runs, as its other messages do: the store serves every program.
    message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    const QByteArray name =
        program.isEmpty() ? QByteArray(program_invocation_short_name) : program.toLocal8Bit();
    std::fprintf(stderr, "%s: %s\n", name.constData(), message.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Which file a path names: device and inode.
struct FileId
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId &) const = default;
};

std::optional<FileId> fileIdOf(const QString &path, mode_t *mode = nullptr)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    if (mode) *mode = st.st_mode;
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

enum class Opened { Ok, Damaged, Unavailable };

WaitHook &waitHook()
{
    static WaitHook hook;
    return hook;
}
std::mutex g_hookMutex;

} // namespace

std::optional<Root> rootOf(quint32 handle)
{
    for (Root root : {Root::ClassesRoot, Root::CurrentUser, Root::LocalMachine})
        if (handle == quint32(root)) return root;
    return std::nullopt;
}

struct Store::Impl
{
    explicit Impl(const QString &file) : path(file) {}
    ~Impl()
    {
        if (held && fileIdOf(path) != held)
            letGo();
        else
            close();
    }

    QString path;
    sqlite3 *db = nullptr;
    bool writable = false;
    bool ready = false; // schema present and statements prepared
    bool pendingRecovery = false;
    QString damageReason;
    // What keeps the store from being written since it was opened, and what was last reported
    // about it, so each state is told once however often a change retries.
    Failure unwritable;
    Problem reported = Problem::None;
    Failure failure;
    std::recursive_mutex mutex;
    std::optional<FileId> held; // the file the connection has open
    std::optional<FileId> log;  // the -wal file a writing connection has open
    int sysErrno = 0;           // the system's error number behind the last failed open
    bool inTransaction = false;
    bool transactionFailed = false;
    std::chrono::steady_clock::time_point waitStart;

    // Reads are answered from memory while PRAGMA data_version shows no commit by another
    // connection since they were made; this connection's own changes drop the memory.
    bool watchable = false;
    std::optional<qint64> seenVersion;
    QHash<CacheKey, Lookup> cache;
    // While the folder's watch has seen nothing of the store's files since both the file's
    // identity and the version were last checked, neither needs checking again.
    std::unique_ptr<PathWatch> watch;
    bool settled = false;

    Statement begin, commit, rollback, dataVersion;
    Statement rootKey, childKey, value, insertKey, upsertValue, deleteValue, firstChild, deleteValues,
        deleteKey, subKeys, valueNames;

    void open();
    Opened connect(QString &reason);
    Opened connectReadOnly(QString &reason, bool inspect);
    Opened connectWith(const QString &name, int flags, QString &reason, bool inspect);
    Opened inspect(QString &reason, int &version, bool quickCheck);
    Opened makeReady(QString &reason, int version);
    bool upgradeFromVersion1(QString &reason);
    Opened prepareStatements(QString &reason);
    void repairSidecarModes();
    bool setAside(const QString &reason);
    void recover();
    void close();
    void letGo();
    void reportOnce(Problem problem, const QString &message);
    void reportUnavailable(const QString &reason);
    Failure failureOf(int rc) const;
    static int onBusy(void *self, int count);
    // True when no connection is writing a commit: the write lock taken and given back at once,
    // without waiting and without writing anything.
    bool noCommitUnderWay();

    // True when rc is an error; notes damage (handled once the current call has let go of its
    // statements), a store that turned out read-only, and the failure for lastFailure().
    bool failed(int rc);
    QString errorText() const { return QString::fromUtf8(db ? sqlite3_errmsg(db) : "no connection"); }

    // The file at the path is not the one held open any more (another process set it aside):
    // go on with the file now at the path.
    void followPath();
    // What every call does first: follows the path unless the watch vouches that nothing changed.
    void enter()
    {
        if (!watch || watch->changed()) settled = false;
        followPath();
    }
    // The file held open is the one at the path, looked at now (a write's last word).
    bool atPath() const { return held && fileIdOf(path) == held; }

    // One public call: holds the lock, follows a replaced file, and after the call's statements
    // are reset replaces a store found damaged during the call with a fresh one.
    class Call
    {
    public:
        explicit Call(Impl &d) : m_d(d), m_lock(d.mutex)
        {
            if (!m_d.inTransaction) m_d.enter();
        }
        ~Call()
        {
            if (m_d.pendingRecovery && !m_d.inTransaction) m_d.recover();
        }
        Call(const Call &) = delete;
        Call &operator=(const Call &) = delete;

    private:
        Impl &m_d;
        std::lock_guard<std::recursive_mutex> m_lock;
    };

    struct KeyRow
    {
        qint64 id;
        QString keyClass;
    };
    std::optional<qint64> rootId(Root root, bool &ok);
    std::optional<qint64> childId(qint64 parent, const QString &fold, QString *keyClass, bool &ok);
    // The key's row; ok is false when the store could not answer.
    std::optional<KeyRow> findKey(Root root, const QStringList &folded, bool &ok);
    QStringList names(Statement &statement, Root root, const QString &path);
    bool beginWrite();
    // A write that reached a file no longer at the path: let go of that file, and say so.
    bool moved();
    bool fail(Problem problem, const QString &text);
    template <typename Body> bool write(Body &&body);
    // One write on an existing key: body gets the key's row id.
    template <typename Body> bool writeKey(Root root, const QString &path, Body &&body);
};

void Store::Impl::open()
{
    QString reason;
    const Opened opened = connect(reason);
    if (opened == Opened::Damaged) {
        if (setAside(reason) && connect(reason) == Opened::Ok) return;
        close();
        reportUnavailable(reason);
    } else if (opened == Opened::Unavailable) {
        reportUnavailable(reason);
    } else if (!writable) {
        reportOnce(unwritable.problem,
                   unwritable.problem == Problem::DiskFull
                       ? QStringLiteral("settings store %1 cannot be written: the disk is "
                                        "full; changes will not be kept")
                             .arg(path)
                       : QStringLiteral("settings store %1 is read-only; changes will not "
                                        "be kept")
                             .arg(path));
    } else {
        reported = Problem::None;
    }
}

Opened Store::Impl::connect(QString &reason)
{
    close();
    unwritable = {};
    sysErrno = 0;
    mode_t mode = 0;
    const bool exists = fileIdOf(path, &mode).has_value();
    if (exists && !S_ISREG(mode)) {
        // Reading a pipe or a device would wait forever or read nothing real; it is left alone.
        reason = QStringLiteral("it is %1").arg(fileKind(mode));
        return Opened::Unavailable;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Watching starts before a connection takes the file's identity, so nothing after it goes
    // unseen. One watch serves the look at the file and the connection that follows.
    watch = std::make_unique<PathWatch>(path);
    if (!watch->active()) watch.reset();
    // A file that is there is looked at without writing first: what is kept aside must be byte
    // for byte what was found.
    if (exists && QFileInfo(path).size() > 0) {
        const Opened looked = connectReadOnly(reason, true);
        if (looked != Opened::Ok) return looked;
        close();
    }
    repairSidecarModes();
    Opened opened =
        connectWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, reason, false);
    if (opened == Opened::Ok && writable) return opened;
    if (opened == Opened::Damaged) return opened;
    // Remember why it cannot be written; a full disk is not a read-only file.
    const bool full = reason.contains(QLatin1String("full")) || sysErrno == ENOSPC || sysErrno == EDQUOT;
    unwritable = full ? Failure{Problem::DiskFull, QStringLiteral("the disk is full")}
                      : Failure{Problem::ReadOnly, QStringLiteral("the file or its folder is read-only")};
    if (opened == Opened::Ok) return opened; // opened, but the file may not be written
    if (!QFileInfo::exists(path)) {
        if (full) reason = QStringLiteral("the disk is full");
        return Opened::Unavailable;
    }
    const Failure keep = unwritable;
    opened = connectReadOnly(reason, false);
    unwritable = keep;
    return opened;
}

Opened Store::Impl::connectReadOnly(QString &reason, bool inspect)
{
    // A file we may not write, or in a folder where the -wal/-shm files cannot be made: read it
    // as it stands. "immutable" is the last resort, for a folder where even -shm cannot be made.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    const int readOnly = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    for (const char *query : {"mode=ro", "immutable=1"}) {
        url.setQuery(QString::fromLatin1(query));
        const Opened opened = connectWith(url.toString(QUrl::FullyEncoded), readOnly, reason, inspect);
        if (opened != Opened::Unavailable) return opened;
    }
    return Opened::Unavailable;
}

Opened Store::Impl::connectWith(const QString &name, int flags, QString &reason, bool inspectOnly)
{
    close();
    const auto before = fileIdOf(path);
    int rc = sqlite3_open_v2(name.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        reason = errorText();
        sysErrno = sqlite3_system_errno(db);
        close();
        return Opened::Unavailable;
    }
    // An immutable connection never looks for other writers, so its reads are never cached.
    watchable = !name.contains(QLatin1String("immutable=1"));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_handler(db, &Impl::onBusy, this);
    writable = sqlite3_db_readonly(db, "main") == 0;

    auto outcome = [&](int code) {
        reason = errorText();
        return isRefused(code) ? Opened::Damaged : Opened::Unavailable;
    };
    // The first statement reads the header: a file that is not a database fails here.
    rc = sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && writable)
        rc =
            sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const Opened opened = outcome(rc);
        sysErrno = sqlite3_system_errno(db);
        // A damaged file stays open until it is set aside: closing the last connection would
        // checkpoint and delete its -wal, the part most worth keeping.
        if (opened == Opened::Unavailable) close();
        return opened;
    }
    int version = 0;
    Opened opened = inspect(reason, version, inspectOnly);
    if (opened == Opened::Ok && !inspectOnly) opened = makeReady(reason, version);
    if (opened == Opened::Unavailable) {
        sysErrno = sqlite3_system_errno(db);
        close();
    } else if (opened == Opened::Ok) {
        held = fileIdOf(path);
        // The file was swapped while it was being opened: the connection may hold the old one.
        if (held != before && before) held.reset();
        // Reading the schema opened the log, so the one at its name now is this connection's.
        if (writable) log = fileIdOf(path + QStringLiteral("-wal"));
    }
    return opened;
}

Opened Store::Impl::inspect(QString &reason, int &version, bool quickCheck)
{
    auto outcome = [&](int rc) {
        reason = errorText();
        return isRefused(rc) ? Opened::Damaged : Opened::Unavailable;
    };
    // What is in the file: nothing yet (a new store), our two tables, or something else.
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
                version = int(use.integer(1));
                tables[use.text(2)] << use.text(3);
            }
        }
        if (isError(rc)) return outcome(rc);
    }
    if (tables.isEmpty()) {
        version = 0;
        return Opened::Ok;
    }
    if (appId != kApplicationId ||
        tables.keys() != QStringList{QStringLiteral("keys"), QStringLiteral("vals")} || version < 1 ||
        version > kSchemaVersion) {
        reason = QStringLiteral("not a settings store (application id %1, version %2, tables %3)")
                     .arg(appId)
                     .arg(version)
                     .arg(tables.keys().join(QStringLiteral(", ")));
        return Opened::Damaged;
    }
    // Our id on a file whose columns are not those of its version is as unusable as a damaged
    // file, and is known for one here, before anything is written to it.
    for (auto table = tables.begin(); table != tables.end(); ++table) {
        QStringList &columns = table.value();
        columns.sort();
        const QStringList expected = layoutColumns(table.key(), version);
        if (columns != expected) {
            reason = QStringLiteral("table %1 has the columns %2 instead of %3")
                         .arg(table.key(), columns.join(QStringLiteral(", ")),
                              expected.join(QStringLiteral(", ")));
            return Opened::Damaged;
        }
    }
    if (quickCheck && QFileInfo(path).size() <= kQuickCheckLimit) {
        Statement check;
        rc = check.prepare(db, "PRAGMA quick_check(1)");
        Use use(check);
        if (rc == SQLITE_OK) rc = use.step();
        if (rc == SQLITE_ROW && use.text(0) != QStringLiteral("ok")) {
            reason = use.text(0);
            return Opened::Damaged;
        }
        if (isError(rc)) return outcome(rc);
    }
    return Opened::Ok;
}

Opened Store::Impl::makeReady(QString &reason, int version)
{
    if (version == 0) {
        if (!writable) return Opened::Ok; // an empty file we may not write: nothing to read, nothing kept
        // Two processes may be creating the store at once; the write lock makes one of them first
        // and IF NOT EXISTS makes the other's attempt harmless.
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, kKeysTable, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            reason = errorText();
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return isDamage(rc) ? Opened::Damaged : Opened::Unavailable;
        }
    } else if (version == 1 && writable && !upgradeFromVersion1(reason)) {
        return Opened::Unavailable;
    } else if (version == 1 && !writable) {
        reason = QStringLiteral("the store has an older layout and cannot be brought up to date here");
        return Opened::Unavailable;
    }
    return prepareStatements(reason);
}

bool Store::Impl::upgradeFromVersion1(QString &reason)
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
    if (rc != SQLITE_OK) {
        reason = QStringLiteral("cannot bring the older layout up to date (%1)").arg(errorText());
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK;
}

Opened Store::Impl::prepareStatements(QString &reason)
{
    const std::pair<Statement *, const char *> statements[] = {
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
        {&dataVersion, "PRAGMA data_version"},
        {&rootKey, "SELECT id FROM keys WHERE parent IS NULL AND root = ?1"},
        {&childKey, "SELECT id, class FROM keys WHERE parent = ?1 AND fold = ?2"},
        {&value, "SELECT type, data FROM vals WHERE key = ?1 AND fold = ?2"},
        {&insertKey, "INSERT INTO keys(root, parent, fold, name, class) VALUES(?1, ?2, ?3, ?4, ?5)"},
        {&upsertValue, "INSERT INTO vals(key, fold, name, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
                       "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data"},
        {&deleteValue, "DELETE FROM vals WHERE key = ?1 AND fold = ?2"},
        {&firstChild, "SELECT id FROM keys WHERE parent = ?1 LIMIT 1"},
        {&deleteValues, "DELETE FROM vals WHERE key = ?1"},
        {&deleteKey, "DELETE FROM keys WHERE id = ?1"},
        {&subKeys, "SELECT name FROM keys WHERE parent = ?1 ORDER BY fold"},
        {&valueNames, "SELECT name FROM vals WHERE key = ?1 ORDER BY fold"},
    };
    for (const auto &[statement, sql] : statements) {
        const int rc = statement->prepare(db, sql);
        if (rc != SQLITE_OK) {
            reason = errorText();
            // Our tables with columns missing are as unusable as a damaged file.
            return isRefused(rc) ? Opened::Damaged : Opened::Unavailable;
        }
    }
    ready = true;
    return Opened::Ok;
}

void Store::Impl::repairSidecarModes()
{
    // A run on a read-only store file makes -shm (and -wal) with the file's read-only mode; once
    // the file may be written again they must follow it, or every change keeps failing.
    mode_t mode = 0;
    if (!fileIdOf(path, &mode) || !(mode & S_IWUSR)) return;
    for (const char *suffix : {"-wal", "-shm"}) {
        const QByteArray name = QFile::encodeName(path + QLatin1String(suffix));
        struct stat st;
        if (::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
            (st.st_mode & 0777) != (mode & 0777) && !(st.st_mode & S_IWUSR))
            ::chmod(name.constData(), mode & 0777);
    }
}

bool Store::Impl::setAside(const QString &reason)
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
        report(QStringLiteral("settings store %1 is damaged (%2); kept it as %3 and started a fresh store")
                   .arg(path, reason, aside));
    } else {
        reportOnce(Problem::Unavailable,
                   QStringLiteral("settings store %1 is damaged (%2) and cannot be set aside; settings will "
                                  "not be kept")
                       .arg(path, reason));
    }
    letGo();
    return moved;
}

void Store::Impl::recover()
{
    pendingRecovery = false;
    if (setAside(damageReason)) {
        QString reason;
        if (connect(reason) != Opened::Ok) {
            close();
            reportUnavailable(reason);
        }
    }
}

void Store::Impl::letGo()
{
    // The file went without its log (moved alone, deleted, or another file put in its place): the
    // log at the path's name is still ours. Everything in it goes into the file it belongs to and
    // it is emptied, so nothing of this store is left behind for a store at the path to take up as
    // its own, nor lost with the log when that store is made. Nobody is waited for: another
    // connection still reading the old file keeps what it reads.
    if (db && writable && log && fileIdOf(path + QStringLiteral("-wal")) == log) {
        sqlite3_busy_handler(db, nullptr, nullptr);
        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    // Closing must neither checkpoint the file nor delete "-wal" and "-shm" by name, which may now
    // be the files of whatever store took its place.
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
}

void Store::Impl::close()
{
    for (Statement *statement :
         {&begin, &commit, &rollback, &dataVersion, &rootKey, &childKey, &value, &insertKey, &upsertValue,
          &deleteValue, &firstChild, &deleteValues, &deleteKey, &subKeys, &valueNames})
        statement->finalize();
    sqlite3_close_v2(db);
    db = nullptr;
    ready = false;
    writable = false;
    watchable = false;
    held.reset();
    log.reset();
    seenVersion.reset();
    cache.clear();
    settled = false;
}

void Store::Impl::followPath()
{
    if (!held || settled) return;
    if (fileIdOf(path) == held) return;
    letGo();
    open();
}

void Store::Impl::reportOnce(Problem problem, const QString &message)
{
    if (reported == problem) return;
    reported = problem;
    report(message);
}

void Store::Impl::reportUnavailable(const QString &reason)
{
    unwritable = {Problem::Unavailable, reason};
    reportOnce(Problem::Unavailable,
               QStringLiteral("settings store %1 cannot be opened (%2); settings will not be kept")
                   .arg(path, reason));
}

Failure Store::Impl::failureOf(int rc) const
{
    const int sys = db ? sqlite3_system_errno(db) : 0;
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return {Problem::DiskFull, QStringLiteral("the disk is full")};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {Problem::Locked,
                QStringLiteral("another program is holding the settings store's write lock")};
    case SQLITE_READONLY:
        return {Problem::ReadOnly, QStringLiteral("the file or its folder is read-only")};
    default:
        if (sys == ENOSPC || sys == EDQUOT) return {Problem::DiskFull, QStringLiteral("the disk is full")};
        return {Problem::Failed, errorText()};
    }
}

bool Store::Impl::failed(int rc)
{
    if (!isError(rc)) return false;
    failure = failureOf(rc);
    if (isDamage(rc) && !pendingRecovery) {
        pendingRecovery = true;
        damageReason = errorText();
    } else if (failure.problem == Problem::ReadOnly || failure.problem == Problem::DiskFull) {
        // The next change tries the file afresh, so a store that can be written again works again.
        writable = false;
        unwritable = failure;
    }
    return true;
}

bool Store::Impl::fail(Problem problem, const QString &text)
{
    failure = {problem, text};
    return false;
}

bool Store::Impl::noCommitUnderWay()
{
    sqlite3_busy_handler(db, nullptr, nullptr);
    int rc;
    {
        Use use(begin);
        rc = use.step();
    }
    sqlite3_busy_handler(db, &Impl::onBusy, this);
    if (rc != SQLITE_DONE) return false;
    Use use(rollback);
    return use.step() == SQLITE_DONE;
}

int Store::Impl::onBusy(void *self, int count)
{
    auto *d = static_cast<Impl *>(self);
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) d->waitStart = now;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - d->waitStart);
    if (waited >= kLockPatience) return 0;
    WaitHook hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = waitHook();
    }
    if (hook && !hook(waited)) return 0;
    // Short naps first: most locks are let go within a few milliseconds.
    std::this_thread::sleep_for(count < 20 ? 2ms : 25ms);
    return 1;
}

std::optional<qint64> Store::Impl::rootId(Root root, bool &ok)
{
    Use use(rootKey);
    use.bind(1, qint64(quint32(root)));
    const int rc = use.step();
    ok = !failed(rc);
    if (rc == SQLITE_ROW) return use.integer(0);
    return std::nullopt;
}

std::optional<qint64> Store::Impl::childId(qint64 parent, const QString &fold, QString *keyClass, bool &ok)
{
    Use use(childKey);
    use.bind(1, parent);
    use.bind(2, fold);
    const int rc = use.step();
    ok = !failed(rc);
    if (rc != SQLITE_ROW) return std::nullopt;
    if (keyClass) *keyClass = use.text(1);
    return use.integer(0);
}

std::optional<Store::Impl::KeyRow> Store::Impl::findKey(Root root, const QStringList &folded, bool &ok)
{
    std::optional<qint64> id = rootId(root, ok);
    QString keyClass;
    for (const QString &part : folded) {
        if (!id) break;
        id = childId(*id, part, &keyClass, ok);
    }
    if (!id) return std::nullopt;
    return KeyRow{*id, keyClass};
}

bool Store::Impl::beginWrite()
{
    for (int attempt = 1;; ++attempt) {
        failure = {};
        if (!ready || !writable) {
            // The file may have become writable, or room been made, since it was opened.
            open();
            if (!ready || !writable) {
                failure = unwritable.problem == Problem::None ? Failure{Problem::Unavailable, QString()}
                                                              : unwritable;
                return false;
            }
        }
        cache.clear();
        if (failed(Use(begin).step())) return false;
        // The lock may have been waited for a long while; the file at the path is what counts.
        if (atPath()) return true;
        Use(rollback).step();
        if (attempt == kWriteAttempts) return moved();
        letGo();
    }
}

bool Store::Impl::moved()
{
    letGo();
    return fail(Problem::Failed,
                QStringLiteral("the settings store was moved or replaced while it was being written"));
}

template <typename Body> bool Store::Impl::write(Body &&body)
{
    if (inTransaction) {
        if (transactionFailed) return false;
        cache.clear();
        failure = {};
        if (!body()) transactionFailed = true;
        return !transactionFailed;
    }
    // A file moved or replaced under the write makes it go again to the file now at the path.
    for (int attempt = 1;; ++attempt) {
        if (!beginWrite()) return false;
        bool ok = body();
        bool away = ok && !atPath();
        if (ok && !away) {
            ok = !failed(Use(commit).step());
            away = ok && !atPath();
        }
        if (!ok || away) Use(rollback).step(); // SQLite may already have rolled back; then this just fails
        if (!away) return ok;
        if (attempt == kWriteAttempts) return moved();
        letGo();
    }
}

Store::Store(const QString &path) : d(std::make_unique<Impl>(path))
{
    d->open();
}

Store::~Store() = default;

QString Store::defaultPath()
{
    const QString overridden = qEnvironmentVariable("VEXL_REGISTRY");
    if (!overridden.isEmpty()) return overridden;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rules say a relative XDG_CONFIG_HOME is to be ignored.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/vexl/registry.sqlite3");
}

namespace {
std::mutex g_instanceMutex;
std::unique_ptr<Store> g_instance;
} // namespace

Store &Store::instance()
{
    std::lock_guard lock(g_instanceMutex);
    if (!g_instance) g_instance = std::make_unique<Store>(defaultPath());
    return *g_instance;
}

void Store::reset()
{
    std::lock_guard lock(g_instanceMutex);
    g_instance.reset();
}

void Store::setWaitHook(WaitHook hook)
{
    std::lock_guard lock(g_hookMutex);
    waitHook() = std::move(hook);
}

QString Store::path() const
{
    return d->path;
}

Failure Store::lastFailure() const
{
    std::lock_guard lock(d->mutex);
    return d->failure;
}

bool Store::keyExists(Root root, const QString &path) const
{
    return keyClass(root, path).has_value();
}

bool Store::createKey(Root root, const QString &path, const QString &keyClass)
{
    Impl::Call call(*d);
    const KeyPath key = splitPath(path);
    if (key.parts.size() > kMaxKeyDepth)
        return d->fail(Problem::KeyTooDeep,
                       QStringLiteral("a key path may have at most %1 levels").arg(kMaxKeyDepth));
    for (const QString &part : key.parts)
        if (part.size() > kMaxKeyNameLength)
            return d->fail(
                Problem::KeyNameTooLong,
                QStringLiteral("a key name may have at most %1 characters").arg(kMaxKeyNameLength));
    return d->write([&] {
        bool ok = true;
        auto parent = d->rootId(root, ok);
        if (!ok) return false;
        if (!parent) {
            // The root rows come with the schema; put one back if some tool removed it.
            Use use(d->insertKey);
            use.bind(1, qint64(quint32(root)));
            use.bindNull(2);
            use.bind(3, QString());
            use.bind(4, QString());
            use.bind(5, QString());
            if (d->failed(use.step())) return false;
            parent = sqlite3_last_insert_rowid(d->db);
        }
        for (qsizetype i = 0; i < key.parts.size(); ++i) {
            if (auto existing = d->childId(*parent, key.folded[i], nullptr, ok)) {
                parent = existing;
                continue;
            }
            if (!ok) return false;
            Use use(d->insertKey);
            use.bind(1, qint64(quint32(root)));
            use.bind(2, *parent);
            use.bind(3, key.folded[i]);
            use.bind(4, key.parts[i]);
            use.bind(5, i + 1 == key.parts.size() ? keyClass : QString());
            if (d->failed(use.step())) return false;
            parent = sqlite3_last_insert_rowid(d->db);
        }
        return true;
    });
}

std::optional<QString> Store::keyClass(Root root, const QString &path) const
{
    const Lookup found = lookup(root, path, QString());
    if (found.keyFound) return found.keyClass;
    return std::nullopt;
}

Lookup Store::lookup(Root root, const QString &path, const QString &valueName) const
{
    Lookup result;
    Impl::Call call(*d);
    if (!d->ready) {
        // The root key exists even when there is no usable file behind the store.
        result.keyFound = splitPath(path).parts.isEmpty();
        return result;
    }
    // The version is read before the data: an answer cached under it can only be newer than the
    // version says, and a newer commit changes the version, so nothing stale is ever served.
    CacheKey cacheKey{root, path, valueName};
    bool trusted = false;
    if (d->watchable && d->settled) {
        if (const auto hit = d->cache.constFind(cacheKey); hit != d->cache.cend()) return *hit;
    }
    if (d->watchable) {
        // Settling needs more than a quiet queue: another connection's last write to the log comes
        // before its commit is visible, and nothing is noted after it. So the version is read only
        // once no commit can be under way (the file's identity was checked when this call began).
        const bool settles = d->watch && !d->inTransaction && (d->settled || d->noCommitUnderWay());
        Use use(d->dataVersion);
        const int rc = use.step();
        if (rc == SQLITE_ROW) {
            trusted = true;
            const qint64 version = use.integer(0);
            if (settles) d->settled = true;
            if (d->seenVersion != version) {
                d->cache.clear();
                d->seenVersion = version;
            } else if (const auto hit = d->cache.constFind(cacheKey); hit != d->cache.cend()) {
                return *hit;
            }
        } else {
            d->failed(rc);
        }
    }
    const KeyPath key = splitPath(path);
    bool ok = true;
    const auto row = d->findKey(root, key.folded, ok);
    if (row) {
        result.keyFound = true;
        result.keyClass = row->keyClass;
        Use use(d->value);
        use.bind(1, row->id);
        use.bind(2, valueName.toCaseFolded());
        const int rc = use.step();
        if (rc == SQLITE_ROW)
            result.value = Value{ValueType(use.integer(0)), use.blob(1)};
        else
            ok = !d->failed(rc);
    }
    if (!ok) {
        result = Lookup{};
        result.keyFound = key.parts.isEmpty();
        return result;
    }
    if (trusted) {
        if (d->cache.size() >= kCacheLimit) d->cache.clear();
        d->cache.insert(cacheKey, result);
    }
    return result;
}

std::optional<Value> Store::queryValue(Root root, const QString &path, const QString &valueName) const
{
    return lookup(root, path, valueName).value;
}

template <typename Body> bool Store::Impl::writeKey(Root root, const QString &path, Body &&body)
{
    Call call(*this);
    const QStringList folded = splitPath(path).folded;
    return write([&] {
        bool ok = true;
        const auto row = findKey(root, folded, ok);
        if (ok && !row) fail(Problem::NoKey, QStringLiteral("the key does not exist"));
        return row && body(row->id);
    });
}

bool Store::setValue(Root root, const QString &path, const QString &valueName, ValueType type,
                     const QByteArray &data)
{
    if (valueName.size() > kMaxValueNameLength) {
        std::lock_guard lock(d->mutex);
        return d->fail(
            Problem::ValueNameTooLong,
            QStringLiteral("a value name may have at most %1 characters").arg(kMaxValueNameLength));
    }
    return d->writeKey(root, path, [&](qint64 id) {
        Use use(d->upsertValue);
        use.bind(1, id);
        use.bind(2, valueName.toCaseFolded());
        use.bind(3, valueName);
        use.bind(4, qint64(type));
        use.bindBlob(5, data);
        return !d->failed(use.step());
    });
}

bool Store::deleteValue(Root root, const QString &path, const QString &valueName)
{
    return d->writeKey(root, path, [&](qint64 id) {
        Use use(d->deleteValue);
        use.bind(1, id);
        use.bind(2, valueName.toCaseFolded());
        return !d->failed(use.step()) && sqlite3_changes(d->db) > 0;
    });
}

bool Store::deleteKey(Root root, const QString &path)
{
    if (splitPath(path).parts.isEmpty()) return false;
    return d->writeKey(root, path, [&](qint64 id) {
        {
            Use child(d->firstChild);
            child.bind(1, id);
            const int rc = child.step();
            if (rc == SQLITE_ROW || d->failed(rc)) return false; // a key with subkeys stays
        }
        Use values(d->deleteValues);
        values.bind(1, id);
        if (d->failed(values.step())) return false;
        Use self(d->deleteKey);
        self.bind(1, id);
        return !d->failed(self.step());
    });
}

QStringList Store::Impl::names(Statement &statement, Root root, const QString &path)
{
    QStringList result;
    Call call(*this);
    if (!ready) return result;
    bool ok = true;
    const auto row = findKey(root, splitPath(path).folded, ok);
    if (!row) return result;
    Use use(statement);
    use.bind(1, row->id);
    int rc;
    while ((rc = use.step()) == SQLITE_ROW)
        result << use.text(0);
    if (failed(rc)) result.clear();
    return result;
}

QStringList Store::subKeys(Root root, const QString &path) const
{
    return d->names(d->subKeys, root, path);
}

QStringList Store::valueNames(Root root, const QString &path) const
{
    return d->names(d->valueNames, root, path);
}

Store::Transaction::Transaction(Store &store) : m_store(store)
{
    Impl &d = *m_store.d;
    d.mutex.lock();
    d.enter();
    d.transactionFailed = !d.beginWrite();
    d.inTransaction = true;
}

Store::Transaction::~Transaction()
{
    Impl &d = *m_store.d;
    if (!m_done) {
        if (d.db && !sqlite3_get_autocommit(d.db)) Use(d.rollback).step();
        d.cache.clear();
        d.inTransaction = false;
    }
    if (d.pendingRecovery) d.recover();
    d.mutex.unlock();
}

bool Store::Transaction::commit()
{
    Impl &d = *m_store.d;
    if (m_done) return false;
    m_done = true;
    d.inTransaction = false;
    if (d.transactionFailed) {
        if (d.db && !sqlite3_get_autocommit(d.db)) Use(d.rollback).step();
        return false;
    }
    // The group cannot be made again here: a file moved or replaced under it is told to the caller,
    // whose next try goes to the file at the path.
    if (!d.atPath()) {
        Use(d.rollback).step();
        return d.moved();
    }
    if (d.failed(Use(d.commit).step())) {
        Use(d.rollback).step();
        return false;
    }
    if (!d.atPath()) return d.moved();
    d.failure = {};
    return true;
}

} // namespace vexl::store
