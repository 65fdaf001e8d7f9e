// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings store against QSettings (INI file) doing the same work in the same run:
// one read, one write, and a save of the program's five session values.
#include "platform/store/store.h"

#include "platform/app/application.h"
#include "vexl/creg.h"
#include "vexl/cvexl.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

using namespace vexl;

namespace {

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<QSettings> ini;

    Fixture()
    {
        qputenv("VEXL_REGISTRY", dir.filePath(QStringLiteral("registry.sqlite3")).toUtf8());
        store::Store::reset();
        auto app = std::make_shared<Application>(
            Application::Identity{QStringLiteral("RAZIVIRI60"), 6, 0, 25, {}, {}});
        CVEXL main;
        main.Init(app);
        ini = std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

const QString kSection = QStringLiteral(".Defaults");
const QString kWindow = QString(50, QChar(u'\x01'));
const QString kState = QString(42, QChar(u'\x02'));
const QString kBead = QString(30, QChar(u'\x03'));

void BM_Read_Ours(benchmark::State &state)
{
    fixture();
    CReg reg;
    reg.WriteReg(kSection, {}, QStringLiteral("Intention"), Variant(QStringLiteral("for peace")), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(reg.ReadReg(kSection, {}, QStringLiteral("Intention"), QStringLiteral("x")));
}

void BM_Read_Peer(benchmark::State &state)
{
    QSettings &s = *fixture().ini;
    s.setValue(QStringLiteral("Defaults/Intention"), QStringLiteral("for peace"));
    s.sync();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.value(QStringLiteral("Defaults/Intention"), QStringLiteral("x")));
}

// Not a pair: the floor under a cached read, which asks the kernel once whether anything at the
// store's path changed. On a virtual machine this one call costs more than QSettings' whole read.
void BM_OneEmptySystemCall(benchmark::State &state)
{
    int fds[2];
    if (pipe2(fds, O_NONBLOCK) != 0) {
        state.SkipWithError("pipe2 failed");
        return;
    }
    char byte;
    for (auto _ : state)
        benchmark::DoNotOptimize(::read(fds[0], &byte, 1));
    ::close(fds[0]);
    ::close(fds[1]);
}

void BM_Write_Ours(benchmark::State &state)
{
    fixture();
    CReg reg;
    qint32 i = 0;
    for (auto _ : state)
        reg.WriteReg(kSection, {}, QStringLiteral("lastcount"), Variant(i++), 4);
}

void BM_Write_Peer(benchmark::State &state)
{
    QSettings &s = *fixture().ini;
    qint32 i = 0;
    for (auto _ : state) {
        s.setValue(QStringLiteral("Defaults/lastcount"), i++);
        s.sync();
    }
}

void BM_SaveFive_Ours(benchmark::State &state)
{
    fixture();
    CReg reg;
    for (auto _ : state) {
        // As the program saves them: one transaction for the five.
        store::Store::Transaction session(store::Store::instance());
        reg.WriteReg(kSection, {}, QStringLiteral("windowstates"), Variant(kWindow), 3);
        reg.WriteReg(kSection, {}, QStringLiteral("rosarystate"), Variant(kState), 3);
        reg.WriteReg(kSection, {}, QStringLiteral("lastbead"), Variant(kBead), 3);
        reg.WriteReg(kSection, {}, QStringLiteral("Intention"), Variant(QStringLiteral("for peace")), 1);
        reg.WriteReg(kSection, {}, QStringLiteral("whichmystery"), Variant(qint32(2)), 4);
        session.commit();
    }
}

void BM_SaveFive_Peer(benchmark::State &state)
{
    QSettings &s = *fixture().ini;
    for (auto _ : state) {
        s.setValue(QStringLiteral("Defaults/windowstates"), kWindow.toLatin1());
        s.setValue(QStringLiteral("Defaults/rosarystate"), kState.toLatin1());
        s.setValue(QStringLiteral("Defaults/lastbead"), kBead.toLatin1());
        s.setValue(QStringLiteral("Defaults/Intention"), QStringLiteral("for peace"));
        s.setValue(QStringLiteral("Defaults/whichmystery"), 2);
        s.sync();
    }
}

} // namespace

BENCHMARK(BM_Read_Ours);
BENCHMARK(BM_Read_Peer);
BENCHMARK(BM_OneEmptySystemCall);
BENCHMARK(BM_Write_Ours);
BENCHMARK(BM_Write_Peer);
BENCHMARK(BM_SaveFive_Ours);
BENCHMARK(BM_SaveFive_Peer);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
