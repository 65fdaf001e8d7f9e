// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/database/database.h"
#include "platform/errors/errors.h"
#include "support/fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

using namespace vexl;
using namespace vexl::db;
using vexl::testing::errorOf;

namespace {

// Reads the file with SQLite itself, as a person would in the sqlite3 shell.
class Raw
{
public:
    // Opens the file read-only, so looking at it cannot change what the engine under test wrote.
    explicit Raw(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    }
    // Releases the SQLite handle; each Raw is short-lived, so the file is free again once the
    // block that made it ends.
    ~Raw() { sqlite3_close(m_db); }
    // Every row of the query, columns joined by "|", rows by "\n".
    QString rows(const char *sql) const
    {
        // A failed prepare is recorded as a test failure carrying SQLite's own message, not
        // thrown, so the surrounding test goes on and reports its other checks.
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(m_db);
        QStringList out;
        // Steps through every row. A NULL column gives a null text pointer, which becomes an empty
        // string between the bars. For example, rows 2 and "kept" give "2|kept".
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList cols;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                cols << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
            out << cols.join(u'|');
        }
        sqlite3_finalize(st);
        // No rows give an empty string, which is what the unenforced relation case expects from
        // the foreign-key list.
        return out.join(u'\n');
    }

private:
    // Starts as null so the destructor has a defined value to close.
    sqlite3 *m_db = nullptr;
};

// Each test gets its own temporary folder in m_dir, so the database files never meet across tests
// and vanish afterwards.
class DatabaseTest : public ::testing::Test
{
protected:
    // Every file the tests make lives inside the temporary folder; "test.mdb" is the one most
    // tests share.
    QString path(const QString &name = QStringLiteral("test.mdb")) const { return m_dir.filePath(name); }

    // The error log's table: an auto-number, numbers, texts of 255, a date, and a descending
    // primary index on the date.
    std::shared_ptr<Database> makeLog()
    {
        // The connect string is kept in the file and comes back unchanged from Connect after
        // reopening.
        auto db = Database::Create(path(), QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0"));
        auto td = db->CreateTableDef(QStringLiteral("Main"));
        auto recNo = td->CreateField(QStringLiteral("RecNo"), dbLong, 4);
        // The auto-number attribute is what makes the schema read "INTEGER PRIMARY KEY
        // AUTOINCREMENT" and makes setValue on RecNo refuse with FieldNotUpdatable.
        recNo->setAttributes(dbAutoIncrField);
        td->AppendField(recNo);
        td->AppendField(td->CreateField(QStringLiteral("ErrNo"), dbLong, 4));
        auto source = td->CreateField(QStringLiteral("Source"), dbText, 255);
        source->setAttributes(dbVariableField);
        // A variable text of 255 that may be empty. The schema test expects VARCHAR(255) with a
        // length CHECK, and an empty Source is stored later in the cursor test.
        source->setAllowZeroLength(true);
        td->AppendField(source);
        // A size of 10 is asked for the date, but the definition read back reports 8, so the size
        // given for a date is not kept as given.
        td->AppendField(td->CreateField(QStringLiteral("Date"), dbDate, 10));
        // The primary, unique key is on Date alone, so two entries with the same date clash. The
        // duplicate case in the refusal test relies on this.
        auto index = td->CreateIndex(QStringLiteral("PrimaryKey"));
        index->setPrimary(true);
        index->setUnique(true);
        auto date = index->CreateField(QStringLiteral("Date"));
        // Descending order makes a cursor on this index walk from the latest date to the earliest.
        date->setAttributes(dbDescending);
        index->AppendField(date);
        td->AppendIndex(index);
        db->AppendTableDef(td);
        // The property is added after the table is in the file, so it must be stored there too;
        // the schema test reads it back after Open.
        td->FieldNamed(QStringLiteral("ErrNo"))
            ->AppendProperty(std::make_shared<Property>(QStringLiteral("Description"), dbText,
                                                        Variant(QStringLiteral("Error Number"))));
        return db;
    }

    // Adds one log entry and commits it at once. RecNo is left for the auto-number to fill.
    static void addEntry(Recordset &rs, qint32 number, const QString &source, double date)
    {
        rs.AddNew();
        rs.setValue(QStringLiteral("ErrNo"), Variant(number));
        rs.setValue(QStringLiteral("Source"), Variant(source));
        rs.setValue(QStringLiteral("Date"), Variant::date(date));
        rs.Update();
    }

    // Parent "Kinds" (unique Code) and child "Items" (Kind refers to Code).
    std::shared_ptr<Database> makeRelated(qint32 attributes)
    {
        // An empty connect string is accepted, since these tables need no language settings.
        auto db = Database::Create(path(), {});
        auto kinds = db->CreateTableDef(QStringLiteral("Kinds"));
        kinds->AppendField(kinds->CreateField(QStringLiteral("Code"), dbLong));
        kinds->AppendField(kinds->CreateField(QStringLiteral("Title"), dbText, 20));
        // The primary key on Code gives the parent the unique key that a relation needs; without
        // one AppendRelation refuses with NoUniqueIndex.
        auto pk = kinds->CreateIndex(QStringLiteral("PrimaryKey"));
        pk->setPrimary(true);
        pk->AppendField(pk->CreateField(QStringLiteral("Code")));
        kinds->AppendIndex(pk);
        db->AppendTableDef(kinds);
        auto items = db->CreateTableDef(QStringLiteral("Items"));
        items->AppendField(items->CreateField(QStringLiteral("Name"), dbText, 20));
        items->AppendField(items->CreateField(QStringLiteral("Kind"), dbLong));
        db->AppendTableDef(items);
        // The arguments are the relation name, the parent table, the child table and the attribute
        // flags that choose cascades or no enforcement.
        auto rel = db->CreateRelation(QStringLiteral("KindOfItem"), QStringLiteral("Kinds"),
                                      QStringLiteral("Items"), attributes);
        auto f = rel->CreateField(QStringLiteral("Code"));
        // Code in Kinds is matched by Kind in Items.
        f->setForeignName(QStringLiteral("Kind"));
        rel->AppendField(f);
        db->AppendRelation(rel);
        // The rows are added after the relation, so they already go through any enforcement it
        // brings.
        auto k = db->OpenRecordset(QStringLiteral("Kinds"));
        // Two parents, codes 1 and 2, titled "kind 1" and "kind 2".
        for (qint32 code : {1, 2}) {
            k->AddNew();
            k->setValue(QStringLiteral("Code"), Variant(code));
            k->setValue(QStringLiteral("Title"), Variant(QStringLiteral("kind %1").arg(code)));
            k->Update();
        }
        auto i = db->OpenRecordset(QStringLiteral("Items"));
        // The one child refers to code 1, which exists, so Update passes even when the relation is
        // enforced; SQLite reads it back as "a|1".
        i->AddNew();
        i->setValue(QStringLiteral("Name"), Variant(QStringLiteral("a")));
        i->setValue(QStringLiteral("Kind"), Variant(qint32(1)));
        i->Update();
        return db;
    }

    QTemporaryDir m_dir;
};

TEST_F(DatabaseTest, SchemaIsWhatTheSqliteShellShowsAndReadsBackWithDescriptions)
{
    // The file is closed so the plain SQLite reader sees everything the engine wrote.
    makeLog()->Close();
    {
        Raw raw(path());
        // The stored CREATE statement is checked piece by piece, because the rest of its text is
        // free to vary.
        const QString table = raw.rows("SELECT sql FROM sqlite_schema WHERE name = 'Main'");
        EXPECT_TRUE(table.contains(QStringLiteral("\"RecNo\" INTEGER PRIMARY KEY AUTOINCREMENT")))
            << qPrintable(table);
        EXPECT_TRUE(
            table.contains(QStringLiteral("\"Source\" VARCHAR(255) CHECK(length(\"Source\") <= 255)")))
            << qPrintable(table);
        // The index name is stored as table name, dot, index name.
        EXPECT_EQ(raw.rows("SELECT sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'Main'"),
                  QStringLiteral("CREATE UNIQUE INDEX \"Main.PrimaryKey\" ON \"Main\" (\"Date\" DESC)"));
    }
    auto db = Database::Open(path());
    EXPECT_EQ(db->Connect(), QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0"));
    // The lowercase "main" still finds the table "Main": table names are looked up without regard
    // to case.
    auto td = db->TableDefNamed(QStringLiteral("main"));
    ASSERT_EQ(td->Fields().size(), 4);
    // One row per field, in the order they were appended: name, type, size, attributes and whether
    // an empty text is allowed.
    const struct
    {
        const char *name;
        qint32 type, size, attributes;
        bool allowZeroLength;
    } expected[] = {{"RecNo", dbLong, 4, dbAutoIncrField, false},
                    {"ErrNo", dbLong, 4, 0, false},
                    {"Source", dbText, 255, dbVariableField, true},
                    {"Date", dbDate, 8, 0, false}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto &f = td->Fields()[qsizetype(i)];
        EXPECT_EQ(f->Name(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(f->Type(), expected[i].type) << expected[i].name;
        EXPECT_EQ(f->Size(), expected[i].size) << expected[i].name;
        EXPECT_EQ(f->Attributes(), expected[i].attributes) << expected[i].name;
        EXPECT_EQ(f->AllowZeroLength(), expected[i].allowZeroLength) << expected[i].name;
    }
    EXPECT_EQ(
        td->FieldNamed(QStringLiteral("ErrNo"))->propertyValue(QStringLiteral("Description")).toString(),
        QStringLiteral("Error Number"));
    // A field never given a Description reads as Null rather than raising an error.
    EXPECT_TRUE(
        td->FieldNamed(QStringLiteral("Source"))->propertyValue(QStringLiteral("Description")).isNull());
    const auto index = td->IndexNamed(QStringLiteral("PrimaryKey"));
    EXPECT_TRUE(index->Primary());
    EXPECT_TRUE(index->Unique());
    ASSERT_EQ(index->Fields().size(), 1);
    EXPECT_EQ(index->Fields()[0]->Name(), QStringLiteral("Date"));
    // The descending flag survives the round trip on the index field.
    EXPECT_EQ(index->Fields()[0]->Attributes(), dbDescending);
}

TEST_F(DatabaseTest, RelationsBecomeForeignKeysWithTheirCascades)
{
    // Each case pairs relation attributes with what SQLite's foreign-key list shows for Items.
    const struct
    {
        qint32 attributes;
        const char *foreignKeys; // PRAGMA foreign_key_list("Items"): table|from|to|on_update|on_delete
    } cases[] = {
        {0, "Kinds|Kind|Code|NO ACTION|NO ACTION"},
        {dbRelationUpdateCascade | dbRelationDeleteCascade, "Kinds|Kind|Code|CASCADE|CASCADE"},
        {dbRelationDontEnforce, ""},
    };
    for (const auto &c : cases) {
        // The old file is removed first, since Create refuses a file that already exists.
        QFile::remove(path());
        makeRelated(c.attributes)->Close();
        Raw raw(path());
        EXPECT_EQ(raw.rows("SELECT \"table\", \"from\", \"to\", on_update, on_delete FROM "
                           "pragma_foreign_key_list('Items')"),
                  QString::fromLatin1(c.foreignKeys));
        // The records made before the relation are still there after the table was made anew.
        EXPECT_EQ(raw.rows("SELECT Name, Kind FROM Items"), QStringLiteral("a|1"));
        auto db = Database::Open(path());
        const auto relations = db->Relations();
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(relations[0]->Table(), QStringLiteral("Kinds"));
        EXPECT_EQ(relations[0]->ForeignTable(), QStringLiteral("Items"));
        // The attributes come back exactly, including the no-enforcement flag, which SQLite's own
        // foreign-key list cannot show.
        EXPECT_EQ(relations[0]->Attributes(), c.attributes);
        EXPECT_EQ(relations[0]->Fields()[0]->ForeignName(), QStringLiteral("Kind"));
    }
}

TEST_F(DatabaseTest, EnforcedRelationRefusesOrphansAndCascadesAsAsked)
{
    {
        // Plain enforcement: no cascades, so changes that would leave orphans are refused.
        auto db = makeRelated(0);
        auto items = db->OpenRecordset(QStringLiteral("Items"));
        items->AddNew();
        items->setValue(QStringLiteral("Name"), Variant(QStringLiteral("orphan")));
        // Kind 9 has no parent, so Update must refuse with RelatedRecordRequired and name the
        // parent table.
        items->setValue(QStringLiteral("Kind"), Variant(qint32(9)));
        Error e(0, {}, {});
        EXPECT_EQ(errorOf([&] { items->Update(); }, &e), dberr::RelatedRecordRequired);
        EXPECT_TRUE(e.description().contains(QStringLiteral("'Kinds'"))) << qPrintable(e.description());
        // The refused addition is dropped so the cursor on Items can be used again.
        items->CancelUpdate();
        auto kinds = db->OpenRecordset(QStringLiteral("Kinds"));
        kinds->setIndex(QStringLiteral("PrimaryKey"));
        kinds->Seek(QStringLiteral("="), Variant(qint32(1)));
        ASSERT_FALSE(kinds->NoMatch());
        // Code 1 still has item "a", so deleting it is refused and the parent stays, as the next
        // Seek shows.
        EXPECT_EQ(errorOf([&] { kinds->Delete(); }), dberr::RelatedRecordsExist);
        kinds->Seek(QStringLiteral("="), Variant(qint32(1)));
        EXPECT_FALSE(kinds->NoMatch());
        db->Close();
    }
    // A fresh file, now with both cascades.
    QFile::remove(path());
    auto db = makeRelated(dbRelationDeleteCascade | dbRelationUpdateCascade);
    auto kinds = db->OpenRecordset(QStringLiteral("Kinds"));
    kinds->setIndex(QStringLiteral("PrimaryKey"));
    kinds->Seek(QStringLiteral("="), Variant(qint32(1)));
    kinds->Edit();
    // Changing Code 1 to 7 carries over to the child, whose Kind then reads 7.
    kinds->setValue(QStringLiteral("Code"), Variant(qint32(7)));
    kinds->Update();
    auto items = db->OpenRecordset(QStringLiteral("Items"));
    items->MoveFirst();
    EXPECT_EQ(items->getValue(QStringLiteral("Kind")).toLong(), 7);
    // Deleting the parent removes its one child as well, so Items is empty and MoveFirst finds no
    // current record.
    kinds->Delete();
    EXPECT_EQ(errorOf([&] { items->MoveFirst(); }), dberr::NoCurrentRecord);
}

TEST_F(DatabaseTest, CursorWalksTheIndexOrderSeeksAndKeepsBookmarks)
{
    auto db = makeLog();
    auto rs = db->OpenRecordset(QStringLiteral("Main"));
    // Entries are added out of date order: dates 100, 300, 200 get RecNo 1, 2, 3.
    addEntry(*rs, 10, QStringLiteral("old"), 100.0);
    addEntry(*rs, 30, QStringLiteral("new"), 300.0);
    addEntry(*rs, 20, QStringLiteral("mid"), 200.0);
    rs->setIndex(QStringLiteral("PrimaryKey"));
    QStringList walked;
    for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext())
        walked << rs->getValue(QStringLiteral("Source")).toString() + u'#' +
                      rs->getValue(QStringLiteral("RecNo")).toString();
    // The descending date index walks 300, 200, 100, so the walk reads new#2 mid#3 old#1, not the
    // order of addition.
    EXPECT_EQ(walked.join(u' '), QStringLiteral("new#2 mid#3 old#1"));
    // Stepping past the end is an error, not a quiet stay at EOF.
    EXPECT_EQ(errorOf([&] { rs->MoveNext(); }), dberr::NoCurrentRecord);

    rs->Seek(QStringLiteral("="), Variant::date(200.0));
    ASSERT_FALSE(rs->NoMatch());
    // The bookmark is taken on "mid" (date 200) to come back to it later.
    const QByteArray mark = rs->getBookmark();
    rs->MoveNext();
    // The next record after date 200 in descending order is date 100, whose ErrNo is 10.
    EXPECT_EQ(rs->getValue(QStringLiteral("ErrNo")).toLong(), 10);
    rs->Seek(QStringLiteral("="), Variant::date(250.0));
    // No entry has date 250, and after a failed Seek there is no current record, as the next line
    // checks.
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(errorOf([&] { rs->getValue(QStringLiteral("ErrNo")); }), dberr::NoCurrentRecord);
    rs->setBookmark(mark);
    EXPECT_EQ(rs->getValue(QStringLiteral("Source")).toString(), QStringLiteral("mid"));
    // Neither an eight-byte value nor a two-byte one, both not got from getBookmark, is accepted
    // as a bookmark.
    EXPECT_EQ(errorOf([&] { rs->setBookmark(QByteArray("\x63\0\0\0\0\0\0\0", 8)); }), dberr::NotABookmark);
    EXPECT_EQ(errorOf([&] { rs->setBookmark(QByteArray("xy")); }), dberr::NotABookmark);

    // Deleting the middle record: the next step lands on the record after it.
    rs->Delete();
    // After "mid" is deleted, MoveNext goes to "old", the record after it in index order.
    rs->MoveNext();
    EXPECT_EQ(rs->getValue(QStringLiteral("Source")).toString(), QStringLiteral("old"));
    // Stepping back from "old" skips the deleted "mid" and lands on "new".
    rs->MovePrevious();
    EXPECT_EQ(rs->getValue(QStringLiteral("Source")).toString(), QStringLiteral("new"));
    rs->Edit();
    // An empty text is stored because Source allows zero length; it reads back empty after moving
    // away and back.
    rs->setValue(QStringLiteral("Source"), Variant(QString()));
    rs->Update();
    rs->MoveLast();
    rs->MovePrevious();
    EXPECT_EQ(rs->getValue(QStringLiteral("Source")).toString(), QString());
    // An index name the table does not have is refused with NotAnIndex.
    EXPECT_EQ(errorOf([&] { rs->setIndex(QStringLiteral("Nothing")); }), dberr::NotAnIndex);
}

// A field answers to its name in any case, whether it is set or read.
TEST_F(DatabaseTest, FieldNamesAreFoundInAnyCase)
{
    auto db = makeLog();
    auto rs = db->OpenRecordset(QStringLiteral("Main"));
    rs->AddNew();
    rs->setValue(QStringLiteral("ERRNO"), Variant(qint32(5)));
    rs->setValue(QStringLiteral("source"), Variant(QStringLiteral("lower")));
    rs->setValue(QStringLiteral("dAtE"), Variant::date(100.0));
    // The value set is readable from the pending addition before Update writes it.
    EXPECT_EQ(rs->getValue(QStringLiteral("Source")).toString(), QStringLiteral("lower"));
    rs->Update();
    rs->MoveFirst();
    EXPECT_EQ(rs->getValue(QStringLiteral("errno")).toLong(), 5);
    EXPECT_EQ(rs->getValue(QStringLiteral("ErrNo")).toLong(), 5);
    EXPECT_EQ(rs->getValue(QStringLiteral("SOURCE")).toString(), QStringLiteral("lower"));
    // toDate gives the date as the same double it was set with, 100.0.
    EXPECT_EQ(rs->getValue(QStringLiteral("Date")).toDate(), 100.0);
    // Lookup ignores case but not the rest of the name: "Sources" is not "Source".
    EXPECT_EQ(errorOf([&] { rs->getValue(QStringLiteral("Sources")); }), dberr::ItemNotFound);
}

// Seek with each comparison: "=", ">=" and ">" find the first qualifying record in index order,
// "<" and "<=" the last; on a descending field later in the index means a smaller value, and a
// partial key compares the leading fields only.
TEST_F(DatabaseTest, SeekFindsTheFirstOrLastRecordThatComparesAsAsked)
{
    auto db = Database::Create(path(), {});
    auto td = db->CreateTableDef(QStringLiteral("Stock"));
    td->AppendField(td->CreateField(QStringLiteral("Shelf"), dbLong));
    td->AppendField(td->CreateField(QStringLiteral("Slot"), dbLong));
    td->AppendField(td->CreateField(QStringLiteral("Name"), dbText, 20));
    // Shelf ascends and Slot descends within it, so Seek has to respect a different direction for
    // each key field.
    auto bySlot = td->CreateIndex(QStringLiteral("ShelfSlot"));
    bySlot->AppendField(bySlot->CreateField(QStringLiteral("Shelf")));
    auto slot = bySlot->CreateField(QStringLiteral("Slot"));
    slot->setAttributes(dbDescending);
    bySlot->AppendField(slot);
    td->AppendIndex(bySlot);
    db->AppendTableDef(td);
    // The six records go in out of order, so the order a cursor walks comes only from the index.
    auto rs = db->OpenRecordset(QStringLiteral("Stock"));
    // In index order: 1/9 1/5 1/2 3/7 3/4 5/1.
    for (const auto &[shelf, place, name] :
         {std::tuple{3, 4, "c4"}, std::tuple{1, 5, "a5"}, std::tuple{5, 1, "e1"}, std::tuple{1, 9, "a9"},
          std::tuple{3, 7, "c7"}, std::tuple{1, 2, "a2"}}) {
        rs->AddNew();
        rs->setValue(QStringLiteral("Shelf"), Variant(qint32(shelf)));
        rs->setValue(QStringLiteral("Slot"), Variant(qint32(place)));
        rs->setValue(QStringLiteral("Name"), Variant(QString::fromLatin1(name)));
        rs->Update();
    }
    // The index is chosen after filling, so Seek cannot depend on the order of insertion.
    rs->setIndex(QStringLiteral("ShelfSlot"));

    // For example, ">" 1/5: shelf 1 runs 9, 5, 2, and with Slot descending "after 5" means a
    // smaller slot, so the first found is a2, and MoveNext then reaches c7. "<" 1/5 gives the last
    // one before it, a9.
    const struct
    {
        const char *comparison;
        std::vector<qint32> keys;
        const char *found; // nullptr: no match
        const char *next;  // the record MoveNext reaches from it; nullptr: the end
    } cases[] = {
        {"=", {3}, "c7", "c4"},       {"=", {3, 4}, "c4", "e1"},     {"=", {2}, nullptr, nullptr},
        {">=", {3}, "c7", "c4"},      {">=", {2}, "c7", "c4"},       {">", {3}, "e1", nullptr},
        {">", {5}, nullptr, nullptr}, {"<", {3}, "a2", "c7"},        {"<=", {3}, "c4", "e1"},
        {"<", {1}, nullptr, nullptr}, {"<=", {0}, nullptr, nullptr}, {">", {1, 5}, "a2", "c7"},
        {">=", {1, 6}, "a5", "a2"},   {"<", {1, 5}, "a9", "a5"},     {"<=", {1, 6}, "a9", "a5"},
        {"<", {3, 7}, "a2", "c7"},    {">", {3, 4}, "e1", nullptr},  {">=", {1, 10}, "a9", "a5"},
    };
    // Each case's keys become Variants, and the trace label reads like "> 1/5" so a failure names
    // its case.
    for (const auto &c : cases) {
        QStringList keyText;
        std::vector<Variant> keys;
        for (qint32 k : c.keys) {
            keys.push_back(Variant(k));
            keyText << QString::number(k);
        }
        SCOPED_TRACE(std::string(c.comparison) + " " + keyText.join(u'/').toStdString());
        // One key means a partial key: for "=" 3 only Shelf is compared, and the first shelf-3
        // record in index order is c7.
        rs->Seek(QString::fromLatin1(c.comparison), keys);
        // NoMatch must agree exactly with whether a record is expected; on no match the case ends
        // there.
        ASSERT_EQ(rs->NoMatch(), c.found == nullptr);
        if (!c.found) continue;
        EXPECT_EQ(rs->getValue(QStringLiteral("Name")).toString(), QString::fromLatin1(c.found));
        rs->MoveNext();
        if (c.next)
            EXPECT_EQ(rs->getValue(QStringLiteral("Name")).toString(), QString::fromLatin1(c.next));
        else
            EXPECT_TRUE(rs->isEOF());
    }
    // The comparison text must be exactly one of the five: "<>", "==", an empty text and one with
    // a leading space are all refused.
    for (const char *wrong : {"<>", "==", "", " ="})
        EXPECT_EQ(errorOf([&] { rs->Seek(QString::fromLatin1(wrong), Variant(qint32(1))); }),
                  dberr::InvalidOperation)
            << wrong;
}

// Each refused change names its cause with the engine's number and leaves the file as it was.
TEST_F(DatabaseTest, RefusedChangesSayWhyAndLoseNothing)
{
    auto db = makeLog();
    auto rs = db->OpenRecordset(QStringLiteral("Main"));
    // The record every case must leave untouched, checked at the end by seeking its date 500.
    addEntry(*rs, 1, QStringLiteral("kept"), 500.0);
    const struct
    {
        const char *what;
        qint32 number;
        std::function<void()> change;
    } cases[] = {
        {"text longer than its field", dberr::FieldTooSmall,
         [&] {
             rs->AddNew();
             // 256 characters in a field of 255: the refusal comes from setValue itself, since
             // this case never calls Update.
             rs->setValue(QStringLiteral("Source"), Variant(QString(256, u'x')));
         }},
        {"duplicate in a unique index", dberr::Duplicate,
         [&] { addEntry(*rs, 2, QStringLiteral("twin"), 500.0); }},
        {"Null in the primary key", dberr::NullInIndex,
         [&] {
             rs->AddNew();
             // An addition with nothing set leaves Date Null, which the primary key does not take.
             rs->Update();
         }},
        {"setting the auto-number", dberr::FieldNotUpdatable,
         [&] {
             rs->AddNew();
             // The auto-number can only be filled by the engine.
             rs->setValue(QStringLiteral("RecNo"), Variant(qint32(5)));
         }},
        {"a missing field", dberr::ItemNotFound, [&] { rs->getValue(QStringLiteral("Nope")); }},
        {"a missing table", dberr::NoSuchTable, [&] { db->OpenRecordset(QStringLiteral("Nope")); }},
        {"a value of the wrong kind", err::TypeMismatch,
         [&] {
             rs->AddNew();
             // A text that is no number cannot go into a long field.
             rs->setValue(QStringLiteral("ErrNo"), Variant(QStringLiteral("ten")));
         }},
        {"a number too big for the field", err::Overflow,
         [&] {
             rs->AddNew();
             // 1e12 is far beyond what the 32-bit ErrNo can hold, so this raises Overflow rather
             // than a type mismatch.
             rs->setValue(QStringLiteral("ErrNo"), Variant(1e12));
         }},
        {"Update without AddNew", dberr::UpdateWithoutEdit, [&] { rs->Update(); }},
        {"a second table of that name", dberr::AlreadyExists,
         [&] {
             // "MAIN" clashes with "Main", since table names ignore case.
             auto td = db->CreateTableDef(QStringLiteral("MAIN"));
             td->AppendField(td->CreateField(QStringLiteral("x"), dbLong));
             db->AppendTableDef(td);
         }},
        {"a table without fields", dberr::NoFieldDefined,
         [&] { db->AppendTableDef(db->CreateTableDef(QStringLiteral("Empty"))); }},
        {"a field type the engine lacks", dberr::InvalidFieldType,
         [&] {
             auto td = db->TableDefNamed(QStringLiteral("Main"));
             // Type number 11 is one the engine does not support for a field.
             td->AppendField(td->CreateField(QStringLiteral("Blob"), 11));
         }},
        {"a field defined twice", dberr::FieldDefinedTwice,
         [&] {
             auto td = db->TableDefNamed(QStringLiteral("Main"));
             // "errno" is ErrNo again in another case.
             td->AppendField(td->CreateField(QStringLiteral("errno"), dbLong));
         }},
        {"a name with a bracket", dberr::InvalidName,
         [&] {
             auto td = db->TableDefNamed(QStringLiteral("Main"));
             td->AppendField(td->CreateField(QStringLiteral("a]b"), dbLong));
         }},
        {"a name of the file's own tables", dberr::InvalidName,
         [&] {
             // The engine keeps its own tables under names of this kind, so a user table cannot
             // take one.
             auto td = db->CreateTableDef(QStringLiteral("vexl_fields"));
             td->AppendField(td->CreateField(QStringLiteral("x"), dbLong));
             db->AppendTableDef(td);
         }},
        {"an index name taken", dberr::IndexExists,
         [&] {
             auto td = db->TableDefNamed(QStringLiteral("Main"));
             // "primarykey" is the existing PrimaryKey in another case.
             auto i = td->CreateIndex(QStringLiteral("primarykey"));
             i->AppendField(i->CreateField(QStringLiteral("ErrNo")));
             td->AppendIndex(i);
         }},
        {"a unique index over duplicates", dberr::Duplicate,
         [&] {
             // This addition succeeds and stays in the file: a second ErrNo 1, so a unique index
             // on ErrNo has duplicates to refuse.
             addEntry(*rs, 1, QStringLiteral("same number"), 600.0);
             auto td = db->TableDefNamed(QStringLiteral("Main"));
             auto i = td->CreateIndex(QStringLiteral("ByNumber"));
             i->setUnique(true);
             i->AppendField(i->CreateField(QStringLiteral("ErrNo")));
             td->AppendIndex(i);
         }},
        {"a relation without a unique key", dberr::NoUniqueIndex,
         [&] {
             // ErrNo has no unique index, so it cannot be the parent side of a relation, even to
             // its own table.
             auto rel =
                 db->CreateRelation(QStringLiteral("R"), QStringLiteral("Main"), QStringLiteral("Main"), 0);
             auto f = rel->CreateField(QStringLiteral("ErrNo"));
             f->setForeignName(QStringLiteral("ErrNo"));
             rel->AppendField(f);
             db->AppendRelation(rel);
         }},
        {"a description given twice", dberr::NameExists,
         [&] {
             // The second Description is refused, and the first, "Error Number", is still there at
             // the end.
             db->TableDefNamed(QStringLiteral("Main"))
                 ->FieldNamed(QStringLiteral("ErrNo"))
                 ->AppendProperty(std::make_shared<Property>(QStringLiteral("Description"), dbText,
                                                             Variant(QStringLiteral("again"))));
         }},
    };
    // Each case must give its own number and a non-empty description.
    for (const auto &c : cases) {
        Error e(0, {}, {});
        EXPECT_EQ(errorOf(c.change, &e), c.number) << c.what << ": " << qPrintable(e.description());
        EXPECT_FALSE(e.description().isEmpty()) << c.what;
        // The pending addition some cases leave is dropped. Cases that start none still reach this
        // call, so it must be accepted with nothing pending.
        rs->CancelUpdate();
    }
    // After all the refusals the table still has 4 fields and 1 index, and the file still has 1
    // table.
    auto td = db->TableDefNamed(QStringLiteral("Main"));
    EXPECT_EQ(td->Fields().size(), 4);
    EXPECT_EQ(td->Indexes().size(), 1);
    EXPECT_EQ(
        td->FieldNamed(QStringLiteral("ErrNo"))->propertyValue(QStringLiteral("Description")).toString(),
        QStringLiteral("Error Number"));
    EXPECT_EQ(db->TableDefs().size(), 1);
    rs->setIndex(QStringLiteral("PrimaryKey"));
    // The record added before the refusals is still there by its date.
    rs->Seek(QStringLiteral("="), Variant::date(500.0));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->getValue(QStringLiteral("Source")).toString(), QStringLiteral("kept"));
}

TEST_F(DatabaseTest, FilesThatAreNoDatabaseAreRefusedAndLeftAlone)
{
    const QByteArray text = "just some text, not a database\n";
    {
        QFile f(path(QStringLiteral("notes.mdb")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A file that is no SQLite database gives CannotOpen, a missing file FileNotFound, and a
    // folder CannotOpen.
    EXPECT_EQ(errorOf([&] { Database::Open(path(QStringLiteral("notes.mdb"))); }), dberr::CannotOpen);
    EXPECT_EQ(errorOf([&] { Database::Open(path(QStringLiteral("missing.mdb"))); }), dberr::FileNotFound);
    EXPECT_EQ(errorOf([&] { Database::Open(m_dir.path()); }), dberr::CannotOpen);
    // Create never overwrites an existing file, even one that is no database.
    EXPECT_EQ(errorOf([&] { Database::Create(path(QStringLiteral("notes.mdb")), {}); }),
              dberr::DatabaseExists);
    QFile f(path(QStringLiteral("notes.mdb")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Neither Open nor Create altered the text file.
    EXPECT_EQ(f.readAll(), text);
}

TEST_F(DatabaseTest, HostileNamesStayNames)
{
    auto db = Database::Create(path(), {});
    // The name holds a quote, parentheses, semicolons and a comment marker; it must be stored as a
    // name and never run as statements.
    const QString name = QStringLiteral("x\" (a); DROP TABLE \"Keep\"; --'");
    auto keep = db->CreateTableDef(QStringLiteral("Keep"));
    keep->AppendField(keep->CreateField(QStringLiteral("v"), dbLong));
    db->AppendTableDef(keep);
    auto td = db->CreateTableDef(name);
    td->AppendField(td->CreateField(name, dbText, 10));
    db->AppendTableDef(td);
    auto rs = db->OpenRecordset(name);
    rs->AddNew();
    rs->setValue(name, Variant(QStringLiteral("'); --")));
    rs->Update();
    rs->MoveFirst();
    EXPECT_EQ(rs->getValue(name).toString(), QStringLiteral("'); --"));
    QStringList tables;
    for (const auto &t : db->TableDefs())
        tables << t->Name();
    // "Keep" is still there, and the listing follows the order of creation.
    EXPECT_EQ(tables, QStringList({QStringLiteral("Keep"), name}));
}

// Names that look like placeholders, quotes or statement ends name exactly the table, field and
// index they were given for, through every statement the engine makes: the table's creation, a
// column added later, a record added, edited, sought and deleted. All of them share one file, so a
// statement that lands on another table is seen too.
TEST_F(DatabaseTest, EveryHostileNameRoundTripsAsTableFieldAndIndexName)
{
    // The %1 to %99 names and the others look like text-formatting markers, quotes, SQL parameters
    // and statement ends, plus non-ASCII text.
    QStringList names;
    for (int n = 1; n <= 99; ++n)
        names << u'%' + QString::number(n);
    names << QStringLiteral("t%3") << QStringLiteral("x%2") << QStringLiteral("a%1b") << QStringLiteral("%L1")
          << QStringLiteral("%L2x") << QStringLiteral("%%1") << QStringLiteral("%0") << QStringLiteral("%")
          << QStringLiteral("'") << QStringLiteral("\"") << QStringLiteral("\"\"") << QStringLiteral("a\"b'c")
          << QStringLiteral("(x)") << QStringLiteral(";--") << QStringLiteral("x; DROP TABLE \"%1\"; --")
          << QStringLiteral("?1") << QStringLiteral("$x") << QStringLiteral("caf\u00e9 \U0001F600");
    auto db = Database::Create(path(), {});
    // One transaction for all: the file is synced once, not at every change.
    db->BeginTrans();
    // k numbers the tables 1, 2, 3 and so on, so each table's Num shows which table the statements
    // landed on.
    qint32 k = 0;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        ++k;
        auto td = db->CreateTableDef(name);
        auto id = td->CreateField(QStringLiteral("Id"), dbLong);
        id->setAttributes(dbAutoIncrField);
        td->AppendField(id);
        // The text field and the unique index take the hostile name too, so all three kinds of
        // name go through the same statements.
        auto text = td->CreateField(name, dbText, 20);
        text->setAllowZeroLength(true);
        td->AppendField(text);
        td->AppendField(td->CreateField(QStringLiteral("Num"), dbLong));
        auto index = td->CreateIndex(name);
        index->setUnique(true);
        index->AppendField(index->CreateField(name));
        td->AppendIndex(index);
        db->AppendTableDef(td);
        // A column added to the table in the file.
        td->AppendField(td->CreateField(name + u'+', dbText, 5));

        auto rs = db->OpenRecordset(name);
        rs->AddNew();
        // Cut to 20 characters because that is the field's size.
        rs->setValue(name, Variant(name.left(20)));
        rs->setValue(QStringLiteral("Num"), Variant(k));
        rs->Update();
        rs->MoveFirst();
        rs->Edit();
        rs->setValue(QStringLiteral("Num"), Variant(k + 1000));
        // "%1%2" as a value checks that field values go through unchanged, not just names.
        rs->setValue(name + u'+', Variant(QStringLiteral("%1%2")));
        rs->Update();
        rs->setIndex(name);
        // Seeking on the index with the hostile name finds the row by the hostile field.
        rs->Seek(QStringLiteral("="), Variant(name.left(20)));
        ASSERT_FALSE(rs->NoMatch());
        EXPECT_EQ(rs->getValue(name).toString(), name.left(20));
        EXPECT_EQ(rs->getValue(QStringLiteral("Num")).toLong(), k + 1000);
        EXPECT_EQ(rs->getValue(name + u'+').toString(), QStringLiteral("%1%2"));
        // A second row is added and then deleted, so each table ends with one record, Id 1.
        rs->AddNew();
        rs->setValue(name, Variant(QStringLiteral("second")));
        rs->Update();
        rs->Seek(QStringLiteral("="), Variant(QStringLiteral("second")));
        ASSERT_FALSE(rs->NoMatch());
        rs->Delete();

        const auto read = db->TableDefNamed(name);
        EXPECT_EQ(read->Name(), name);
        QStringList fields;
        for (const auto &f : read->Fields())
            fields << f->Name();
        EXPECT_EQ(fields, QStringList({QStringLiteral("Id"), name, QStringLiteral("Num"), name + u'+'}));
        ASSERT_EQ(read->Indexes().size(), 1);
        EXPECT_EQ(read->Indexes()[0]->Name(), name);
        EXPECT_EQ(read->FieldNamed(name + u'+')->Size(), 5);
    }
    // Committing once covers every table made in the loop.
    db->CommitTrans();
    // Each table holds its own one record and nothing else, as SQLite itself reads the file.
    db->Close();
    Raw raw(path());
    // Quotes a name the SQLite way: wrapped in double quotes, with inner double quotes doubled.
    const auto quoted = [](QString name) { return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"'; };
    QStringList stored;
    for (const QString &name : names) {
        const QByteArray sql =
            "SELECT Id, Num, " + quoted(name + u'+').toUtf8() + " FROM " + quoted(name).toUtf8();
        stored << raw.rows(sql.constData());
    }
    QStringList expected;
    for (qsizetype i = 0; i < names.size(); ++i)
        expected << QStringLiteral("1|%1|%2").arg(QString::number(i + 1001), QStringLiteral("%1%2"));
    EXPECT_EQ(stored, expected);
    // No extra tables: apart from the engine's and SQLite's own, there is exactly one per name.
    EXPECT_EQ(raw.rows("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'vexl%' "
                       "AND name NOT LIKE 'sqlite%'"),
              QString::number(names.size()));
}

// What cannot be a name in the engine is refused as such, rather than stored as another name: a
// control character (NUL among them), the engine's reserved characters, and a lone surrogate,
// which is no text and would come back as a replacement character.
TEST_F(DatabaseTest, NamesThatCannotBeNamesAreRefused)
{
    auto db = Database::Create(path(), {});
    const QString refused[] = {
        QString(QChar(0)),
        QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
        QStringLiteral("tab\there"),
        QStringLiteral("[x]"),
        QStringLiteral("a.b"),
        QString(QChar(0xD800)),
        QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b"),
        QStringLiteral("end") + QChar(0xD83D),
    };
    for (const QString &name : refused) {
        // The trace shows the name in hex, since NUL and lone surrogates would not print.
        SCOPED_TRACE(name.toUtf8().toHex().toStdString());
        auto td = db->CreateTableDef(name);
        // The bad name is refused as a field name when it is appended.
        EXPECT_EQ(errorOf([&] { td->AppendField(td->CreateField(name, dbLong)); }), dberr::InvalidName);
        // A valid field is added so that appending the table fails only on the table's own name.
        td->AppendField(td->CreateField(QStringLiteral("v"), dbLong));
        EXPECT_EQ(errorOf([&] { db->AppendTableDef(td); }), dberr::InvalidName);
        auto ok = db->CreateTableDef(QStringLiteral("ok"));
        // An index on a table never appended: the bad name is both the index's and its field's,
        // and the refusal comes when the field is appended.
        auto index = ok->CreateIndex(name);
        EXPECT_EQ(errorOf([&] { index->AppendField(index->CreateField(name)); }), dberr::InvalidName);
    }
    // No table was made, not even "ok", which was never appended.
    EXPECT_TRUE(db->TableDefs().isEmpty());
}

TEST_F(DatabaseTest, FieldsAddedToAFilledTableKeepItsRecords)
{
    auto db = Database::Create(path(), {});
    auto td = db->CreateTableDef(QStringLiteral("T"));
    td->AppendField(td->CreateField(QStringLiteral("Name"), dbText, 10));
    auto index = td->CreateIndex(QStringLiteral("ByName"));
    index->setUnique(true);
    index->AppendField(index->CreateField(QStringLiteral("Name")));
    td->AppendIndex(index);
    db->AppendTableDef(td);
    auto rs = db->OpenRecordset(QStringLiteral("T"));
    // The order of insertion is b then a, which the auto-number added later reflects.
    for (const char *n : {"b", "a"}) {
        rs->AddNew();
        rs->setValue(QStringLiteral("Name"), Variant(QString::fromLatin1(n)));
        rs->Update();
    }
    // The cursor is closed before the table is changed.
    rs->Close();
    // A plain column is added in place; an auto-number makes the table anew.
    td->AppendField(td->CreateField(QStringLiteral("Note"), dbMemo));
    auto id = td->CreateField(QStringLiteral("Id"), dbLong);
    id->setAttributes(dbAutoIncrField);
    // Adding the auto-number rebuilds the table; existing rows get numbers in their stored order.
    td->AppendField(id);
    // Making a field required is refused once it is appended to the table.
    EXPECT_EQ(errorOf([&] { td->FieldNamed(QStringLiteral("Note"))->setRequired(true); }),
              dberr::InvalidOperation);

    auto read = db->TableDefNamed(QStringLiteral("T"));
    ASSERT_EQ(read->Fields().size(), 3);
    // The auto-number is the third field, after Name and Note.
    EXPECT_EQ(read->Fields()[2]->Attributes(), dbAutoIncrField);
    EXPECT_TRUE(read->IndexNamed(QStringLiteral("ByName"))->Unique());
    rs = db->OpenRecordset(QStringLiteral("T"));
    rs->setIndex(QStringLiteral("ByName"));
    QStringList rows;
    for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext())
        rows << rs->getValue(QStringLiteral("Name")).toString() + u'=' +
                    rs->getValue(QStringLiteral("Id")).toString();
    // In ByName order "a" comes first, but it was stored second, so it got Id 2 and "b" got Id 1.
    EXPECT_EQ(rows.join(u' '), QStringLiteral("a=2 b=1"));
    // The unique index survived the rebuild.
    rs->AddNew();
    rs->setValue(QStringLiteral("Name"), Variant(QStringLiteral("a")));
    // A second "a" is refused, so the unique index was carried into the rebuilt table.
    EXPECT_EQ(errorOf([&] { rs->Update(); }), dberr::Duplicate);
}

TEST_F(DatabaseTest, RolledBackWorkAndClosedFilesLeaveNothingBehind)
{
    auto db = makeLog();
    auto rs = db->OpenRecordset(QStringLiteral("Main"));
    db->BeginTrans();
    addEntry(*rs, 1, QStringLiteral("gone"), 1.0);
    // The rolled-back entry is gone, so the cursor finds no current record.
    db->Rollback();
    EXPECT_EQ(errorOf([&] { rs->MoveFirst(); }), dberr::NoCurrentRecord);
    // With no open transaction, CommitTrans is an error.
    EXPECT_EQ(errorOf([&] { db->CommitTrans(); }), dberr::NoTransaction);
    db->BeginTrans();
    addEntry(*rs, 2, QStringLiteral("kept"), 2.0);
    db->CommitTrans();
    db->Close();
    // After the database is closed, its cursors refuse to move.
    EXPECT_EQ(errorOf([&] { rs->MoveFirst(); }), dberr::ObjectClosed);
    // Only the committed entry reached the file.
    EXPECT_EQ(Raw(path()).rows("SELECT ErrNo, Source FROM Main"), QStringLiteral("2|kept"));
}

TEST_F(DatabaseTest, AKilledWriterLeavesAnIntactFileWithEveryCommittedRecord)
{
    // The log file is made and closed before forking, so the child opens it on its own.
    makeLog()->Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The writer commits 50 records, then dies in the middle of a large transaction.
        try {
            auto db = Database::Open(path());
            auto rs = db->OpenRecordset(QStringLiteral("Main"));
            for (int i = 0; i < 50; ++i)
                addEntry(*rs, i, QStringLiteral("committed"), i);
            db->BeginTrans();
            // 4950 more additions, each with a 200-character source, stay uncommitted inside one
            // transaction.
            for (int i = 50; i < 5000; ++i)
                addEntry(*rs, i, QString(200, u'u'), i);
        } catch (...) {
            // Any error makes the child leave with code 2, which the parent's check on SIGKILL
            // then reports. _exit skips the cleanup the copied test state would run.
            _exit(2);
        }
        // SIGKILL leaves no chance to roll back or close, and the child's copy of the fixture
        // never removes the shared temporary folder.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must have died by SIGKILL, not ended some other way.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    auto db = Database::Open(path());
    auto rs = db->OpenRecordset(QStringLiteral("Main"));
    qint32 count = 0;
    for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
        EXPECT_EQ(rs->getValue(QStringLiteral("Source")).toString(), QStringLiteral("committed"));
        ++count;
    }
    // Exactly the 50 committed entries are there, none of the unfinished transaction.
    EXPECT_EQ(count, 50);
    db->Close();
    // SQLite's own check finds the file intact after the kill.
    EXPECT_EQ(Raw(path()).rows("PRAGMA integrity_check"), QStringLiteral("ok"));
}

// A file made elsewhere (no engine metadata): the cursor gives each column the type the table
// definition infers from its declaration, so a date column reads as a date through both.
TEST_F(DatabaseTest, ACursorOnAFileMadeElsewhereReadsTheTypesTheDefinitionInfers)
{
    {
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path()).constData(), &raw,
                                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        // The table is made with SQLite alone, so the file has none of the engine's metadata; the
        // types must come from the declarations.
        ASSERT_EQ(
            sqlite3_exec(raw,
                         "CREATE TABLE Notes (Day DATE, Done BOOLEAN, Count INTEGER, Title VARCHAR(20));"
                         "INSERT INTO Notes VALUES (45000.5, -1, 3, 'first');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(raw);
    }
    auto db = Database::Open(path());
    const auto td = db->TableDefNamed(QStringLiteral("Notes"));
    auto rs = db->OpenRecordset(QStringLiteral("Notes"));
    rs->MoveFirst();
    const struct
    {
        const char *name;
        qint32 type;
        // The Variant type the cursor gives for each column, next to the field type the definition
        // reports.
        VarType read;
    } columns[] = {{"Day", dbDate, VarType::Date},
                   {"Done", dbBoolean, VarType::Boolean},
                   {"Count", dbLong, VarType::Long},
                   {"Title", dbText, VarType::String}};
    ASSERT_EQ(td->Fields().size(), qsizetype(std::size(columns)));
    for (size_t i = 0; i < std::size(columns); ++i) {
        SCOPED_TRACE(columns[i].name);
        EXPECT_EQ(td->Fields()[qsizetype(i)]->Type(), columns[i].type);
        EXPECT_EQ(rs->getValue(QString::fromLatin1(columns[i].name)).type(), columns[i].read);
    }
    // The date column keeps its stored number as a date.
    EXPECT_EQ(rs->getValue(QStringLiteral("Day")).toDouble(), 45000.5);
    // The file sets no rule against empty texts, and the definition says what the cursor does.
    EXPECT_TRUE(td->FieldNamed(QStringLiteral("Title"))->AllowZeroLength());
    rs->Edit();
    rs->setValue(QStringLiteral("Title"), Variant(QString()));
    // An empty text is stored, and it reads back empty, not Null.
    rs->Update();
    EXPECT_EQ(rs->getValue(QStringLiteral("Title")).toString(), QString());
    EXPECT_FALSE(rs->getValue(QStringLiteral("Title")).isNull());
}

} // namespace
