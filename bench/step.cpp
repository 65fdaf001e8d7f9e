// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One step of the rosary in the real main window (offscreen): NextPrayer with its pointer erased and
// drawn, the prayer and mystery labels set, and what the step changed repainted, against one update
// and repaint of a plain widget of the same size. Each runs 1,000 times, the window's idle work done
// between two runs as while a user prays; the step also reports its median and slowest time.

#include "platform/app/application.h"
#include "platform/ui/uiruntime.h"
#include "session/identity.h"
#include "session/module1.h"
#include "windows/frmmain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

constexpr int kSteps = 1000;

// The window with a Normal rosary under way, as after F2. Its settings live in a temporary store.
class SteppingWindow
{
public:
    SteppingWindow()
    {
        qputenv("VEXL_REGISTRY", m_dir.filePath(QStringLiteral("registry.db")).toLocal8Bit());
        rosary::Module1::StartLibrary(std::make_shared<vexl::Application>(rosary::programIdentity()));
        rosary::Module1::LoadSettings();
        // The devotional picture of the load is closed as soon as it is up.
        QTimer::singleShot(0, &m_window, [] {
            if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
        });
        m_window.show();
        m_window.mnuBegin_Click(0);
        QApplication::processEvents();
    }
    ~SteppingWindow() { rosary::Module1::ReleaseLibraryObjects(); }

    rosary::frmMain &window() { return m_window; }

private:
    QTemporaryDir m_dir;
    rosary::frmMain m_window;
};

double threadCpuMicros()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

double median(std::vector<double> values)
{
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Between two steps the user prays: the window's idle work runs then, outside the measured time.
void idle(benchmark::State &state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// Position 66 brings the closing prayers as modal windows: the walk turns back before it, outside
// the measured time.
void turnBackBeforeTheEnd(benchmark::State &state, rosary::frmMain &window)
{
    if (window.engine().BeadNo() < 65) return;
    state.PauseTiming();
    while (window.engine().BeadNo() > 2)
        window.engine().PreviousPrayer();
    state.ResumeTiming();
}

// The peer: one update and repaint of a plain widget of `size`, painting its background.
void repaintPlain(benchmark::State &state, QSize size)
{
    QWidget plain;
    plain.setAutoFillBackground(true);
    plain.resize(size);
    plain.show();
    QApplication::processEvents();
    for (auto _ : state) {
        plain.update();
        QCoreApplication::sendPostedEvents(&plain, QEvent::UpdateRequest);
        idle(state);
    }
}

void BM_Step_Ours(benchmark::State &state)
{
    SteppingWindow stepping;
    rosary::frmMain &window = stepping.window();
    std::vector<double> micros;
    micros.reserve(kSteps);
    std::vector<double> cpuMicros;
    cpuMicros.reserve(kSteps);
    for (auto _ : state) {
        turnBackBeforeTheEnd(state, window);
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = threadCpuMicros();
        window.mnuPrayer_Click(0);
        // The step marks what it changed; flushing the window's pending update repaints just that.
        QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        cpuMicros.push_back(threadCpuMicros() - startCpu);
        idle(state);
    }
    state.counters["median_us"] = median(micros);
    state.counters["slowest_us"] = *std::max_element(micros.begin(), micros.end());
    // On a busy machine the slowest wall time is mostly time spent waiting for a core; the
    // processor time of the slowest step is the work the step itself did.
    state.counters["slowest_cpu_us"] = *std::max_element(cpuMicros.begin(), cpuMicros.end());
}

void BM_Step_Peer(benchmark::State &state)
{
    SteppingWindow stepping;
    repaintPlain(state, stepping.window().size());
}

// The same step with the window zoomed to state.range(0) percent: the picture and the labels are
// larger, so each step repaints more. Its peer repaints a plain widget of the zoomed window's size.
void BM_ZoomStep_Ours(benchmark::State &state)
{
    SteppingWindow stepping;
    rosary::frmMain &window = stepping.window();
    window.setZoom(static_cast<qint16>(state.range(0)));
    QApplication::processEvents();
    for (auto _ : state) {
        turnBackBeforeTheEnd(state, window);
        window.mnuPrayer_Click(0);
        QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
        idle(state);
    }
}

void BM_ZoomStep_Peer(benchmark::State &state)
{
    SteppingWindow stepping;
    stepping.window().setZoom(static_cast<qint16>(state.range(0)));
    repaintPlain(state, stepping.window().size());
}

BENCHMARK(BM_Step_Ours)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step_Peer)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZoomStep_Ours)->Arg(100)->Arg(300)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZoomStep_Peer)->Arg(100)->Arg(300)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vexl::useQtDialogs();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
