// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clock/clock.h"
#include "platform/database/database.h"
#include "platform/dialogs/dialogs.h"
#include "platform/errors/errors.h"
#include "support/errorlog_fixture.h"
#include "support/fixtures.h"
#include "vexl/cerr.h"
#include "vexl/cvexl.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace vexl;
using vexl::testing::errorOf;

namespace {

const QDateTime kAt(QDate(1999, 3, 12), QTime(14, 5, 42, 250));

// Reads the log file with SQLite itself, as a person would in the sqlite3 shell.
class Sqlite
{
public:
    explicit Sqlite(const QString &file)
    {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Sqlite() { sqlite3_close(m_db); }
    // The first column of every row the query gives, as text.
    QStringList column(const char *sql) const
    {
        QStringList out;
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            return {QStringLiteral("<no such query>")};
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }
    QList<double> dates() const
    {
        QList<double> out;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT \"Date\" FROM \"Main\" ORDER BY \"RecNo\"", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            out << sqlite3_column_double(st, 0);
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3 *m_db = nullptr;
};

class DatabaseLogTest : public vexl::testing::ErrorLogFixture
{
protected:
    DatabaseLogTest() : ErrorLogFixture(kAt) {}
    static void push(CErr &e, qint32 number, const QString &source, const QString &note)
    {
        currentError().number = number;
        currentError().source = source;
        e.Push(note);
    }
    static QString viewed(CErr &e, bool purge = false)
    {
        QPlainTextEdit box;
        box.setPlainText(QStringLiteral("untouched"));
        e.ViewLog(purge, &box);
        return box.toPlainText();
    }
    static QString record(const char *date, qint32 number, const char *message, const char *source,
                          const char *note)
    {
        return QStringLiteral(
                   "%1\n  Error: %2 (%3) occured on line 0\n  Last DLL error: 0\n  Source: \"%4\"\n"
                   "  Program context: \"%5\"\n\n")
            .arg(QString::fromLatin1(date))
            .arg(number)
            .arg(QString::fromLatin1(message), QString::fromLatin1(source), QString::fromLatin1(note));
    }
};

// The log is an SQLite database with the table, fields, descriptions and index the log is made of.
TEST_F(DatabaseLogTest, TheLogIsADatabaseWithTableMainItsFieldsDescriptionsAndDateIndex)
{
    const QString file = path(QStringLiteral("errors.mdb"));
    err.setLogfile(file);
    ASSERT_TRUE(QFileInfo(file).isFile());
    const Sqlite sql(file);
    EXPECT_EQ(sql.column("SELECT name FROM pragma_table_info('Main') ORDER BY cid"),
              QStringList({QStringLiteral("RecNo"), QStringLiteral("ErrNo"), QStringLiteral("Erl"),
                           QStringLiteral("HelpContext"), QStringLiteral("HelpFile"),
                           QStringLiteral("Source"), QStringLiteral("ProgramErrContext"),
                           QStringLiteral("LastDllError"), QStringLiteral("Date")}));
    err.setLogfile(QString());

    const auto database = db::Database::Open(file);
    EXPECT_EQ(database->Connect(), QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0"));
    const auto main = database->TableDefNamed(QStringLiteral("Main"));
    const struct
    {
        const char *name;
        qint32 type;
        const char *description;
    } fields[] = {
        {"RecNo", db::dbLong, "Record number"},
        {"ErrNo", db::dbLong, "Error Number"},
        {"Erl", db::dbLong, "Error line number"},
        {"HelpContext", db::dbLong, "Help context ID"},
        {"HelpFile", db::dbText, "Help file"},
        {"Source", db::dbText, "Error source module"},
        {"ProgramErrContext", db::dbText, "Program defined error context"},
        {"LastDllError", db::dbLong, "Last DLL error"},
        {"Date", db::dbDate, "Error date/time"},
    };
    for (const auto &f : fields) {
        const auto field = main->FieldNamed(QString::fromLatin1(f.name));
        EXPECT_EQ(field->Type(), f.type) << f.name;
        EXPECT_EQ(field->propertyValue(QStringLiteral("Description")).toString(),
                  QString::fromLatin1(f.description))
            << f.name;
        if (f.type == db::dbText) {
            EXPECT_EQ(field->Size(), 255) << f.name;
        }
    }
    EXPECT_TRUE(main->FieldNamed(QStringLiteral("RecNo"))->Attributes() & db::dbAutoIncrField);
    const auto index = main->IndexNamed(QStringLiteral("PrimaryKey"));
    EXPECT_TRUE(index->Primary());
    EXPECT_TRUE(index->Unique());
    ASSERT_EQ(index->Fields().size(), 1);
    EXPECT_EQ(index->Fields()[0]->Name(), QStringLiteral("Date"));
    EXPECT_TRUE(index->Fields()[0]->Attributes() & db::dbDescending);
    database->Close();
}

TEST_F(DatabaseLogTest, TheExtensionChoosesTheKindOfLog)
{
    const struct
    {
        const char *name;
        bool database;
    } cases[] = {{"errors.mdb", true},
                 {"ERRORS2.MDB", true},
                 {"errors.mdbx", true},
                 {"errors.txt", false},
                 {"errors", false}};
    for (const auto &c : cases) {
        const QString file = path(QString::fromLatin1(c.name));
        err.setLogfile(file);
        push(err, 53, QStringLiteral("S"), QStringLiteral("kind"));
        err.WriteLog();
        err.setLogfile(QString());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(f.read(16) == QByteArray("SQLite format 3\0", 16), c.database) << c.name;
    }
}

// Entries are read back newest first; two within the same second, even the same millisecond,
// are both kept.
TEST_F(DatabaseLogTest, ViewLogShowsEveryEntryNewestFirstAlsoWithinOneSecond)
{
    const QString file = path(QStringLiteral("same.mdb"));
    err.setLogfile(file);
    auto clock = std::make_shared<FixedClock>(kAt);
    Clock::set(clock);
    push(err, 53, QStringLiteral("first"), QStringLiteral("a"));
    err.WriteLog();
    push(err, 61, QStringLiteral("second"), QStringLiteral("b"));
    err.WriteLog();
    clock->setNow(kAt.addMSecs(1));
    push(err, -2147221398, QStringLiteral("third"), QStringLiteral("c"));
    err.WriteLog();
    // A clock set back onto taken dates: the entry goes in after the records of that instant.
    clock->setNow(kAt);
    push(err, 70, QStringLiteral("fourth"), QStringLiteral("d"));
    err.WriteLog();
    EXPECT_EQ(viewed(err), QStringLiteral("Log file: %1\n%2\n").arg(file, QString(10 + file.size(), u'=')) +
                               record("12 Mar 1999 14:05:42", -2147221398,
                                      "Application-defined or object-defined error", "third", "c") +
                               record("12 Mar 1999 14:05:42", 70, "Permission denied", "fourth", "d") +
                               record("12 Mar 1999 14:05:42", 61, "Disk full", "second", "b") +
                               record("12 Mar 1999 14:05:42", 53, "File not found", "first", "a"));
    // The dates keep the clock's milliseconds.
    const QList<double> dates = Sqlite(file).dates();
    ASSERT_EQ(dates.size(), 4);
    const double day = QDate(1899, 12, 30).daysTo(kAt.date());
    const double ms = kAt.time().msecsSinceStartOfDay();
    EXPECT_DOUBLE_EQ(dates[0], day + ms / 86400000.0);
    EXPECT_DOUBLE_EQ(dates[2], day + (ms + 1) / 86400000.0);
    EXPECT_GT(dates[1], dates[0]);
    EXPECT_GT(dates[3], dates[1]);
    EXPECT_LT(dates[3], dates[2]);
}

// However many entries share one tick of the clock, each is kept, in the order written.
TEST_F(DatabaseLogTest, ABurstWithinOneClockTickKeepsEveryEntryInOrder)
{
    // Each entry is a commit that waits for the disk: in memory, where the machine offers it, the
    // burst takes no time.
    const bool inMemory = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    QTemporaryDir memory(inMemory ? QStringLiteral("/dev/shm/vexl-burst-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/vexl-burst-XXXXXX"));
    ASSERT_TRUE(memory.isValid());
    const QString file = memory.filePath(QStringLiteral("burst.mdb"));
    err.setLogfile(file);
    push(err, 5, QStringLiteral("burst"), QStringLiteral("same entry"));
    constexpr int kWrites = 1500;
    for (int i = 0; i < kWrites; ++i)
        ASSERT_EQ(errorOf([&] { err.WriteLog(); }), 0) << "write " << i;
    const QList<double> dates = Sqlite(file).dates();
    ASSERT_EQ(dates.size(), kWrites);
    for (int i = 1; i < kWrites; ++i)
        ASSERT_GT(dates[i], dates[i - 1]) << i;
    // Still within the millisecond the clock gave.
    EXPECT_LT(dates.back() - dates.front(), 1 / 86400000.0);
    err.setLogfile(QString());
}

// The log belongs to the process: another object's Push with AutoLog, after the library's own
// error object was made anew for a raised error, lands in the same database.
TEST_F(DatabaseLogTest, EveryErrorObjectWritesToTheOneLogAndPurgingStartsItAfresh)
{
    const QString file = path(QStringLiteral("shared.mdb"));
    {
        CErr opener;
        opener.setLogfile(file);
        opener.setAutoLog(true);
        push(opener, 5, QStringLiteral("opener"), QStringLiteral("one"));
    }
    CVEXL main;
    EXPECT_EQ(errorOf([] { CErr().RaiseUDErr(102, QStringLiteral("ZODO_Dirivir.Util.AddField")); }),
              -2147221402);
    CErr later;
    push(later, 6, QStringLiteral("later"), QStringLiteral("two"));
    const QString header = QStringLiteral("Log file: %1\n%2\n").arg(file, QString(10 + file.size(), u'='));
    const QString before = viewed(later, true);
    EXPECT_EQ(before,
              header + record("12 Mar 1999 14:05:42", 6, "Overflow", "later", "two") +
                  record("12 Mar 1999 14:05:42", 5, "Invalid procedure call or argument", "opener", "one"));
    // Purged: the header alone, and logging goes on.
    EXPECT_EQ(viewed(later), header);
    push(later, 7, QStringLiteral("after"), QStringLiteral("three"));
    EXPECT_EQ(viewed(later), header + record("12 Mar 1999 14:05:42", 7, "Out of memory", "after", "three"));
    // Opening the log again keeps what it holds.
    later.setLogfile(file);
    push(later, 9, QStringLiteral("reopened"), QStringLiteral("four"));
    EXPECT_EQ(Sqlite(file).column("SELECT Source FROM Main ORDER BY RecNo"),
              QStringList({QStringLiteral("after"), QStringLiteral("reopened")}));
}

// A file of that name that is not a log is left as it is; the failure is shown in a message box
// and the log stays closed, and each entry for it fails with that error rather than vanishing. A
// folder is refused without a box; entries for it fail with the path/file access error.
TEST_F(DatabaseLogTest, AFileThatIsNoLogIsKeptAndTheLogStaysClosed)
{
    vexl::testing::ScriptedDialogsScope dialogs;
    const QString file = path(QStringLiteral("notes.mdb"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("my own notes, not a database\n");
    }
    err.setLogfile(file);
    ASSERT_EQ(dialogs.dialogs().requests().size(), 1u);
    const MessageBoxRequest &box = dialogs.dialogs().requests().front();
    EXPECT_EQ(box.title, QStringLiteral("Error on create error database"));
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_FALSE(box.text.isEmpty());
    push(err, 53, QStringLiteral("S"), QStringLiteral("x"));
    EXPECT_EQ(errorOf([&] { err.WriteLog(); }), db::dberr::CannotOpen);
    EXPECT_EQ(viewed(err), QStringLiteral("No error log file specified."));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("my own notes, not a database\n"));

    const QString folder = path(QStringLiteral("folder.mdb"));
    ASSERT_TRUE(QDir().mkdir(folder));
    err.setLogfile(folder);
    EXPECT_EQ(dialogs.dialogs().requests().size(), 1u) << "no box for a folder";
    EXPECT_EQ(errorOf([&] { err.WriteLog(); }), err::PathFileAccess);
    EXPECT_EQ(viewed(err), QStringLiteral("No error log file specified."));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

} // namespace
