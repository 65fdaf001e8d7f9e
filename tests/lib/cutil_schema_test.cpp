// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/database/database.h"
#include "platform/errors/errors.h"
#include "support/fixtures.h"
#include "vexl/cutil.h"
#include "vexl/cvexl.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace vexl;
using vexl::testing::errorOf;

namespace {

// Runs one query over the database file through its own read-only SQLite connection, apart from
// the library, and returns each result row as its columns joined by '|', with the rows joined by
// '\n'; the callers close the library's database before they call it.
QString rawRows(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    QStringList rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList cols;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            cols << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
        rows << cols.join(u'|');
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows.join(u'\n');
}

// Each case pins the fixed offset the two conversions share: date 36526.5 plus 2415018.5 gives
// Julian 2451545.0, and 2958465.75 plus 2415018.5 gives 5373484.25; every case is checked in both
// directions.
TEST(CUtilDates, JulianDatesCountFromDateZeroAtJulian2415018Point5)
{
    CUtil u;
    const struct
    {
        double date, julian;
    } cases[] = {
        {36526.5, 2451545.0}, // 1 January 2000, noon
        {0.0, 2415018.5},     // 30 December 1899, midnight
        {-657434.0, 1757584.5},
        {2958465.75, 5373484.25},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(u.J2000(c.date), c.julian);
        EXPECT_DOUBLE_EQ(u.VBDate(c.julian), c.date);
    }
    // The first day's times lie below its midnight: 1757583.75 is 1 January 100, 6 PM.
    EXPECT_DOUBLE_EQ(u.VBDate(1757583.75), -657434.75);
    // Julian 1757583.5 would give date -657435.0, and 5373485.0 would give 2958466.5; the test
    // expects both of them, the infinities-sized values and NaN to raise Overflow. J2000 is fed
    // each value shifted back by the offset.
    for (double outside : {1757583.5, 5373485.0, 1e300, -1e300, std::nan("")}) {
        EXPECT_EQ(errorOf([&] { u.VBDate(outside); }), err::Overflow) << outside;
        EXPECT_EQ(errorOf([&] { u.J2000(outside - 2415018.5); }), err::Overflow) << outside;
    }
    // By name the result is a Date.
    Args args{Variant(2415018.5)};
    // A bare double passed through invoke comes back typed as Date and not as Double.
    EXPECT_EQ(u.invoke(QStringLiteral("VBDate"), args).type(), VarType::Date);
}

// By name a Date may come as text; what VBDate gives back as text names the same instant.
TEST(CUtilDates, J2000ByNameReadsTheTextVBDatePrints)
{
    CUtil u;
    // Each text is the exact string VBDate prints for its Julian value, so every case covers
    // parsing and printing at once.
    const struct
    {
        const char *text;
        double julian;
    } cases[] = {
        {"12/29/1899 6:00:00 AM", 2415017.25},
        {"12/29/1899 6:00:00 PM", 2415016.75},
        {"6:00:00 AM", 2415018.75},
        {"1/1/2000 12:00:00 PM", 2451545.0},
    };
    for (const auto &c : cases) {
        Args in{Variant(QString::fromLatin1(c.text))};
        EXPECT_DOUBLE_EQ(u.invoke(QStringLiteral("J2000"), in).toDouble(), c.julian) << c.text;
        Args back{Variant(c.julian)};
        EXPECT_EQ(u.invoke(QStringLiteral("VBDate"), back).toString(), QString::fromLatin1(c.text));
    }
    // The cases are a number far past the last Julian value, date -657435.0 given as a number (one
    // day below the first day), and a text date in the year 99.
    for (const Variant &outside : {Variant(1e10), Variant(-657435.0), Variant(QStringLiteral("1/1/0099"))}) {
        Args in{outside};
        EXPECT_EQ(errorOf([&] { u.invoke(QStringLiteral("J2000"), in); }), err::Overflow)
            << outside.displayText().toStdString();
    }
}

// Every test gets a fresh database in a temporary directory, together with an unappended table
// definition named "Main". m_dir is declared first, so it is destroyed last, after the database
// handles.
class CUtilSchema : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing the error here lets each test check currentError().number against 0 as proof
        // that failed calls raised nothing.
        clearError();
        m_db = db::Database::Create(path(), QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0"));
        m_td = m_db->CreateTableDef(QStringLiteral("Main"));
    }
    QString path() const { return m_dir.filePath(QStringLiteral("log.mdb")); }

    // The error log's table, made as the log makes it.
    void makeLogTable()
    {
        const struct
        {
            const char *name;
            qint32 type, size;
            bool autonum;
            const char *description;
        } fields[] = {
            {"RecNo", db::dbLong, 4, true, "Record number"},
            {"ErrNo", db::dbLong, 4, false, "Error Number"},
            {"Erl", db::dbLong, 4, false, "Error line number"},
            {"HelpContext", db::dbLong, 4, false, "Help context ID"},
            {"HelpFile", db::dbText, 255, false, "Help file"},
            {"Source", db::dbText, 255, false, "Error source module"},
            {"ProgramErrContext", db::dbText, 255, false, "Program defined error context"},
            {"LastDllError", db::dbLong, 4, false, "Last DLL error"},
            {"Date", db::dbDate, 10, false, "Error date/time"},
        };
        for (const auto &f : fields)
            ASSERT_TRUE(m_util.AddField(m_td, QString::fromLatin1(f.name), f.type, f.size, f.autonum))
                << f.name;
        ASSERT_TRUE(
            m_util.AddIndex(m_td, QStringLiteral("PrimaryKey"), QStringLiteral("Date:D,"), true, true));
        m_db->AppendTableDef(m_td);
        for (const auto &f : fields)
            ASSERT_TRUE(
                m_util.AddDescription(m_td, QString::fromLatin1(f.name), QString::fromLatin1(f.description))
                    .toBool())
                << f.name;
    }

    QTemporaryDir m_dir;
    CUtil m_util;
    std::shared_ptr<db::Database> m_db;
    std::shared_ptr<db::TableDef> m_td;
};

TEST_F(CUtilSchema, TheLogTableOpensInTheSqliteShellAndReadsBackWithItsDescriptions)
{
    makeLogTable();
    // The database is closed before the file is read through a separate SQLite connection.
    m_db->Close();
    // Only the auto-numbered Long becomes the SQLite primary key. Longs map to INTEGER,
    // 255-character text to VARCHAR(255), and dbDate to DATETIME.
    EXPECT_EQ(
        rawRows(path(), "SELECT name, type, pk FROM pragma_table_info('Main')"),
        QStringLiteral("RecNo|INTEGER|1\nErrNo|INTEGER|0\nErl|INTEGER|0\nHelpContext|INTEGER|0\n"
                       "HelpFile|VARCHAR(255)|0\nSource|VARCHAR(255)|0\nProgramErrContext|VARCHAR(255)|0\n"
                       "LastDllError|INTEGER|0\nDate|DATETIME|0"));
    // The primary index is stored in SQLite as a unique index, and its name is prefixed with the
    // table name.
    EXPECT_EQ(rawRows(path(), "SELECT sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'Main'"),
              QStringLiteral("CREATE UNIQUE INDEX \"Main.PrimaryKey\" ON \"Main\" (\"Date\" DESC)"));

    // Reopening through the library shows that the descriptions and the index attributes come back
    // from the file.
    auto db = db::Database::Open(path());
    auto td = db->TableDefNamed(QStringLiteral("Main"));
    EXPECT_EQ(td->FieldNamed(QStringLiteral("Date"))->propertyValue(QStringLiteral("Description")).toString(),
              QStringLiteral("Error date/time"));
    EXPECT_EQ(
        td->FieldNamed(QStringLiteral("Source"))->propertyValue(QStringLiteral("Description")).toString(),
        QStringLiteral("Error source module"));
    const auto index = td->IndexNamed(QStringLiteral("PrimaryKey"));
    EXPECT_TRUE(index->Primary());
    ASSERT_EQ(index->Fields().size(), 1);
    EXPECT_EQ(index->Fields()[0]->Name(), QStringLiteral("Date"));
    EXPECT_EQ(index->Fields()[0]->Attributes(), db::dbDescending);
    // Two entries within the same second: the unique date index refuses the second.
    auto rs = db->OpenRecordset(QStringLiteral("Main"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    // Both rows carry the same date value, 36526.5, so the second Update breaks the unique index
    // and must raise Duplicate.
    for (int i = 0; i < 2; ++i) {
        rs->AddNew();
        rs->setValue(QStringLiteral("ErrNo"), Variant(qint32(53)));
        rs->setValue(QStringLiteral("Date"), Variant::date(36526.5));
        if (i == 1)
            EXPECT_EQ(errorOf([&] { rs->Update(); }), db::dberr::Duplicate);
        else
            rs->Update();
    }
}

TEST_F(CUtilSchema, AddFieldMakesTheFieldTheTypeAsks)
{
    // The added flag says whether AddField should accept the case; size_, attributes and
    // allowZeroLength are what the stored field should report.
    const struct
    {
        const char *name;
        qint32 type, size;
        bool autonum;
        bool added;
        qint32 size_, attributes;
        bool allowZeroLength;
    } cases[] = {
        {"Text255", db::dbText, 255, false, true, 255, db::dbVariableField, true},
        {"TextDefault", db::dbText, 0, false, true, db::kDefaultTextSize, db::dbVariableField, true},
        {"Memo", db::dbMemo, 0, false, true, 0, db::dbVariableField, true},
        {"Counter", db::dbLong, 4, true, true, 4, db::dbAutoIncrField, false},
        {"Plain", db::dbLong, 4, false, true, 4, 0, false},
        {"Flag", db::dbBoolean, 0, true, true, 1, 0, false}, // Autonum only numbers a Long
        {"TooLong", db::dbText, 256, false, false, 0, 0, false},
        {"NoType", 99, 0, false, false, 0, 0, false},
        {"plain", db::dbLong, 0, false, false, 0, 0, false}, // the name is taken
        {"Bad.Name", db::dbLong, 0, false, false, 0, 0, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(m_util.AddField(m_td, QString::fromLatin1(c.name), c.type, c.size, c.autonum), c.added)
            << c.name;
        // Every rejection returns false and raises no error.
        EXPECT_EQ(currentError().number, 0) << c.name;
    }
    m_db->AppendTableDef(m_td);
    auto td = m_db->TableDefNamed(QStringLiteral("Main"));
    QStringList names;
    for (const auto &f : td->Fields())
        names << f->Name();
    // The field order in the stored table follows the order of the successful adds.
    EXPECT_EQ(names.join(u','), QStringLiteral("Text255,TextDefault,Memo,Counter,Plain,Flag"));
    for (const auto &c : cases) {
        if (!c.added) continue;
        const auto f = td->FieldNamed(QString::fromLatin1(c.name));
        EXPECT_EQ(f->Type(), c.type) << c.name;
        EXPECT_EQ(f->Size(), c.size_) << c.name;
        EXPECT_EQ(f->Attributes(), c.attributes) << c.name;
        EXPECT_EQ(f->AllowZeroLength(), c.allowZeroLength) << c.name;
    }
    // Added to the table in the file, a field is a column at once.
    EXPECT_TRUE(m_util.AddField(td, QStringLiteral("Later"), db::dbDouble));
    m_db->Close();
    EXPECT_TRUE(
        rawRows(path(), "SELECT name FROM pragma_table_info('Main')").endsWith(QStringLiteral("Later")));
}

TEST_F(CUtilSchema, MissingArgumentsRaiseTheLibraryInvalidParameterError)
{
    const struct
    {
        const char *what;
        std::function<void()> call;
        const char *source;
    } cases[] = {
        {"AddField without a table", [&] { m_util.AddField(nullptr, QStringLiteral("x"), db::dbLong); },
         "ZODO_Dirivir.Util.AddField"},
        {"AddField without a name", [&] { m_util.AddField(m_td, QString(), db::dbLong); },
         "ZODO_Dirivir.Util.AddField"},
        {"AddIndex without a table",
         [&] { m_util.AddIndex(nullptr, QStringLiteral("i"), QStringLiteral("x")); },
         "ZODO_Dirivir.App.AddIndex"},
        {"AddIndex without a name", [&] { m_util.AddIndex(m_td, QString(), QStringLiteral("x")); },
         "ZODO_Dirivir.App.AddIndex"},
        {"AddIndex without fields", [&] { m_util.AddIndex(m_td, QStringLiteral("i"), QString()); },
         "ZODO_Dirivir.App.AddIndex"},
    };
    for (const auto &c : cases) {
        // errorOf stores the raised error in e, so the test can compare its source as well as its
        // number.
        Error e(0, {}, {});
        // Every missing table, name or field list raises the library's invalid-parameter code
        // offset by VEXL_OBJECT_ERROR_BASE.
        EXPECT_EQ(errorOf(c.call, &e), VEXL_ERR_INVALID_PARAMETER + VEXL_OBJECT_ERROR_BASE) << c.what;
        EXPECT_EQ(e.source(), QString::fromLatin1(c.source)) << c.what;
    }
    // The rejected calls left no partial field or index behind on the table.
    EXPECT_TRUE(m_td->Fields().isEmpty());
    EXPECT_TRUE(m_td->Indexes().isEmpty());
}

TEST_F(CUtilSchema, AddIndexReadsItsFieldListAndLeavesTheTableAloneWhenItFails)
{
    for (const char *f : {"A", "B", "Date"})
        ASSERT_TRUE(m_util.AddField(m_td, QString::fromLatin1(f), db::dbLong));
    // Indexes are added after the table is appended, so each success must show up in the stored
    // table.
    m_db->AppendTableDef(m_td);
    const struct
    {
        const char *name, *list;
        bool added;
        // Each name is suffixed '+' for ascending or '-' for descending and separated by spaces,
        // as built in the loop below.
        const char *fields; // name and direction of each field
    } cases[] = {
        {"PrimaryKey", "Date:D,", true, "Date-"},
        {"Two", "A,B:D", true, "A+ B-"},
        {"TwoTrailing", "B,A,", true, "B+ A+"},
        {"primarykey", "A", false, ""},   // the name is taken
        {"Missing", "A,Nope", false, ""}, // a field the table lacks
        {"Spaced", "A, B", false, ""},    // " B" is no field
        {"Doubled", "A,A", false, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(
            m_util.AddIndex(m_td, QString::fromLatin1(c.name), QString::fromLatin1(c.list), false, true),
            c.added)
            << c.name;
        EXPECT_EQ(currentError().number, 0) << c.name;
    }
    auto td = m_db->TableDefNamed(QStringLiteral("Main"));
    QStringList indexes;
    for (const auto &i : td->Indexes())
        indexes << i->Name();
    // The sort makes the check independent of the order in which Indexes() lists them.
    indexes.sort();
    EXPECT_EQ(indexes.join(u','), QStringLiteral("PrimaryKey,Two,TwoTrailing"));
    for (const auto &c : cases) {
        if (!c.added) continue;
        QStringList fields;
        for (const auto &f : td->IndexNamed(QString::fromLatin1(c.name))->Fields())
            fields << f->Name() + ((f->Attributes() & db::dbDescending) ? u'-' : u'+');
        EXPECT_EQ(fields.join(u' '), QString::fromLatin1(c.fields)) << c.name;
    }
}

TEST_F(CUtilSchema, AddDescriptionAnswersFalseForAMissingFieldOrASecondDescription)
{
    ASSERT_TRUE(m_util.AddField(m_td, QStringLiteral("A"), db::dbLong));
    m_db->AppendTableDef(m_td);
    // AddDescription answers with a Variant of type Boolean, not a plain bool.
    const Variant first = m_util.AddDescription(m_td, QStringLiteral("A"), QStringLiteral("first"));
    EXPECT_EQ(first.type(), VarType::Boolean);
    EXPECT_TRUE(first.toBool());
    // A second description is refused, and the stored text stays "first". A missing field and a
    // null table also give false without raising an error.
    EXPECT_FALSE(m_util.AddDescription(m_td, QStringLiteral("A"), QStringLiteral("second")).toBool());
    EXPECT_FALSE(m_util.AddDescription(m_td, QStringLiteral("Nope"), QStringLiteral("x")).toBool());
    EXPECT_FALSE(m_util.AddDescription(nullptr, QStringLiteral("A"), QStringLiteral("x")).toBool());
    EXPECT_EQ(currentError().number, 0);
    EXPECT_EQ(m_db->TableDefNamed(QStringLiteral("Main"))
                  ->FieldNamed(QStringLiteral("A"))
                  ->propertyValue(QStringLiteral("Description"))
                  .toString(),
              QStringLiteral("first"));
}

TEST_F(CUtilSchema, AddRelationJoinsTheFieldListsPairwise)
{
    for (const char *f : {"Year", "No"})
        ASSERT_TRUE(m_util.AddField(m_td, QString::fromLatin1(f), db::dbLong));
    ASSERT_TRUE(m_util.AddIndex(m_td, QStringLiteral("PrimaryKey"), QStringLiteral("Year,No"), true, true));
    m_db->AppendTableDef(m_td);
    auto notes = m_db->CreateTableDef(QStringLiteral("Notes"));
    for (const char *f : {"EntryYear", "EntryNo"})
        ASSERT_TRUE(m_util.AddField(notes, QString::fromLatin1(f), db::dbLong));
    m_db->AppendTableDef(notes);

    // The field lists pair up by position, so two primary fields against one foreign field are
    // refused.
    EXPECT_FALSE(m_util.AddRelation(m_db, QStringLiteral("Short"), QStringLiteral("Main"),
                                    QStringLiteral("Notes"), QStringLiteral("Year,No"),
                                    QStringLiteral("EntryYear"), 0));
    EXPECT_FALSE(m_util.AddRelation(m_db, QStringLiteral("NoTable"), QStringLiteral("Main"),
                                    QStringLiteral("Nope"), QStringLiteral("Year"),
                                    QStringLiteral("EntryYear"), 0));
    // Neither rejected call left a relation behind.
    EXPECT_TRUE(m_db->Relations().isEmpty());
    EXPECT_TRUE(m_util.AddRelation(m_db, QStringLiteral("NotesOfEntry"), QStringLiteral("Main"),
                                   QStringLiteral("Notes"), QStringLiteral("Year,No"),
                                   QStringLiteral("EntryYear,EntryNo"), db::dbRelationDeleteCascade));
    // A second relation with a taken name is refused.
    EXPECT_FALSE(m_util.AddRelation(m_db, QStringLiteral("NotesOfEntry"), QStringLiteral("Main"),
                                    QStringLiteral("Notes"), QStringLiteral("Year,No"),
                                    QStringLiteral("EntryYear,EntryNo"), 0));
    EXPECT_EQ(currentError().number, 0);
    m_db->Close();
    // ORDER BY seq returns the pairs in list order: Year goes with EntryYear and No with EntryNo,
    // and dbRelationDeleteCascade appears as ON DELETE CASCADE on each pair.
    EXPECT_EQ(rawRows(path(),
                      "SELECT \"table\", \"from\", \"to\", on_delete FROM pragma_foreign_key_list('Notes') "
                      "ORDER BY seq"),
              QStringLiteral("Main|EntryYear|Year|CASCADE\nMain|EntryNo|No|CASCADE"));
}

TEST_F(CUtilSchema, BookmarkIsTheCursorsBytesTwoToACharacter)
{
    ASSERT_TRUE(m_util.AddField(m_td, QStringLiteral("A"), db::dbLong));
    m_db->AppendTableDef(m_td);
    auto rs = m_db->OpenRecordset(QStringLiteral("Main"));
    // On an empty recordset the bookmark is an empty string.
    EXPECT_EQ(m_util.Bookmark(rs), QString());
    for (qint32 v : {1, 2, 3}) {
        rs->AddNew();
        rs->setValue(QStringLiteral("A"), Variant(v));
        rs->Update();
    }
    rs->MoveLast();
    const QByteArray bytes = rs->getBookmark();
    const QString text = m_util.Bookmark(rs);
    // Each character holds two bytes, so the text is half the byte length. For example, bytes
    // 0x01,0x02 make the character 0x0201: the even byte is the low half and the odd byte the high
    // half.
    ASSERT_EQ(text.size() * 2, bytes.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        EXPECT_EQ(text[i].unicode() & 0xff, quint8(bytes[2 * i]));
        EXPECT_EQ(text[i].unicode() >> 8, quint8(bytes[2 * i + 1]));
    }
    rs->MoveFirst();
    // Another row gives different bookmark text.
    EXPECT_NE(m_util.Bookmark(rs), text);
    // Anything that is not a recordset, including null, gives an empty string and raises no error.
    EXPECT_EQ(m_util.Bookmark(m_td), QString());
    EXPECT_EQ(m_util.Bookmark(nullptr), QString());
    EXPECT_EQ(currentError().number, 0);
}

} // namespace
