// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shell object against the nearest equivalent run in the same process.
//
// Execute: starting /bin/true by command line and waiting for it, against posix_spawn and waitpid
// of the same program. WaitCpu: the processor time a wait for a child that sleeps 2 s costs the
// waiting process (reported as the time of the run, so the ratio compares processor time; the
// percent of one core is a counter beside it), against a loop that polls the exit code and
// handles pending events with no pause between polls. PathSplit: AddPath, ParsePath and Ext on
// 10,000 paths against QFileInfo and QDir doing the same joins and splits.

#include "vexl/cshell1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

double processorSeconds()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

pid_t spawn(const char *program, std::initializer_list<const char *> args)
{
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const char *a : args)
        argv.push_back(const_cast<char *>(a));
    argv.push_back(nullptr);
    pid_t pid = 0;
    ::posix_spawn(&pid, program, nullptr, nullptr, argv.data(), environ);
    return pid;
}

void BM_Execute_Ours(benchmark::State &state)
{
    vexl::CShell1 shell;
    for (auto _ : state) {
        if (!shell.Execute(vexl::EXECUTE_BY_COMMAND_LINE, QString(), QStringLiteral("/bin/true"), QString(),
                           0))
            state.SkipWithError("could not start /bin/true");
        shell.WaitUntilAppCloses();
    }
}
BENCHMARK(BM_Execute_Ours)->Unit(benchmark::kMicrosecond);

void BM_Execute_Peer(benchmark::State &state)
{
    for (auto _ : state) {
        const pid_t pid = spawn("/bin/true", {});
        int status = 0;
        ::waitpid(pid, &status, 0);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_Execute_Peer)->Unit(benchmark::kMicrosecond);

void BM_WaitCpu_Ours(benchmark::State &state)
{
    vexl::CShell1 shell;
    for (auto _ : state) {
        if (!shell.Execute(vexl::EXECUTE_BY_COMMAND_LINE, QString(), QStringLiteral("/bin/sleep 2"),
                           QString(), 0))
            state.SkipWithError("could not start /bin/sleep");
        const double before = processorSeconds();
        shell.WaitUntilAppCloses();
        const double used = processorSeconds() - before;
        state.SetIterationTime(used);
        state.counters["percent_of_a_core"] = used / 2.0 * 100.0;
    }
}
BENCHMARK(BM_WaitCpu_Ours)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The wait as a loop that reads the exit code and handles pending events on every pass.
void BM_WaitCpu_Peer(benchmark::State &state)
{
    for (auto _ : state) {
        const pid_t pid = spawn("/bin/sleep", {"2"});
        const double before = processorSeconds();
        for (;;) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) != 0) break;
            QCoreApplication::processEvents();
        }
        const double used = processorSeconds() - before;
        state.SetIterationTime(used);
        state.counters["percent_of_a_core"] = used / 2.0 * 100.0;
    }
}
BENCHMARK(BM_WaitCpu_Peer)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

QStringList samplePaths()
{
    QStringList paths;
    for (int i = 0; i < 10000; ++i)
        paths << QStringLiteral("/home/ann/Documents/%1/letter%2.draft.txt").arg(i % 37).arg(i);
    return paths;
}

void BM_PathSplit_Ours(benchmark::State &state)
{
    const QStringList paths = samplePaths();
    vexl::CShell1 shell;
    for (auto _ : state) {
        for (const QString &p : paths) {
            QString folder, name;
            shell.ParsePath(p, folder, name);
            benchmark::DoNotOptimize(shell.AddPath(vexl::Variant(folder), vexl::Variant(name)));
            benchmark::DoNotOptimize(shell.Ext(p));
        }
    }
}
BENCHMARK(BM_PathSplit_Ours)->Unit(benchmark::kMicrosecond);

void BM_PathSplit_Peer(benchmark::State &state)
{
    const QStringList paths = samplePaths();
    for (auto _ : state) {
        for (const QString &p : paths) {
            const QFileInfo info(p);
            const QString folder = info.path();
            const QString name = info.fileName();
            benchmark::DoNotOptimize(QDir(folder).filePath(name));
            benchmark::DoNotOptimize(info.suffix().left(3).toUpper());
        }
    }
}
BENCHMARK(BM_PathSplit_Peer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The wait runs the event loop of the program that waits.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
