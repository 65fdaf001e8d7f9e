// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/store/store.h"

#include "platform/store/storefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <sqlite3.h>
#include <string_view>
#include <thread>

namespace vexl::store {

namespace {

using namespace std::chrono_literals;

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
    explicit Impl(const QString &path) : file(path, &Impl::onBusy, this) {}

    StoreFile file;
    Statements &sql = file.sql;
    bool pendingRecovery = false;
    QString damageReason;
    // What keeps the store from being written since it was opened, and what was last reported
    // about it, so each state is told once however often a change retries.
    Failure unwritable;
    Problem reported = Problem::None;
    Failure failure;
    std::recursive_mutex mutex;
    bool inTransaction = false;
    bool transactionFailed = false;
    std::chrono::steady_clock::time_point waitStart;

    // Reads are answered from memory while PRAGMA data_version shows no commit by another
    // connection since they were made; this connection's own changes drop the memory.
    std::optional<qint64> seenVersion;
    QHash<CacheKey, Lookup> cache;
    // While the folder's watch has seen nothing of the store's files since both the file's
    // identity and the version were last checked, neither needs checking again.
    bool settled = false;

    // Opens the file at the path, setting a damaged one aside, and tells the user what keeps it
    // from being used or written.
    void open();
    void recover();
    // Sets the damaged file aside and opens a fresh store at the path; false when it could not be
    // set aside.
    bool replaceDamaged(const QString &reason);
    // The memory of reads goes with the connection they were made on.
    void forget();
    void close();
    void letGo();
    // What keeps an opened file from being written, for later refusals.
    void noteUnwritable(const OpenResult &result);
    void reportSetAside(const QString &reason, const std::optional<QString> &aside);
    void reportOnce(Problem problem, const QString &message);
    void reportUnavailable(const QString &reason);
    Failure failureOf(int rc) const;
    static int onBusy(void *self, int count);

    // True when rc is an error; notes damage (handled once the current call has let go of its
    // statements), a store that turned out read-only, and the failure for lastFailure().
    bool failed(int rc);

    // The file at the path is not the one held open any more (another process set it aside):
    // go on with the file now at the path.
    void followPath();
    // What every call does first: follows the path unless the watch vouches that nothing changed.
    void enter()
    {
        if (!file.watch || file.watch->changed()) settled = false;
        followPath();
    }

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
    forget();
    unwritable = {};
    const OpenResult result = file.open();
    if (result.opened == Opened::Damaged) {
        if (!replaceDamaged(result.reason)) {
            close();
            reportUnavailable(result.reason);
        }
    } else if (result.opened == Opened::Unavailable) {
        reportUnavailable(result.reason);
    } else if (!file.writable) {
        noteUnwritable(result);
        reportOnce(unwritable.problem,
                   unwritable.problem == Problem::DiskFull
                       ? QStringLiteral("settings store %1 cannot be written: the disk is "
                                        "full; changes will not be kept")
                             .arg(file.path)
                       : QStringLiteral("settings store %1 is read-only; changes will not "
                                        "be kept")
                             .arg(file.path));
    } else {
        reported = Problem::None;
    }
}

void Store::Impl::recover()
{
    pendingRecovery = false;
    forget();
    replaceDamaged(damageReason);
}

bool Store::Impl::replaceDamaged(const QString &reason)
{
    const std::optional<QString> aside = file.setAside();
    reportSetAside(reason, aside);
    if (!aside) return false;
    unwritable = {};
    const OpenResult result = file.open();
    if (result.opened == Opened::Ok) {
        noteUnwritable(result);
    } else {
        close();
        reportUnavailable(result.reason);
    }
    return true;
}

void Store::Impl::noteUnwritable(const OpenResult &result)
{
    if (file.writable) return;
    // A full disk is not a read-only file.
    unwritable = diskFull(result)
                     ? Failure{Problem::DiskFull, QStringLiteral("the disk is full")}
                     : Failure{Problem::ReadOnly, QStringLiteral("the file or its folder is read-only")};
}

void Store::Impl::reportSetAside(const QString &reason, const std::optional<QString> &aside)
{
    if (aside)
        report(QStringLiteral("settings store %1 is damaged (%2); kept it as %3 and started a fresh store")
                   .arg(file.path, reason, *aside));
    else
        reportOnce(Problem::Unavailable,
                   QStringLiteral("settings store %1 is damaged (%2) and cannot be set aside; settings will "
                                  "not be kept")
                       .arg(file.path, reason));
}

void Store::Impl::forget()
{
    seenVersion.reset();
    cache.clear();
    settled = false;
}

void Store::Impl::close()
{
    file.close();
    forget();
}

void Store::Impl::letGo()
{
    file.letGo();
    forget();
}

void Store::Impl::followPath()
{
    if (!file.held || settled) return;
    if (file.atPath()) return;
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
                   .arg(file.path, reason));
}

Failure Store::Impl::failureOf(int rc) const
{
    const int sys = file.db ? sqlite3_system_errno(file.db) : 0;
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
        return {Problem::Failed, file.errorText()};
    }
}

bool Store::Impl::failed(int rc)
{
    if (!isError(rc)) return false;
    failure = failureOf(rc);
    if (isDamage(rc) && !pendingRecovery) {
        pendingRecovery = true;
        damageReason = file.errorText();
    } else if (failure.problem == Problem::ReadOnly || failure.problem == Problem::DiskFull) {
        // The next change tries the file afresh, so a store that can be written again works again.
        file.writable = false;
        unwritable = failure;
    }
    return true;
}

bool Store::Impl::fail(Problem problem, const QString &text)
{
    failure = {problem, text};
    return false;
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
    Use use(sql.rootKey);
    use.bind(1, qint64(quint32(root)));
    const int rc = use.step();
    ok = !failed(rc);
    if (rc == SQLITE_ROW) return use.integer(0);
    return std::nullopt;
}

std::optional<qint64> Store::Impl::childId(qint64 parent, const QString &fold, QString *keyClass, bool &ok)
{
    Use use(sql.childKey);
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
        if (!file.ready || !file.writable) {
            // The file may have become writable, or room been made, since it was opened.
            open();
            if (!file.ready || !file.writable) {
                failure = unwritable.problem == Problem::None ? Failure{Problem::Unavailable, QString()}
                                                              : unwritable;
                return false;
            }
        }
        cache.clear();
        if (failed(Use(sql.begin).step())) return false;
        // The lock may have been waited for a long while; the file at the path is what counts.
        if (file.atPath()) return true;
        Use(sql.rollback).step();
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
        bool away = ok && !file.atPath();
        if (ok && !away) {
            ok = !failed(Use(sql.commit).step());
            away = ok && !file.atPath();
        }
        if (!ok || away)
            Use(sql.rollback).step(); // SQLite may already have rolled back; then this just fails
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
    return d->file.path;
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
            Use use(d->sql.insertKey);
            use.bind(1, qint64(quint32(root)));
            use.bindNull(2);
            use.bind(3, QString());
            use.bind(4, QString());
            use.bind(5, QString());
            if (d->failed(use.step())) return false;
            parent = sqlite3_last_insert_rowid(d->file.db);
        }
        for (qsizetype i = 0; i < key.parts.size(); ++i) {
            if (auto existing = d->childId(*parent, key.folded[i], nullptr, ok)) {
                parent = existing;
                continue;
            }
            if (!ok) return false;
            Use use(d->sql.insertKey);
            use.bind(1, qint64(quint32(root)));
            use.bind(2, *parent);
            use.bind(3, key.folded[i]);
            use.bind(4, key.parts[i]);
            use.bind(5, i + 1 == key.parts.size() ? keyClass : QString());
            if (d->failed(use.step())) return false;
            parent = sqlite3_last_insert_rowid(d->file.db);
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
    if (!d->file.ready) {
        // The root key exists even when there is no usable file behind the store.
        result.keyFound = splitPath(path).parts.isEmpty();
        return result;
    }
    // The version is read before the data: an answer cached under it can only be newer than the
    // version says, and a newer commit changes the version, so nothing stale is ever served.
    CacheKey cacheKey{root, path, valueName};
    bool trusted = false;
    if (d->file.watchable && d->settled) {
        if (const auto hit = d->cache.constFind(cacheKey); hit != d->cache.cend()) return *hit;
    }
    if (d->file.watchable) {
        // Settling needs more than a quiet queue: another connection's last write to the log comes
        // before its commit is visible, and nothing is noted after it. So the version is read only
        // once no commit can be under way (the file's identity was checked when this call began).
        const bool settles = d->file.watch && !d->inTransaction && (d->settled || d->file.noCommitUnderWay());
        Use use(d->sql.dataVersion);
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
        Use use(d->sql.value);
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
        Use use(d->sql.upsertValue);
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
        Use use(d->sql.deleteValue);
        use.bind(1, id);
        use.bind(2, valueName.toCaseFolded());
        return !d->failed(use.step()) && sqlite3_changes(d->file.db) > 0;
    });
}

bool Store::deleteKey(Root root, const QString &path)
{
    if (splitPath(path).parts.isEmpty()) return false;
    return d->writeKey(root, path, [&](qint64 id) {
        {
            Use child(d->sql.firstChild);
            child.bind(1, id);
            const int rc = child.step();
            if (rc == SQLITE_ROW || d->failed(rc)) return false; // a key with subkeys stays
        }
        Use values(d->sql.deleteValues);
        values.bind(1, id);
        if (d->failed(values.step())) return false;
        Use self(d->sql.deleteKey);
        self.bind(1, id);
        return !d->failed(self.step());
    });
}

QStringList Store::Impl::names(Statement &statement, Root root, const QString &path)
{
    QStringList result;
    Call call(*this);
    if (!file.ready) return result;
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
    return d->names(d->sql.subKeys, root, path);
}

QStringList Store::valueNames(Root root, const QString &path) const
{
    return d->names(d->sql.valueNames, root, path);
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
        if (d.file.db && !sqlite3_get_autocommit(d.file.db)) Use(d.sql.rollback).step();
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
        if (d.file.db && !sqlite3_get_autocommit(d.file.db)) Use(d.sql.rollback).step();
        return false;
    }
    // The group cannot be made again here: a file moved or replaced under it is told to the caller,
    // whose next try goes to the file at the path.
    if (!d.file.atPath()) {
        Use(d.sql.rollback).step();
        return d.moved();
    }
    if (d.failed(Use(d.sql.commit).step())) {
        Use(d.sql.rollback).step();
        return false;
    }
    if (!d.file.atPath()) return d.moved();
    d.failure = {};
    return true;
}

} // namespace vexl::store
