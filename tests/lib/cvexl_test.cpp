// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/app/application.h"
#include "platform/database/database.h"
#include "platform/errors/errors.h"
#include "support/fixtures.h"
#include "vexl/cerr.h"
#include "vexl/creg.h"
#include "vexl/cvexl.h"
#include "vexl/messages.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vexl;

namespace {

// Tests for CVEXL. Init takes an Application whose title and version build the store's program key
// read through CReg, and the default source that CErr raises with; any other object is refused
// with TypeMismatch and the earlier application stays. WindowsErrorMessage looks a number up in a
// message database whose location is saved in the store under Software\VEXL. When that database
// cannot be used, whether it is missing, not a database, has no table or is locked by another
// process, every number answers one fixed text and no error is left current.
// registerMessageDatabase writes the location only where none is set, unless it is forced.
std::shared_ptr<Application> makeApp(const QString &title, qint16 major, qint16 minor)
{
    // Only title, major and minor vary in these tests; the other identity fields stay zero or
    // empty.
    return std::make_shared<Application>(Application::Identity{title, major, minor, 0, {}, {}});
}

TEST(CVEXLInit, ProgramIdentityIsTitleBlankMajorDotMinor)
{
    vexl::testing::TempStore store;
    const struct
    {
        QString title;
        qint16 major, minor;
        QString key;
    } cases[] = {
        {QStringLiteral("RAZIVIRI60"), 6, 0, QStringLiteral("Software\\VEXL\\RAZIVIRI60 6.0")},
        {QStringLiteral("RAZIVIRI60"), 6, 12, QStringLiteral("Software\\VEXL\\RAZIVIRI60 6.12")},
        {QString(), 1, 0, QStringLiteral("Software\\VEXL\\ 1.0")},
    };
    for (const auto &c : cases) {
        // A fresh CVEXL for each case; programKey is static, so the check sees the application
        // kept by the last Init.
        CVEXL main;
        main.Init(makeApp(c.title, c.major, c.minor));
        // With an empty section and key the result is the base path, for example 6 and 12 give
        // "RAZIVIRI60 6.12", with no padding of the minor number; an empty title leaves just the
        // blank.
        EXPECT_EQ(CReg::programKey({}, {}), c.key);
    }
}

TEST(CVEXLInit, EachInitReplacesTheApplicationAndAForeignObjectIsRefused)
{
    CVEXL main;
    main.Init(makeApp(QStringLiteral("First"), 1, 0));
    main.Init(makeApp(QStringLiteral("Second"), 2, 5));
    // The second Init replaced the first, and a section and key are joined on with backslashes.
    EXPECT_EQ(CReg::programKey(QStringLiteral("S"), QStringLiteral("K")),
              QStringLiteral("Software\\VEXL\\Second 2.5\\S\\K"));

    try {
        // A CErr is not an Application, so Init raises TypeMismatch rather than taking it.
        main.Init(std::make_shared<CErr>());
        ADD_FAILURE() << "a non-application object was taken";
    } catch (const Error &e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
    }
    // The refused call left the application from the earlier Init in place.
    EXPECT_EQ(CReg::programKey({}, {}), QStringLiteral("Software\\VEXL\\Second 2.5"));
    // The raised default source follows the application kept by Init.
    CErr err;
    try {
        // Raise is given only a number, so its source falls back to the title of the kept
        // application.
        err.Raise(5);
    } catch (const Error &e) {
        EXPECT_EQ(e.source(), QStringLiteral("Second"));
    }
}

TEST(CVEXLMessages, WithoutAMessageDatabaseEveryNumberAnswersTheSameText)
{
    vexl::testing::TempStore store;
    auto first = std::make_unique<CVEXL>();
    first->Init(makeApp(QStringLiteral("RAZIVIRI60"), 6, 0));
    auto second = std::make_unique<CVEXL>();
    // The initialised object is released before the other one answers, and the store names no
    // database, so every number answers the fixed text.
    first.reset();
    for (qint32 n : {0, 2, 5, 1000, -1})
        EXPECT_EQ(second->WindowsErrorMessage(n), QStringLiteral("* Unable to open ZARE_Rir *"));
}

// A message database with two messages, and the store naming it.
class CVEXLMessageDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only 2 and 5 are stored, so 3 and -2 answer the unknown text.
        makeMessages(path(), db::dbLong,
                     {{Variant(qint32(2)), QStringLiteral("The system cannot find the file specified.")},
                      {Variant(qint32(5)), QStringLiteral("Access is denied.")}});
        pointStoreAt(path());
    }
    // A database at `file` with table "Messages" keyed on "Number" of the given type.
    static void makeMessages(const QString &file, qint32 keyType,
                             const QList<std::pair<Variant, QString>> &rows)
    {
        auto database = db::Database::Create(file, {});
        auto td = database->CreateTableDef(QStringLiteral("Messages"));
        // A Text key needs a size; the other types pass zero.
        td->AppendField(td->CreateField(QStringLiteral("Number"), keyType, keyType == db::dbText ? 20 : 0));
        td->AppendField(td->CreateField(QStringLiteral("Value"), db::dbText, 255));
        // The primary key on Number is the index that the lookup's seek uses.
        auto index = td->CreateIndex(QStringLiteral("PrimaryKey"));
        index->setPrimary(true);
        index->AppendField(index->CreateField(QStringLiteral("Number")));
        td->AppendIndex(index);
        database->AppendTableDef(td);
        auto rs = database->OpenRecordset(QStringLiteral("Messages"));
        for (const auto &[number, text] : rows) {
            rs->AddNew();
            rs->setValue(QStringLiteral("Number"), number);
            rs->setValue(QStringLiteral("Value"), Variant(text));
            rs->Update();
        }
        // Closed here so the file is complete before any CVEXL opens it.
        database->Close();
    }
    QString path() const { return m_dir.filePath(QStringLiteral("messages.mdb")); }
    static void pointStoreAt(const QString &location)
    {
        // With its terminating zero, as an installer writes a text.
        CReg().Save(HKEY_CURRENT_USER, QStringLiteral("Software\\VEXL"), {}, {},
                    Variant(location + QChar(u'\0')), 1);
    }

    vexl::testing::TempStore m_store;
    QTemporaryDir m_dir;
};

TEST_F(CVEXLMessageDatabase, NumbersAnswerTheirTextOrUnknownError)
{
    CVEXL main;
    const struct
    {
        qint32 number;
        const char *text;
    } cases[] = {{2, "The system cannot find the file specified."},
                 {5, "Access is denied."},
                 {3, "* Unknown Error *"},
                 {-2, "* Unknown Error *"}};
    for (const auto &c : cases)
        EXPECT_EQ(main.WindowsErrorMessage(c.number), QString::fromLatin1(c.text)) << c.number;
}

// A table keyed by something other than a Long field is still answered as a seek on its key finds.
TEST_F(CVEXLMessageDatabase, ATableKeyedByTextAnswersAsItsKeyCompares)
{
    const QString keyedByText = m_dir.filePath(QStringLiteral("text.mdb"));
    makeMessages(keyedByText, db::dbText,
                 {{Variant(QStringLiteral("2")), QStringLiteral("two")},
                  {Variant(QStringLiteral("02")), QStringLiteral("leading zero")}});
    // Pointing the store elsewhere takes effect for the CVEXL made after it.
    pointStoreAt(keyedByText);
    CVEXL main;
    // Only the key "2" compares equal to 2, so "02" is never the answer; 5 has no row at all.
    EXPECT_EQ(main.WindowsErrorMessage(2), QStringLiteral("two"));
    EXPECT_EQ(main.WindowsErrorMessage(5), QStringLiteral("* Unknown Error *"));
}

TEST_F(CVEXLMessageDatabase, ALocationThatIsNoUsableDatabaseAnswersUnableToOpen)
{
    const QString garbage = m_dir.filePath(QStringLiteral("garbage.mdb"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database at all, just some bytes to make it long enough to have a header");
    }
    const QString noTable = m_dir.filePath(QStringLiteral("empty.mdb"));
    db::Database::Create(noTable, {})->Close();
    // A missing file, bytes that are no database, a database without the Messages table, and a
    // directory.
    for (const QString &location :
         {m_dir.filePath(QStringLiteral("missing.mdb")), garbage, noTable, m_dir.path()}) {
        pointStoreAt(location);
        CVEXL main;
        EXPECT_EQ(main.WindowsErrorMessage(2), QStringLiteral("* Unable to open ZARE_Rir *"))
            << qPrintable(location);
        // The failure to open is kept inside the lookup: no error stays current afterwards.
        EXPECT_EQ(currentError().number, 0) << qPrintable(location);
    }
}

// Another program holds the message database's lock for a few seconds: the texts are reference
// data, not worth waiting for, so the main object gives up within a second and answers as for a
// database it cannot open (a longer wait would reach the moment the lock is let go, and answer the
// text). Once the lock is gone the texts come back.
TEST_F(CVEXLMessageDatabase, ADatabaseLockedByAnotherProgramAnswersUnableToOpen)
{
    // Two pipes order the processes: the child reports through held whether it got the lock, then
    // waits on go before it holds the lock for four seconds.
    int go[2], held[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(held), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        sqlite3 *db = nullptr;
        char byte = 0;
        // An exclusive transaction keeps the parent's connection from reading the file until the
        // rollback.
        const bool locked = sqlite3_open(path().toUtf8().constData(), &db) == SQLITE_OK &&
                            sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        // _exit leaves the child without running the parent's test teardown.
        if (write(held[1], locked ? "1" : "0", 1) != 1 || read(go[0], &byte, 1) != 1) _exit(1);
        sleep(4);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        _exit(0);
    }
    char locked = 0;
    ASSERT_EQ(read(held[0], &locked, 1), 1);
    ASSERT_EQ(locked, '1');
    // The lookup below starts only after the child reports the lock as held.
    ASSERT_EQ(write(go[1], "g", 1), 1);
    {
        CVEXL main;
        EXPECT_EQ(main.WindowsErrorMessage(2), QStringLiteral("* Unable to open ZARE_Rir *"));
        EXPECT_EQ(currentError().number, 0);
    }
    int status = 0;
    // Waiting for the child makes sure the lock is gone before the next object opens the database.
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {go[0], go[1], held[0], held[1]})
        close(fd);
    CVEXL after;
    EXPECT_EQ(after.WindowsErrorMessage(2), QStringLiteral("The system cannot find the file specified."));
}

// The release of one main object leaves the others answering from the database.
TEST_F(CVEXLMessageDatabase, TheDatabaseStaysOpenWhileAnyMainObjectLives)
{
    auto first = std::make_unique<CVEXL>();
    auto second = std::make_unique<CVEXL>();
    // Releasing the first object must not close the database still used by the second.
    first.reset();
    EXPECT_EQ(second->WindowsErrorMessage(5), QStringLiteral("Access is denied."));
    second.reset();
    // A new object after all others are gone opens the database again.
    CVEXL third;
    EXPECT_EQ(third.WindowsErrorMessage(5), QStringLiteral("Access is denied."));
}

TEST(CVEXLMessageRegistration, TheLocationIsWrittenOnlyWhereTheStoreNamesNone)
{
    vexl::testing::TempStore store;
    EXPECT_TRUE(registerMessageDatabase(QStringLiteral("/first.mdb")));
    // A location is already saved, so an unforced registration returns false and keeps it.
    EXPECT_FALSE(registerMessageDatabase(QStringLiteral("/second.mdb")));
    EXPECT_EQ(registeredMessageDatabase(), QStringLiteral("/first.mdb"));
    // An empty location is refused.
    EXPECT_FALSE(registerMessageDatabase(QString()));
    // The second argument forces the write over the saved location.
    EXPECT_TRUE(registerMessageDatabase(QStringLiteral("/third.mdb"), true));
    EXPECT_EQ(registeredMessageDatabase(), QStringLiteral("/third.mdb"));
}

TEST(CVEXLMessageRegistration, TheBuiltDatabaseAnswersThisPlatformsErrorTexts)
{
    vexl::testing::TempStore store;
    // VEXL_TEST_BINARY_DIR comes from the build, pointing at the database it generated.
    const QString built = QStringLiteral(VEXL_TEST_BINARY_DIR "/share/vexl/messages.mdb");
    ASSERT_TRUE(QFile::exists(built));
    ASSERT_TRUE(registerMessageDatabase(built));
    CVEXL main;
    for (qint32 n : {1, 2, 13, 28})
        EXPECT_EQ(main.WindowsErrorMessage(n), QString::fromUtf8(strerrordesc_np(n))) << n;
    // A number far past any stored one answers the unknown text.
    EXPECT_EQ(main.WindowsErrorMessage(100000), QStringLiteral("* Unknown Error *"));
}

// The lookup answers from what it read at opening: every message the database holds, read here
// with SQLite itself, is answered with its own text, and the numbers between and around them are
// unknown.
TEST(CVEXLMessageRegistration, EveryNumberInTheBuiltDatabaseAnswersItsOwnText)
{
    vexl::testing::TempStore store;
    const QString built = QStringLiteral(VEXL_TEST_BINARY_DIR "/share/vexl/messages.mdb");
    ASSERT_TRUE(registerMessageDatabase(built));
    sqlite3 *raw = nullptr;
    // Read-only, so this raw connection cannot change the file the lookup reads.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(built).constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt *all = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT \"Number\", \"Value\" FROM \"Messages\"", -1, &all, nullptr),
              SQLITE_OK);
    QHash<qint32, QString> held;
    while (sqlite3_step(all) == SQLITE_ROW)
        held.insert(sqlite3_column_int(all, 0),
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(all, 1)),
                                      sqlite3_column_bytes(all, 1)));
    sqlite3_finalize(all);
    sqlite3_close(raw);
    // More than 100 rows, so the walk covers real data and not a near-empty table.
    ASSERT_GT(held.size(), 100);

    CVEXL main;
    qint32 highest = 0;
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        EXPECT_EQ(main.WindowsErrorMessage(it.key()), it.value()) << it.key();
        highest = std::max(highest, it.key());
    }
    // Every number from -2 to two past the highest stored one that has no row answers the unknown
    // text.
    for (qint32 n = -2; n <= highest + 2; ++n) {
        if (!held.contains(n)) {
            EXPECT_EQ(main.WindowsErrorMessage(n), QStringLiteral("* Unknown Error *")) << n;
        }
    }
}

} // namespace
