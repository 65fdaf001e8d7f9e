// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error log against the plainest way to keep the same records: WriteLog to a text log against
// appending the entry's three lines with QFile (each entry handed to the system by a flush, as
// WriteLog does), and WriteLog to a database log against raw prepared SQLite inserts of the same
// rows into the same table, one transaction each. The logs go to the temporary folder: run with
// TMPDIR=/dev/shm to measure them in memory rather than on the disk.
#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "vexl/cerr.h"
#include "vexl/cvexl.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>

using namespace vexl;

namespace {

constexpr int kEntries = 10000;

struct Fixture
{
    QTemporaryDir dir;

    Fixture()
    {
        auto app = std::make_shared<Application>(
            Application::Identity{QStringLiteral("RAZIVIRI60"), 6, 0, 25, {}, {}});
        CVEXL main;
        main.Init(app);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The three lines WriteLog writes for the entry the benchmarks push.
const QByteArray kEntry = "13 Dec 2026 16:45 - Erl:  0 ; Number:  53 ; Description: \"File not found\"\r\n"
                          "Source: frmMain.Form_Load; Program context: \"reading the settings\"\r\n\r\n";

// Pushes the entry the benchmarks log.
void pushEntry(CErr &err)
{
    ErrorState &s = currentError();
    s.number = 53;
    s.source = QStringLiteral("frmMain.Form_Load");
    err.Push(QStringLiteral("reading the settings"));
}

// WriteLog of one entry over and over, to the log the name's extension chooses.
void writeLog(benchmark::State &state, const QString &name)
{
    const QString file = fixture().dir.filePath(name);
    QFile::remove(file);
    CErr err;
    err.setLogfile(file);
    pushEntry(err);
    for (auto _ : state)
        err.WriteLog();
    err.setLogfile(QString());
}

void appendWithQFile(benchmark::State &state, const QString &name)
{
    QFile file(fixture().dir.filePath(name));
    file.remove();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        state.SkipWithError("cannot open the peer's file");
        return;
    }
    for (auto _ : state) {
        file.write(kEntry);
        file.flush();
    }
}

void BM_WriteLogText_Ours(benchmark::State &state)
{
    writeLog(state, QStringLiteral("ours.txt"));
}

void BM_WriteLogText_Peer(benchmark::State &state)
{
    appendWithQFile(state, QStringLiteral("peer.txt"));
}

void BM_WriteLogDb_Ours(benchmark::State &state)
{
    writeLog(state, QStringLiteral("ours.mdb"));
}

// The same table, made by the log itself and then written with SQLite alone.
void BM_WriteLogDb_Peer(benchmark::State &state)
{
    const QString file = fixture().dir.filePath(QStringLiteral("peer.mdb"));
    QFile::remove(file);
    {
        CErr err;
        err.setLogfile(file);
        err.setLogfile(QString());
    }
    sqlite3 *db = nullptr;
    sqlite3_stmt *insert = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(
            db,
            "INSERT INTO \"Main\" (\"ErrNo\", \"Erl\", \"HelpContext\", \"HelpFile\", \"Source\", "
            "\"ProgramErrContext\", \"LastDllError\", \"Date\") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
            -1, &insert, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot prepare the peer's insert");
        sqlite3_close(db);
        return;
    }
    const QByteArray source = "frmMain.Form_Load", note = "reading the settings";
    double date = QDate(1899, 12, 30).daysTo(QDate(2026, 12, 13)) + 0.7;
    for (auto _ : state) {
        sqlite3_bind_int(insert, 1, 53);
        sqlite3_bind_int(insert, 2, 0);
        sqlite3_bind_int(insert, 3, 0);
        sqlite3_bind_text(insert, 4, "", 0, SQLITE_STATIC);
        sqlite3_bind_text(insert, 5, source.constData(), int(source.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 6, note.constData(), int(note.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 7, 0);
        sqlite3_bind_double(insert, 8, date);
        if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(insert);
        date = std::nextafter(date, std::numeric_limits<double>::infinity());
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

} // namespace

BENCHMARK(BM_WriteLogText_Ours)->Iterations(kEntries);
BENCHMARK(BM_WriteLogText_Peer)->Iterations(kEntries);
BENCHMARK(BM_WriteLogDb_Ours)->Iterations(kEntries);
BENCHMARK(BM_WriteLogDb_Peer)->Iterations(kEntries);

BENCHMARK_MAIN();
