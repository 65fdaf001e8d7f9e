// Start-up time and peak memory of the program against a bare Qt Widgets program that shows one
// QMainWindow. Each measured run is a fresh process of this same binary (a child mode selected by
// the first argument), so dynamic loading, resources and the settings store all count. The time
// runs from just before the child is spawned until its main window has been shown and the first
// events after it processed; the child reports it, with its peak resident memory, on stdout.
#include "platform/app/application.h"
#include "session/identity.h"
#include "session/module1.h"
#include "windows/application.h"
#include "windows/frmmain.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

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

// The program's own start-up path, with the devotional picture answered as soon as it is up.
int childRosary(int argc, char **argv, qint64 spawnedAt)
{
    rosary::RosaryApplication app(argc, argv);
    rosary::Module1::StartLibrary(std::make_shared<vexl::Application>(rosary::programIdentity(), false));
    rosary::Module1::LoadSettings();
    rosary::frmMain window;
    QTimer::singleShot(0, &window, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
    });
    window.show();
    return report(spawnedAt);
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

struct ChildResult
{
    double seconds = 0;
    double peakMb = 0;
    bool ok = false;
};

ChildResult runChild(const char *mode, const QString &registry)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VEXL_REGISTRY"), registry);
    child.setProcessEnvironment(env);
    const qint64 start = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), QString::number(start)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) return {};
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2) return {};
    return {fields[0].toLongLong() / 1e9, fields[1].toLongLong() / 1024.0, true};
}

void runStartup(benchmark::State &state, const char *mode)
{
    QTemporaryDir dir;
    const QString registry = dir.filePath(QStringLiteral("registry.sqlite3"));
    double peak = 0;
    for (auto _ : state) {
        const ChildResult r = runChild(mode, registry);
        if (!r.ok) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peakMb);
    }
    state.counters["peak_MB"] = peak;
}

void BM_Startup_Ours(benchmark::State &state)
{
    runStartup(state, "--child-rosary");
}
void BM_Startup_Peer(benchmark::State &state)
{
    runStartup(state, "--child-bare");
}
// The program again, paired with the window that shows a menu bar and a label.
void BM_StartupMenuLabel_Ours(benchmark::State &state)
{
    runStartup(state, "--child-rosary");
}
void BM_StartupMenuLabel_Peer(benchmark::State &state)
{
    runStartup(state, "--child-menu-label");
}
BENCHMARK(BM_Startup_Ours)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Startup_Peer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupMenuLabel_Ours)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupMenuLabel_Peer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--child-rosary") == 0)
        return childRosary(argc, argv, QByteArray(argv[2]).toLongLong());
    if (argc == 3 && qstrcmp(argv[1], "--child-menu-label") == 0)
        return childMenuLabel(argc, argv, QByteArray(argv[2]).toLongLong());
    if (argc == 3 && qstrcmp(argv[1], "--child-bare") == 0)
        return childBare(argc, argv, QByteArray(argv[2]).toLongLong());

    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
