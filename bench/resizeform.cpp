// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Line breaking of the extra-prayer window on the longest prayer text, against a QTextLayout line
// layout of the same text at the same width in the same font.

#include "picture/resizeform.h"

#include "texts/prayertexts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>
#include <benchmark/benchmark.h>

namespace {

// Arial 9-point bold at 96 DPI, as the extra-prayer window prints it.
QFont textFont()
{
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    return font;
}

constexpr double TwipsPerPixel = 15; // 96 DPI

// Text 101, the creed: the longest text the prayer label shows (695 characters).
QString longestPrayer()
{
    return rosary::GetPrayerText(101);
}

void BM_BreakLines_Ours(benchmark::State &state)
{
    const QString text = longestPrayer();
    // The measure the extra-prayer window uses, made afresh each time as the window does.
    const QFont font = textFont();
    const double windowWidth = text.size() / 1000.0 * 2500 + 3600;
    const rosary::LineBreakLimits limits{480, windowWidth - 100, 100};
    qsizetype lines = 0;
    for (auto _ : state) {
        const QStringList broken =
            rosary::breakLines(text, rosary::characterAdvanceMeasure(font, TwipsPerPixel), limits);
        lines = broken.size();
        benchmark::DoNotOptimize(broken);
    }
    state.counters["lines"] = double(lines);
}

void BM_BreakLines_Peer(benchmark::State &state)
{
    // QTextLayout takes its paragraph breaks as line separators.
    QString text = longestPrayer();
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    const double windowWidth = text.size() / 1000.0 * 2500 + 3600;
    const double lineWidth = (windowWidth - 100 - 480) / TwipsPerPixel;
    qsizetype lines = 0;
    for (auto _ : state) {
        QTextLayout layout(text, textFont());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(lineWidth);
        layout.endLayout();
        lines = layout.lineCount();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
}

BENCHMARK(BM_BreakLines_Ours);
BENCHMARK(BM_BreakLines_Peer);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
