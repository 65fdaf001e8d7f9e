#include "platform/store/store.h"

#include "platform/store/sqlite_statement.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <array>
#include <cstdio>
#include <mutex>
#include <sqlite3.h>

namespace vexl::store {

namespace {

// "VEXL" in the header's application id tells our store from any other SQLite file.
constexpr int kApplicationId = 0x5645584C;
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 5000;
// Settings stores are small; below this size a full quick_check at open costs a millisecond or
// two and catches a damaged file before any value is trusted. Bigger files rely on the header
// and schema checks and on SQLITE_CORRUPT being reported while in use.
constexpr qint64 kQuickCheckLimit = 16 * 1024 * 1024;
// Reads answered from memory are forgotten wholesale past this many, which no settings user
// reaches in practice.
constexpr qsizetype kCacheLimit = 4096;
// The WAL index (the -shm file) begins with two copies of a 48-byte header that every commit, from
// any process, rewrites: version 3007000, then a change counter, the last frame, salts and
// checksums. While the header stays the same, the database does too.
constexpr quint32 kWalIndexVersion = 3007000;
constexpr int kWalIndexRegion = 32768;
using WalHeader = std::array<quint32, 12>;

// A read as the caller spelled it, so a repeated read needs no folding.
struct CacheKey
{
    quint32 root;
    QString path;
    QString name;
    bool operator==(const CacheKey &) const = default;
};

size_t qHash(const CacheKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.root, key.path, key.name);
}

const char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS keys(
    id INTEGER PRIMARY KEY,
    root INTEGER NOT NULL,
    path TEXT NOT NULL,
    parent INTEGER REFERENCES keys(id),
    name TEXT NOT NULL,
    class TEXT NOT NULL DEFAULT '',
    UNIQUE(root, path));
CREATE INDEX IF NOT EXISTS keys_by_parent ON keys(parent, path);
CREATE TABLE IF NOT EXISTS vals(
    key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,
    fold TEXT NOT NULL,
    name TEXT NOT NULL,
    type INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY(key, fold)) WITHOUT ROWID;
INSERT OR IGNORE INTO keys(root, path, parent, name) VALUES
    (2147483648, '', NULL, ''), (2147483649, '', NULL, ''), (2147483650, '', NULL, '');
PRAGMA application_id = 1447385164;
PRAGMA user_version = 1;
)sql";
static_assert(kApplicationId == 1447385164 && kSchemaVersion == 1, "keep kSchema in step");

// A key path split into its components as written, and the case-folded full path that the
// unique index is keyed on. Empty components (leading, trailing or doubled backslashes) do not
// count, so "A\\B\" and "A\B" name the same key and "" names the root.
struct KeyPath
{
    QStringList parts;
    QString folded;
};

KeyPath splitPath(const QString &path)
{
    KeyPath key;
    key.parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // Folding works character by character, so folding the joined path folds every component.
    key.folded = key.parts.join(QLatin1Char('\\')).toCaseFolded();
    return key;
}

QString foldedPrefix(const QStringList &parts, qsizetype count)
{
    return parts.mid(0, count).join(QLatin1Char('\\')).toCaseFolded();
}

bool isDamage(int rc)
{
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

bool isError(int rc)
{
    return rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE;
}

void report(QString message)
{
    // One report, one line: SQLite's check results come with line breaks of their own.
    message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "vexl: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

enum class Opened { Ok, Damaged, Unavailable };

} // namespace

bool isRoot(quint32 handle)
{
    return handle == quint32(Root::ClassesRoot) || handle == quint32(Root::CurrentUser) ||
           handle == quint32(Root::LocalMachine);
}

struct Store::Impl
{
    explicit Impl(const QString &file) : path(file) {}
    ~Impl() { close(); }

    QString path;
    sqlite3 *db = nullptr;
    bool writable = false;
    bool ready = false; // schema present and statements prepared
    bool pendingRecovery = false;
    QString damageReason;
    bool unavailableReported = false;
    std::mutex mutex;

    // Reads are answered from memory while the WAL index header shows no commit since they were
    // made: one SQLite read transaction costs microseconds, far more than a settings read may.
    bool watchable = false;
    const volatile quint32 *walIndex = nullptr;
    std::optional<WalHeader> seenHeader;
    QHash<CacheKey, Lookup> cache;

    Statement begin, commit, rollback;
    Statement findKey, lookup, insertKey, upsertValue, deleteValue, firstChild, deleteValues, deleteKey,
        subKeys, valueNames;

    void open();
    Opened connect(QString &reason);
    Opened connectWith(const QString &name, int flags, QString &reason);
    Opened prepareConnection(QString &reason);
    Opened prepareStatements(QString &reason);
    bool setAside(const QString &reason);
    void recover();
    void close();
    void reportUnavailable(const QString &reason);
    // The current WAL index header; false when there is none to trust (no shared index, a
    // writer halfway through updating it, or a layout this code does not know).
    bool readWalHeader(WalHeader &header);

    // True when rc is an error; notes damage (handled once the current call has let go of its
    // statements) and a store that turned out read-only.
    bool failed(int rc);
    QString errorText() const { return QString::fromUtf8(db ? sqlite3_errmsg(db) : "no connection"); }

    // One public call: holds the lock, and after the call's statements are reset, replaces a
    // store found damaged during the call with a fresh one.
    class Call
    {
    public:
        explicit Call(Impl &d) : m_d(d), m_lock(d.mutex) {}
        ~Call()
        {
            if (m_d.pendingRecovery) m_d.recover();
        }
        Call(const Call &) = delete;
        Call &operator=(const Call &) = delete;

    private:
        Impl &m_d;
        std::lock_guard<std::mutex> m_lock;
    };

    // The key's row id; ok is false when the store could not answer.
    std::optional<qint64> keyId(quint32 root, const QString &folded, bool &ok);
    QStringList names(Statement &statement, quint32 root, const QString &path);
    template <typename Body> bool write(Body &&body);
    // One write transaction on an existing key: body gets the key's row id.
    template <typename Body> bool writeKey(quint32 root, const QString &path, Body &&body);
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
        report(QStringLiteral("settings store %1 is read-only; changes will not be kept").arg(path));
    }
}

Opened Store::Impl::connect(QString &reason)
{
    close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const Opened direct =
        connectWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, reason);
    if (direct != Opened::Unavailable || !QFileInfo::exists(path)) return direct;
    // A file we may not write, or in a folder where the -wal/-shm files cannot be made: read it
    // as it stands. "immutable" is the last resort, for a folder where even -shm cannot be made.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    const int readOnly = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    for (const char *query : {"mode=ro", "immutable=1"}) {
        url.setQuery(QString::fromLatin1(query));
        const Opened opened = connectWith(url.toString(QUrl::FullyEncoded), readOnly, reason);
        if (opened != Opened::Unavailable) return opened;
    }
    return Opened::Unavailable;
}

Opened Store::Impl::connectWith(const QString &name, int flags, QString &reason)
{
    close();
    int rc = sqlite3_open_v2(name.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        reason = errorText();
        close();
        return Opened::Unavailable;
    }
    // An immutable connection never looks for other writers, so its reads are never cached.
    watchable = (flags & SQLITE_OPEN_URI) == 0 || !name.contains(QLatin1String("immutable=1"));
    // A damaged file stays open until it is set aside: closing the last connection would
    // checkpoint and delete its -wal, the part most worth keeping.
    const Opened opened = prepareConnection(reason);
    if (opened == Opened::Unavailable) close();
    return opened;
}

Opened Store::Impl::prepareConnection(QString &reason)
{
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    writable = sqlite3_db_readonly(db, "main") == 0;

    auto outcome = [&](int rc) {
        reason = errorText();
        return isDamage(rc) ? Opened::Damaged : Opened::Unavailable;
    };
    // The first statement reads the header: a file that is not a database fails here.
    int rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && writable)
        rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return outcome(rc);

    // What is in the file: nothing yet (a new store), our two tables, or something else.
    qint64 appId = 0;
    QStringList tables;
    {
        Statement query;
        rc = query.prepare(db,
                           "SELECT (SELECT application_id FROM pragma_application_id), name FROM "
                           "sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        Use use(query);
        if (rc == SQLITE_OK) {
            while ((rc = use.step()) == SQLITE_ROW) {
                appId = use.integer(0);
                tables << use.text(1);
            }
        }
        if (isError(rc)) return outcome(rc);
    }
    if (tables.isEmpty()) {
        if (!writable) return Opened::Ok; // an empty file we may not write: nothing to read, nothing kept
        // Two processes may be creating the store at once; the write lock makes one of them first
        // and IF NOT EXISTS makes the other's attempt harmless.
        rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const Opened opened = outcome(rc);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return opened;
        }
    } else {
        tables.sort();
        if (appId != kApplicationId ||
            tables != QStringList{QStringLiteral("keys"), QStringLiteral("vals")}) {
            reason = QStringLiteral("not a settings store (application id %1, tables %2)")
                         .arg(appId)
                         .arg(tables.join(QStringLiteral(", ")));
            return Opened::Damaged;
        }
        if (QFileInfo(path).size() <= kQuickCheckLimit) {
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
    }
    return prepareStatements(reason);
}

Opened Store::Impl::prepareStatements(QString &reason)
{
    const std::pair<Statement *, const char *> statements[] = {
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
        {&findKey, "SELECT id FROM keys WHERE root = ?1 AND path = ?2"},
        {&lookup,
         "SELECT k.class, v.type, v.data FROM keys k LEFT JOIN vals v ON v.key = k.id AND v.fold = ?3 "
         "WHERE k.root = ?1 AND k.path = ?2"},
        {&insertKey, "INSERT INTO keys(root, path, parent, name, class) VALUES(?1, ?2, ?3, ?4, ?5)"},
        {&upsertValue, "INSERT INTO vals(key, fold, name, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
                       "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data"},
        {&deleteValue, "DELETE FROM vals WHERE key = ?1 AND fold = ?2"},
        {&firstChild, "SELECT id FROM keys WHERE parent = ?1 LIMIT 1"},
        {&deleteValues, "DELETE FROM vals WHERE key = ?1"},
        {&deleteKey, "DELETE FROM keys WHERE id = ?1"},
        {&subKeys,
         "SELECT c.name FROM keys p JOIN keys c ON c.parent = p.id WHERE p.root = ?1 AND p.path = ?2 "
         "ORDER BY c.path"},
        {&valueNames,
         "SELECT v.name FROM keys k JOIN vals v ON v.key = k.id WHERE k.root = ?1 AND k.path = ?2 "
         "ORDER BY v.fold"},
    };
    for (const auto &[statement, sql] : statements) {
        const int rc = statement->prepare(db, sql);
        if (rc != SQLITE_OK) {
            reason = errorText();
            // Our tables with columns missing are as unusable as a damaged file.
            return isDamage(rc) || (rc & 0xff) == SQLITE_ERROR ? Opened::Damaged : Opened::Unavailable;
        }
    }
    ready = true;
    return Opened::Ok;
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
        report(QStringLiteral("settings store %1 is damaged (%2) and cannot be set aside; settings will not "
                              "be kept")
                   .arg(path, reason));
        unavailableReported = true;
    }
    close();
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

void Store::Impl::close()
{
    for (Statement *statement : {&begin, &commit, &rollback, &findKey, &lookup, &insertKey, &upsertValue,
                                 &deleteValue, &firstChild, &deleteValues, &deleteKey, &subKeys, &valueNames})
        statement->finalize();
    sqlite3_close_v2(db);
    db = nullptr;
    ready = false;
    writable = false;
    watchable = false;
    walIndex = nullptr;
    seenHeader.reset();
    cache.clear();
}

bool Store::Impl::readWalHeader(WalHeader &header)
{
    if (!walIndex) {
        sqlite3_file *file = nullptr;
        if (!watchable || sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
            !file || !file->pMethods || file->pMethods->iVersion < 2 || !file->pMethods->xShmMap)
            return false;
        // The region SQLite itself mapped for this connection; it stays mapped until close().
        void volatile *region = nullptr;
        if (file->pMethods->xShmMap(file, 0, kWalIndexRegion, 0, &region) != SQLITE_OK || !region)
            return false;
        walIndex = static_cast<const volatile quint32 *>(region);
    }
    const auto *words = const_cast<const quint32 *>(walIndex);
    WalHeader second;
    for (size_t i = 0; i < header.size(); ++i) {
        header[i] = __atomic_load_n(words + i, __ATOMIC_ACQUIRE);
        second[i] = __atomic_load_n(words + header.size() + i, __ATOMIC_ACQUIRE);
    }
    return header == second && header[0] == kWalIndexVersion;
}

void Store::Impl::reportUnavailable(const QString &reason)
{
    if (unavailableReported) return;
    unavailableReported = true;
    report(QStringLiteral("settings store %1 cannot be opened (%2); settings will not be kept")
               .arg(path, reason));
}

bool Store::Impl::failed(int rc)
{
    if (!isError(rc)) return false;
    if (isDamage(rc) && !pendingRecovery) {
        pendingRecovery = true;
        damageReason = errorText();
    } else if ((rc & 0xff) == SQLITE_READONLY) {
        writable = false;
    }
    return true;
}

std::optional<qint64> Store::Impl::keyId(quint32 root, const QString &folded, bool &ok)
{
    Use use(findKey);
    use.bind(1, root);
    use.bind(2, folded);
    const int rc = use.step();
    ok = !failed(rc);
    if (rc == SQLITE_ROW) return use.integer(0);
    return std::nullopt;
}

template <typename Body> bool Store::Impl::write(Body &&body)
{
    if (!ready || !writable) return false;
    cache.clear();
    if (failed(Use(begin).step())) return false;
    bool ok = body();
    if (ok) ok = !failed(Use(commit).step());
    if (!ok) Use(rollback).step(); // SQLite may already have rolled back; then this one just fails
    return ok;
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

QString Store::path() const
{
    return d->path;
}

bool Store::keyExists(quint32 root, const QString &path) const
{
    return keyClass(root, path).has_value();
}

bool Store::createKey(quint32 root, const QString &path, const QString &keyClass)
{
    if (!isRoot(root)) return false;
    Impl::Call call(*d);
    const KeyPath key = splitPath(path);
    return d->write([&] {
        bool ok = true;
        auto parent = d->keyId(root, QString(), ok);
        if (!ok) return false;
        if (!parent) {
            // The root rows come with the schema; put one back if some tool removed it.
            Use use(d->insertKey);
            use.bind(1, root);
            use.bind(2, QString());
            use.bind(4, QString());
            use.bind(5, QString());
            if (d->failed(use.step())) return false;
            parent = sqlite3_last_insert_rowid(d->db);
        }
        for (qsizetype i = 0; i < key.parts.size(); ++i) {
            const QString folded = foldedPrefix(key.parts, i + 1);
            if (auto existing = d->keyId(root, folded, ok)) {
                parent = existing;
                continue;
            }
            if (!ok) return false;
            Use use(d->insertKey);
            use.bind(1, root);
            use.bind(2, folded);
            use.bind(3, *parent);
            use.bind(4, key.parts[i]);
            use.bind(5, i + 1 == key.parts.size() ? keyClass : QString());
            if (d->failed(use.step())) return false;
            parent = sqlite3_last_insert_rowid(d->db);
        }
        return true;
    });
}

std::optional<QString> Store::keyClass(quint32 root, const QString &path) const
{
    if (!isRoot(root)) return std::nullopt;
    const Lookup found = lookup(root, path, QString());
    if (found.keyFound) return found.keyClass;
    return std::nullopt;
}

Lookup Store::lookup(quint32 root, const QString &path, const QString &valueName) const
{
    Lookup result;
    if (!isRoot(root)) return result;
    Impl::Call call(*d);
    if (!d->ready) {
        // The root key exists even when there is no usable file behind the store.
        result.keyFound = splitPath(path).parts.isEmpty();
        return result;
    }
    // The header is read before the database: an answer cached under it can only be newer than
    // the header says, and a newer commit changes the header, so nothing stale is ever served.
    CacheKey cacheKey{root, path, valueName};
    WalHeader header;
    const bool trusted = d->readWalHeader(header);
    if (trusted) {
        if (d->seenHeader != header) {
            d->cache.clear();
            d->seenHeader = header;
        } else if (const auto hit = d->cache.constFind(cacheKey); hit != d->cache.cend()) {
            return *hit;
        }
    }
    const KeyPath key = splitPath(path);
    Use use(d->lookup);
    use.bind(1, root);
    use.bind(2, key.folded);
    use.bind(3, valueName.toCaseFolded());
    const int rc = use.step();
    if (rc == SQLITE_ROW) {
        result.keyFound = true;
        result.keyClass = use.text(0);
        if (!use.isNull(1)) result.value = Value{qint32(use.integer(1)), use.blob(2)};
    } else if (d->failed(rc)) {
        result.keyFound = key.parts.isEmpty();
        return result;
    }
    if (trusted) {
        if (d->cache.size() >= kCacheLimit) d->cache.clear();
        d->cache.insert(cacheKey, result);
    }
    return result;
}

std::optional<Value> Store::queryValue(quint32 root, const QString &path, const QString &valueName) const
{
    return lookup(root, path, valueName).value;
}

template <typename Body> bool Store::Impl::writeKey(quint32 root, const QString &path, Body &&body)
{
    if (!isRoot(root)) return false;
    Call call(*this);
    const QString folded = splitPath(path).folded;
    return write([&] {
        bool ok = true;
        const auto id = keyId(root, folded, ok);
        return id && body(*id);
    });
}

bool Store::setValue(quint32 root, const QString &path, const QString &valueName, qint32 type,
                     const QByteArray &data)
{
    return d->writeKey(root, path, [&](qint64 id) {
        Use use(d->upsertValue);
        use.bind(1, id);
        use.bind(2, valueName.toCaseFolded());
        use.bind(3, valueName);
        use.bind(4, type);
        use.bindBlob(5, data);
        return !d->failed(use.step());
    });
}

bool Store::deleteValue(quint32 root, const QString &path, const QString &valueName)
{
    return d->writeKey(root, path, [&](qint64 id) {
        Use use(d->deleteValue);
        use.bind(1, id);
        use.bind(2, valueName.toCaseFolded());
        return !d->failed(use.step()) && sqlite3_changes(d->db) > 0;
    });
}

bool Store::deleteKey(quint32 root, const QString &path)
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

QStringList Store::Impl::names(Statement &statement, quint32 root, const QString &path)
{
    QStringList result;
    if (!isRoot(root)) return result;
    Call call(*this);
    if (!ready) return result;
    Use use(statement);
    use.bind(1, root);
    use.bind(2, splitPath(path).folded);
    int rc;
    while ((rc = use.step()) == SQLITE_ROW)
        result << use.text(0);
    if (failed(rc)) result.clear();
    return result;
}

QStringList Store::subKeys(quint32 root, const QString &path) const
{
    return d->names(d->subKeys, root, path);
}

QStringList Store::valueNames(quint32 root, const QString &path) const
{
    return d->names(d->valueNames, root, path);
}

} // namespace vexl::store
