// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The database engine against raw prepared SQLite statements doing the same work on the same
// table in the same run: 10,000 records added in one transaction, 10,000 seeks on a unique index
// and the opening of a cursor; and the message lookup of the main object with its database open.
#include "platform/database/database.h"

#include "platform/store/store.h"
#include "vexl/cvexl.h"
#include "vexl/messages.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vexl;

namespace {

constexpr qint32 kRows = 10000;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A fresh database with table T: Key (Long, unique index "ByKey"), Name (Text 50), Amount (Double).
std::shared_ptr<db::Database> freshDatabase(const QString &name)
{
    const QString path = folder().filePath(name);
    QFile::remove(path);
    auto database = db::Database::Create(path, {});
    auto td = database->CreateTableDef(QStringLiteral("T"));
    td->AppendField(td->CreateField(QStringLiteral("Key"), db::dbLong));
    auto text = td->CreateField(QStringLiteral("Name"), db::dbText, 50);
    text->setAllowZeroLength(true);
    td->AppendField(text);
    td->AppendField(td->CreateField(QStringLiteral("Amount"), db::dbDouble));
    auto index = td->CreateIndex(QStringLiteral("ByKey"));
    index->setUnique(true);
    index->AppendField(index->CreateField(QStringLiteral("Key")));
    td->AppendIndex(index);
    database->AppendTableDef(td);
    return database;
}

QString nameOf(qint32 i)
{
    return QStringLiteral("record %1").arg(i);
}

// The rows through the engine, in one transaction.
void addRows(db::Database &database, db::Recordset &rs)
{
    database.BeginTrans();
    for (qint32 i = 0; i < kRows; ++i) {
        rs.AddNew();
        rs.setValue(QStringLiteral("Key"), Variant(i));
        rs.setValue(QStringLiteral("Name"), Variant(nameOf(i)));
        rs.setValue(QStringLiteral("Amount"), Variant(i * 0.5));
        rs.Update();
    }
    database.CommitTrans();
}

void BM_AddNewUpdate_Ours(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto database = freshDatabase(QStringLiteral("ours.mdb"));
        auto rs = database->OpenRecordset(QStringLiteral("T"));
        state.ResumeTiming();
        addRows(*database, *rs);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_AddNewUpdate_Peer(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto database = freshDatabase(QStringLiteral("peer.mdb"));
        sqlite3 *raw = nullptr;
        sqlite3_open(QFile::encodeName(database->Name()).constData(), &raw);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(raw, "INSERT INTO \"T\" (\"Key\", \"Name\", \"Amount\") VALUES (?1, ?2, ?3)", -1,
                           &insert, nullptr);
        state.ResumeTiming();
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (qint32 i = 0; i < kRows; ++i) {
            const QByteArray name = nameOf(i).toUtf8();
            sqlite3_bind_int64(insert, 1, i);
            sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 3, i * 0.5);
            if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError("insert failed");
            sqlite3_reset(insert);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_finalize(insert);
        sqlite3_close(raw);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// One filled table that both seek benchmarks read.
std::shared_ptr<db::Database> &filled()
{
    static std::shared_ptr<db::Database> database = [] {
        auto d = freshDatabase(QStringLiteral("seek.mdb"));
        addRows(*d, *d->OpenRecordset(QStringLiteral("T")));
        return d;
    }();
    return database;
}

// Keys in a scattered order that visits each once.
qint32 keyAt(qint32 i)
{
    return qint32((qint64(i) * 7919) % kRows);
}

void BM_Seek_Ours(benchmark::State &state)
{
    auto rs = filled()->OpenRecordset(QStringLiteral("T"));
    rs->setIndex(QStringLiteral("ByKey"));
    for (auto _ : state) {
        for (qint32 i = 0; i < kRows; ++i) {
            rs->Seek(QStringLiteral("="), Variant(keyAt(i)));
            if (rs->NoMatch()) state.SkipWithError("key not found");
            benchmark::DoNotOptimize(rs->getValue(QStringLiteral("Name")));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_Seek_Peer(benchmark::State &state)
{
    sqlite3 *raw = nullptr;
    sqlite3_open(QFile::encodeName(filled()->Name()).constData(), &raw);
    sqlite3_stmt *select = nullptr;
    // The whole record, as a seek makes the whole record current.
    sqlite3_prepare_v2(raw, "SELECT rowid, \"Key\", \"Name\", \"Amount\" FROM \"T\" WHERE \"Key\" = ?1", -1,
                       &select, nullptr);
    for (auto _ : state) {
        for (qint32 i = 0; i < kRows; ++i) {
            sqlite3_bind_int64(select, 1, keyAt(i));
            if (sqlite3_step(select) != SQLITE_ROW) state.SkipWithError("key not found");
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(select, 2));
            benchmark::DoNotOptimize(QString::fromUtf8(text, sqlite3_column_bytes(select, 2)));
            sqlite3_reset(select);
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(raw);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Opening a cursor on the filled table: the table's definition read and its statements made,
// against SQLite reading the table's columns and preparing the select of one record.
void BM_OpenRecordset_Ours(benchmark::State &state)
{
    const auto &database = filled();
    for (auto _ : state) {
        auto rs = database->OpenRecordset(QStringLiteral("T"));
        benchmark::DoNotOptimize(rs.get());
        rs->Close();
    }
}

void BM_OpenRecordset_Peer(benchmark::State &state)
{
    sqlite3 *raw = nullptr;
    sqlite3_open(QFile::encodeName(filled()->Name()).constData(), &raw);
    for (auto _ : state) {
        sqlite3_stmt *columns = nullptr;
        sqlite3_prepare_v2(raw, "SELECT name, type FROM pragma_table_info(?1) ORDER BY cid", -1, &columns,
                           nullptr);
        sqlite3_bind_text(columns, 1, "T", -1, SQLITE_STATIC);
        QByteArray list;
        while (sqlite3_step(columns) == SQLITE_ROW) {
            if (!list.isEmpty()) list += ", ";
            list += '"' + QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(columns, 0))) + '"';
        }
        sqlite3_finalize(columns);
        sqlite3_stmt *select = nullptr;
        const QByteArray sql = "SELECT " + list + " FROM \"T\" WHERE rowid = ?1";
        if (sqlite3_prepare_v2(raw, sql.constData(), -1, &select, nullptr) != SQLITE_OK)
            state.SkipWithError("prepare failed");
        benchmark::DoNotOptimize(select);
        sqlite3_finalize(select);
    }
    sqlite3_close(raw);
}

// The lookup alone: the database is open while the main object lives.
void BM_WindowsErrorMessage(benchmark::State &state)
{
    const QString messages = installedMessageDatabase();
    if (messages.isEmpty()) {
        state.SkipWithError("no message database built");
        return;
    }
    qputenv("VEXL_REGISTRY", folder().filePath(QStringLiteral("registry.sqlite3")).toUtf8());
    store::Store::reset();
    registerMessageDatabase(messages);
    CVEXL main;
    for (auto _ : state)
        benchmark::DoNotOptimize(main.WindowsErrorMessage(2));
}

} // namespace

BENCHMARK(BM_AddNewUpdate_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddNewUpdate_Peer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seek_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seek_Peer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenRecordset_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenRecordset_Peer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowsErrorMessage)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
