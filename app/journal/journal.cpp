// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journal.h"

#include "session/identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <sqlite3.h>

namespace rosary {

namespace {

// "RJNL": tells the journal from any other SQLite file a user might put at its path.
constexpr int kApplicationId = 0x524A4E4C;
// Keeps the prayer journal in an SQLite file. Journal opens or creates it and sets a damaged or
// foreign file aside to start a fresh one. add appends each entry in its own transaction, and
// entries and prayedOn read back what was stored. Query wraps one prepared statement; ModeName and
// MysteriesName produce the texts that the schema's CHECKs accept. A failure leaves a short
// lower-case reason in m_failure for the caller's message, and a null m_db makes add try to open
// again. This version must equal the user_version that kSchema writes, or open takes the file for
// a foreign one.
constexpr int kSchemaVersion = 1;
// Fixed-width, zero-padded times sort as text in time order. That lets ORDER BY prayed_at and the
// range in prayedOn compare plain strings.
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Plain columns a person can read and query in the sqlite3 shell; the checks keep anything else
// (a hand edit, another program) from getting in.
const char *const kSchema = R"(
BEGIN IMMEDIATE;
CREATE TABLE entries (
    id INTEGER PRIMARY KEY,
    prayed_at TEXT NOT NULL CHECK (prayed_at GLOB
        '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]'),
    mode TEXT NOT NULL CHECK (mode IN ('Normal', 'Prolife', 'Chaplet')),
    mysteries TEXT CHECK (mysteries IN ('Joyful', 'Sorrowful', 'Glorious', 'Luminous')),
    minutes INTEGER NOT NULL CHECK (minutes >= 0),
    novena_start TEXT CHECK (novena_start GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'),
    novena_day INTEGER CHECK (novena_day BETWEEN 1 AND 9),
    CHECK ((novena_start IS NULL) = (novena_day IS NULL))
);
CREATE INDEX entries_by_time ON entries (prayed_at);
PRAGMA application_id = 1380601420;
PRAGMA user_version = 1;
COMMIT;
)";

// Index 0 to 3 is the mystery set 1 to 4; the texts must match the schema's IN list.
const char16_t *const kSets[] = {u"Joyful", u"Sorrowful", u"Glorious", u"Luminous"};

// Extended result codes are turned on, so only the low byte is compared with the primary codes.
bool isDamage(int rc)
{
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

// A statement that is finalized however its use ends.
class Query
{
public:
    // A failed prepare leaves m_stmt null and its code in m_rc, which step returns, so callers see
    // the failure as a failed step.
    Query(sqlite3 *db, const char *sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Query() { sqlite3_finalize(m_stmt); }
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    int prepared() const { return m_rc; }
    void bind(int index, const QString &text)
    {
        // A null QString becomes SQL NULL; an empty one would be stored as an empty text.
        if (text.isNull()) {
            sqlite3_bind_null(m_stmt, index);
            return;
        }
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since `utf8` is gone when bind returns.
        sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, qint64 number) { sqlite3_bind_int64(m_stmt, index, number); }
    void bindNull(int index) { sqlite3_bind_null(m_stmt, index); }
    int step() { return m_rc == SQLITE_OK ? sqlite3_step(m_stmt) : m_rc; }
    QString text(int column) const
    {
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        // A NULL column reads back as a null QString.
        return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column)) : QString();
    }
    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }

private:
    sqlite3_stmt *m_stmt = nullptr;
    int m_rc = SQLITE_OK;
};

} // namespace

QString ModeName(RosaryKind mode)
{
    switch (mode) {
    case RosaryKind::Prolife:
        return QStringLiteral("Prolife");
    case RosaryKind::Chaplet:
        return QStringLiteral("Chaplet");
    case RosaryKind::Normal:
        break;
    }
    // Also the answer for any value outside the three cases.
    return QStringLiteral("Normal");
}

QString MysteriesName(qint16 mysteries)
{
    // Example: 2 gives "Sorrowful"; 0 or 5 gives a null string, stored as NULL.
    return mysteries >= 1 && mysteries <= 4 ? QString::fromUtf16(kSets[mysteries - 1]) : QString();
}

// open has three outcomes: ready, no journal while m_db is still set, or not openable with m_db
// null. Only the second leads to the set-aside below.
Journal::Journal(const QString &path) : m_path(path)
{
    QString reason;
    if (open(reason)) return;
    // A file that cannot be opened at all is left in place and only reported.
    if (!m_db) {
        m_failure = reason;
        SayOnStandardError(QStringLiteral("prayer journal %1 cannot be opened (%2)").arg(m_path, reason));
        return;
    }
    // Not a journal, or damaged: kept aside as it is, and a fresh one started.
    close();
    QString aside = m_path + QStringLiteral(".corrupt-") +
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The timestamped name may already be taken; the fallback names are numbered from 2 without a
    // timestamp.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".corrupt-%1").arg(n);
    if (std::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(aside).constData()) != 0) {
        m_failure = reason;
        SayOnStandardError(
            QStringLiteral("prayer journal %1 is damaged (%2) and cannot be set aside").arg(m_path, reason));
        return;
    }
    // The write-ahead log and shared-memory files follow the database; their rename results are
    // ignored because they may not exist.
    for (const char *suffix : {"-wal", "-shm"})
        std::rename(QFile::encodeName(m_path + QLatin1String(suffix)).constData(),
                    QFile::encodeName(aside + QLatin1String(suffix)).constData());
    SayOnStandardError(
        QStringLiteral("prayer journal %1 is damaged (%2); kept it as %3 and started a fresh journal")
            .arg(m_path, reason, aside));
    QString again;
    // A failed second open leaves m_db null, so a later add tries once more.
    if (!open(again)) {
        close();
        m_failure = again;
    }
}

Journal::~Journal()
{
    close();
}

QString Journal::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/rosary/journal.sqlite3");
}

// True when the journal is ready. False with m_db still set when the file is no journal (to be set
// aside), false with m_db null when it cannot be opened at all.
bool Journal::open(QString &reason)
{
    // Closes any earlier handle first so reopening does not leave one open.
    close();
    // Creates a missing folder so a first run can create the file.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    int rc = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &m_db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    const auto why = [this](int code) {
        // Turns a result code and the system errno into a reason the user can act on; anything
        // else falls back to SQLite's own message.
        const int sys = m_db ? sqlite3_system_errno(m_db) : 0;
        if ((code & 0xff) == SQLITE_FULL || sys == ENOSPC || sys == EDQUOT)
            return QStringLiteral("the disk is full");
        if ((code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN || sys == EACCES ||
            sys == EROFS)
            return QStringLiteral("the file or its folder cannot be written");
        return QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code));
    };
    if (rc != SQLITE_OK) {
        reason = why(rc);
        // sqlite3_open_v2 can hand back a handle even when it fails, so it is closed here.
        close();
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    // The program and a reminder may look at the journal at the same moment.
    sqlite3_busy_timeout(m_db, 5000);
    qint64 appId = 0;
    qint64 version = 0;
    QStringList tables;
    {
        // The first statement reads the file's header: a file that is no database fails here.
        Query look(m_db, "SELECT (SELECT application_id FROM pragma_application_id), "
                         "(SELECT user_version FROM pragma_user_version), name FROM sqlite_master "
                         "WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        // Gives one row per user table; the id and version repeat in every row. An empty file
        // gives no row, so `tables` stays empty and it counts as new.
        while ((rc = look.step()) == SQLITE_ROW) {
            appId = look.integer(0);
            version = look.integer(1);
            tables << look.text(2);
        }
        if (rc != SQLITE_DONE) {
            reason = why(rc);
            // Damage keeps m_db set so the constructor sets the file aside; other errors close it
            // and are only reported.
            if (!isDamage(rc)) close();
            return false;
        }
    }
    if (!tables.isEmpty() && (appId != kApplicationId || version != kSchemaVersion ||
                              tables != QStringList{QStringLiteral("entries")})) {
        reason = QStringLiteral("not a prayer journal (application id %1, version %2, tables %3)")
                     .arg(appId)
                     .arg(version)
                     .arg(tables.join(QStringLiteral(", ")));
        return false;
    }
    // Only a file known to be the journal (or a new one) is changed. Each entry is synced to the
    // disk before its write counts as done.
    rc = sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // The schema is written only to a file without tables. It runs as one transaction, and a
    // failure rolls back so no half-made table remains.
    if (rc == SQLITE_OK && tables.isEmpty()) {
        rc = sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        reason = why(rc);
        close();
        return false;
    }
    return true;
}

void Journal::close()
{
    sqlite3_close_v2(m_db);
    // Nulled so that add and the readers see the journal as closed.
    m_db = nullptr;
}

bool Journal::add(const JournalEntry &entry)
{
    // Cleared, so lastFailure describes this call only.
    m_failure.clear();
    if (!m_db) {
        // A disk that was full or a folder that could not be made may be fine again.
        QString reason;
        if (!open(reason)) {
            close();
            m_failure = reason;
            return false;
        }
    }
    // IMMEDIATE takes the write lock at once, so a busy lock fails here, after the busy timeout,
    // before anything is written.
    int rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        Query insert(m_db,
                     "INSERT INTO entries (prayed_at, mode, mysteries, minutes, novena_start, novena_day) "
                     "VALUES (?, ?, ?, ?, ?, ?)");
        insert.bind(1, entry.prayedAt.toString(kTimeFormat));
        insert.bind(2, ModeName(entry.mode));
        insert.bind(3, MysteriesName(entry.mysteries)); // null, so NULL, for none
        // Negative minutes are stored as 0, which the column's check requires.
        insert.bind(4, qint64(std::max(entry.minutes, 0)));
        // Both novena columns are set together or both left NULL, as the table's pairing check
        // demands.
        if (entry.novenaStart.isValid() && entry.novenaDay >= 1 && entry.novenaDay <= 9) {
            insert.bind(5, entry.novenaStart.toString(kDateFormat));
            insert.bind(6, qint64(entry.novenaDay));
        } else {
            insert.bindNull(5);
            insert.bindNull(6);
        }
        rc = insert.step();
        // After a successful insert, rc becomes COMMIT's result; a failed insert keeps its own
        // code and skips the commit.
        if (rc == SQLITE_DONE) rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) return true;
    fail(rc);
    // Nothing of the entry stays behind; the entries before it are untouched.
    if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void Journal::fail(int rc)
{
    const int sys = sqlite3_system_errno(m_db);
    switch (rc & 0xff) {
    case SQLITE_FULL:
        m_failure = QStringLiteral("the disk is full");
        return;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        m_failure = QStringLiteral("another program is holding the journal's write lock");
        return;
    case SQLITE_READONLY:
        m_failure = QStringLiteral("the file or its folder cannot be written");
        return;
    default:
        // Example: an I/O error whose errno is ENOSPC still reads "the disk is full"; a constraint
        // failure gets SQLite's message.
        m_failure = sys == ENOSPC || sys == EDQUOT ? QStringLiteral("the disk is full")
                                                   : QString::fromUtf8(sqlite3_errmsg(m_db));
    }
}

QList<JournalEntry> Journal::entries() const
{
    QList<JournalEntry> all;
    if (!m_db) return all;
    // Entries of the same second come back in the order they were added.
    Query query(m_db, "SELECT prayed_at, mode, mysteries, minutes, novena_start, novena_day FROM entries "
                      "ORDER BY prayed_at, id");
    // Stops at the first row that is not returned, so an error ends the list with what was read so
    // far.
    while (query.step() == SQLITE_ROW) {
        JournalEntry e;
        e.prayedAt = QDateTime::fromString(query.text(0), kTimeFormat);
        const QString mode = query.text(1);
        e.mode = mode == u"Prolife"   ? RosaryKind::Prolife
                 : mode == u"Chaplet" ? RosaryKind::Chaplet
                                      : RosaryKind::Normal;
        const QString set = query.text(2);
        // A NULL or unknown set leaves mysteries at its default.
        for (qint16 i = 1; i <= 4; ++i)
            if (set == QString::fromUtf16(kSets[i - 1])) e.mysteries = i;
        e.minutes = qint32(query.integer(3));
        e.novenaStart = QDate::fromString(query.text(4), kDateFormat);
        // novenaDay is 0 whenever there is no valid start date.
        e.novenaDay = e.novenaStart.isValid() ? qint16(query.integer(5)) : qint16(0);
        all << e;
    }
    return all;
}

bool Journal::prayedOn(const QDate &day) const
{
    if (!m_db) return false;
    // The day's own date string sorts at or before every time of that day, and the next day's date
    // sorts after all of them, so this half-open range holds exactly that day.
    Query query(m_db, "SELECT 1 FROM entries WHERE prayed_at >= ? AND prayed_at < ? LIMIT 1");
    query.bind(1, day.toString(kDateFormat));
    query.bind(2, day.addDays(1).toString(kDateFormat));
    return query.step() == SQLITE_ROW;
}

} // namespace rosary
