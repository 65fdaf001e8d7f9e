// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time and peak memory of the program against a bare Qt Widgets program that shows one
// QMainWindow, and the time from Esc to the end of the process (the session saved) against the
// bare window's close. Each measured run is a fresh process of this same binary (a child mode selected by
// the first argument), so dynamic loading, resources and the settings store all count. The time
// runs from just before the child is spawned until its main window has been shown and the first
// events after it processed; the child reports it, with its peak resident memory, on stdout. The
// program's runs and its peer's are taken in turns.
#include "windows/application.h"
#include "windows/program.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <optional>

namespace {

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Peak resident set of this process in kB (VmHWM).
qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

int report(qint64 spawnedAt)
{
    QCoreApplication::processEvents();
    const qint64 elapsed = monotonicNs() - spawnedAt;
    std::printf("%lld %lld\n", static_cast<long long>(elapsed), static_cast<long long>(peakKb()));
    return 0;
}

// The devotional picture that greets the user is answered as soon as it is up.
void answerPictureAtOnce(QApplication &app)
{
    QTimer::singleShot(0, &app, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
    });
}

// The program's own start-up, as main runs it (the instance lock, the message database, the
// settings, the first windows); the child reports once the main window is up and ends there.
int childRosary(int argc, char **argv, qint64 spawnedAt)
{
    rosary::RosaryApplication app(argc, argv);
    answerPictureAtOnce(app);
    return rosary::runRosary(app, [spawnedAt](QWidget &) {
        report(spawnedAt);
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

int childBare(int argc, char **argv, qint64 spawnedAt)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(538, 346);
    window.show();
    return report(spawnedAt);
}

// The least a program like this one shows: a main window with a menu bar and a line of text, which
// loads the font database as every window that shows text does.
int childMenuLabel(int argc, char **argv, qint64 spawnedAt)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Rosary"));
    window.setCentralWidget(new QLabel(QStringLiteral("You are at the first prayer of the Rosary.")));
    window.resize(538, 346);
    window.show();
    return report(spawnedAt);
}

// Closing: the child prints when it asked its window to close; the parent notes when the process
// has ended.
void printNow()
{
    std::printf("%lld\n", static_cast<long long>(monotonicNs()));
    std::fflush(stdout);
}

// The program as it runs for a user, Esc pressed as soon as its window is up.
int childRosaryClose(int argc, char **argv)
{
    rosary::RosaryApplication app(argc, argv);
    answerPictureAtOnce(app);
    return rosary::runRosary(app, [](QWidget &window) {
        QTimer::singleShot(0, &window, [&window] {
            printNow();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&window, &press);
        });
    });
}

int childBareClose(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(538, 346);
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        printNow();
        window.close();
    });
    return app.exec();
}

struct ChildResult
{
    double seconds = 0;
    double peakMb = 0;
    bool ok = false;
};

// The settings store and the runtime folder (where the program's instance lock is) are the
// benchmark's own, so a rosary the user is running is neither asked to come to the front nor read.
ChildResult runChild(const char *mode, const QString &registry, const QString &runtime)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VEXL_REGISTRY"), registry);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    child.setProcessEnvironment(env);
    const qint64 start = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), QString::number(start)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) return {};
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2) return {};
    return {fields[0].toLongLong() / 1e9, fields[1].toLongLong() / 1024.0, true};
}

// Start-ups of the program and of its peer taken in turns, so whatever drifts on the machine while
// they run (other load, caches, clock speed) weighs on both alike. Each side takes its runs from a
// queue of its own; when one is empty, a new round of pairs fills both.
class TakenInTurns
{
public:
    enum Side { Ours = 0, Peer = 1 };
    TakenInTurns(const char *ours, const char *peer) : m_modes{ours, peer} {}

    std::optional<ChildResult> next(Side side, benchmark::IterationCount pairs)
    {
        if (m_queues[side].empty()) {
            for (benchmark::IterationCount i = 0; i < pairs; ++i) {
                // Who goes first changes from pair to pair as well.
                for (const int s : i % 2 ? std::array{Peer, Ours} : std::array{Ours, Peer}) {
                    const ChildResult r =
                        runChild(m_modes[s], m_dir.filePath(QString::number(s)), m_dir.path());
                    if (!r.ok) return std::nullopt;
                    m_queues[s].push_back(r);
                }
            }
        }
        const ChildResult r = m_queues[side].front();
        m_queues[side].pop_front();
        return r;
    }

private:
    std::array<const char *, 2> m_modes;
    QTemporaryDir m_dir; // a settings store for each side, and the runtime folder
    std::array<std::deque<ChildResult>, 2> m_queues;
};

void runStartup(benchmark::State &state, TakenInTurns &turns, TakenInTurns::Side side)
{
    double peak = 0;
    for (auto _ : state) {
        const std::optional<ChildResult> r = turns.next(side, state.max_iterations);
        if (!r) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(r->seconds);
        peak = std::max(peak, r->peakMb);
    }
    state.counters["peak_MB"] = peak;
}

TakenInTurns &againstBare()
{
    static TakenInTurns turns("--child-rosary", "--child-bare");
    return turns;
}

TakenInTurns &againstMenuLabel()
{
    static TakenInTurns turns("--child-rosary", "--child-menu-label");
    return turns;
}

void BM_Startup_Ours(benchmark::State &state)
{
    runStartup(state, againstBare(), TakenInTurns::Ours);
}
void BM_Startup_Peer(benchmark::State &state)
{
    runStartup(state, againstBare(), TakenInTurns::Peer);
}
// The program again, paired with the window that shows a menu bar and a label.
void BM_StartupMenuLabel_Ours(benchmark::State &state)
{
    runStartup(state, againstMenuLabel(), TakenInTurns::Ours);
}
void BM_StartupMenuLabel_Peer(benchmark::State &state)
{
    runStartup(state, againstMenuLabel(), TakenInTurns::Peer);
}
// From the close request to the end of the process, in seconds; 0 when the child failed.
double runClosingChild(const char *mode, const QString &registry, const QString &runtime)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VEXL_REGISTRY"), registry);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    if (!child.waitForFinished(60000)) return 0;
    const qint64 ended = monotonicNs();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) return 0;
    const qint64 asked = child.readAllStandardOutput().trimmed().toLongLong();
    return asked > 0 ? double(ended - asked) / 1e9 : 0;
}

void runShutdown(benchmark::State &state, const char *mode)
{
    QTemporaryDir dir;
    const QString registry = dir.filePath(QStringLiteral("registry.sqlite3"));
    for (auto _ : state) {
        const double seconds = runClosingChild(mode, registry, dir.path());
        if (seconds <= 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_Shutdown_Ours(benchmark::State &state)
{
    runShutdown(state, "--child-rosary-close");
}
void BM_Shutdown_Peer(benchmark::State &state)
{
    runShutdown(state, "--child-bare-close");
}

BENCHMARK(BM_Startup_Ours)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Startup_Peer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupMenuLabel_Ours)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupMenuLabel_Peer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Shutdown_Ours)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Shutdown_Peer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--child-rosary") == 0)
        return childRosary(argc, argv, QByteArray(argv[2]).toLongLong());
    if (argc == 3 && qstrcmp(argv[1], "--child-menu-label") == 0)
        return childMenuLabel(argc, argv, QByteArray(argv[2]).toLongLong());
    if (argc == 2 && qstrcmp(argv[1], "--child-rosary-close") == 0) return childRosaryClose(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--child-bare-close") == 0) return childBareClose(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--child-bare") == 0)
        return childBare(argc, argv, QByteArray(argv[2]).toLongLong());

    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
