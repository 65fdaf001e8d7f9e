// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CUtil text operations against the nearest Qt equivalent run in the same process.
//
// Pairs follow the naming rule bench/compare reads: BM_<name>_Ours and BM_<name>_Peer, with the
// same arguments, do the same work.
//
// Sizes. ReplaceString keeps match positions and the next search start as 16-bit values, so a
// text whose matches lie beyond position 32,767 fails with overflow 6: the largest text it can
// rewrite is just under 32 K characters. It is measured at 3,000 and 30,000 characters (one
// match every 20 characters) so the two sizes show how the time grows. Token and TokenPos take
// the token number as a 16-bit value, and TokenPos counts in 16 bits, so the farthest token they
// can reach is number 32,767: both walk a line of 32,767 tokens to its last one. CountTk counts
// in 32 bits and walks a line of 100,000 tokens.

#include "vexl/cutil.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// A prayer-like text of `size` characters with the two-character line-break mark every 20.
QString markedText(qsizetype size)
{
    const QString chunk = QStringLiteral("Hail Mary full of\\n");
    QString text = chunk.repeated(size / chunk.size() + 1);
    text.truncate(size);
    return text;
}

// A comma-separated line of `count` numeric tokens of varying length.
QString tokenLine(int count)
{
    QStringList tokens;
    tokens.reserve(count);
    for (int i = 0; i < count; ++i)
        tokens << QString::number((i * 7919) % 100000);
    return tokens.join(u',');
}

const QString kMark = QStringLiteral("\\n");

void replaceOurs(benchmark::State &state, const QString &replacement)
{
    const QString base = markedText(state.range(0));
    vexl::CUtil util;
    {
        QString ours = base;
        util.ReplaceString(kMark, replacement, ours);
        QString peer = base;
        peer.replace(kMark, replacement);
        if (ours != peer) state.SkipWithError("ReplaceString and QString::replace disagree");
    }
    for (auto _ : state) {
        QString text = base;
        util.ReplaceString(kMark, replacement, text);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void replacePeer(benchmark::State &state, const QString &replacement)
{
    const QString base = markedText(state.range(0));
    for (auto _ : state) {
        QString text = base;
        text.replace(kMark, replacement);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The program's own use: the mark becomes CR LF, same length.
void BM_ReplaceString_Ours(benchmark::State &state)
{
    replaceOurs(state, QStringLiteral("\r\n"));
}
void BM_ReplaceString_Peer(benchmark::State &state)
{
    replacePeer(state, QStringLiteral("\r\n"));
}
// A longer replacement, so the text grows while it is rewritten.
void BM_ReplaceStringGrow_Ours(benchmark::State &state)
{
    replaceOurs(state, QStringLiteral("\r\n\n"));
}
void BM_ReplaceStringGrow_Peer(benchmark::State &state)
{
    replacePeer(state, QStringLiteral("\r\n\n"));
}
BENCHMARK(BM_ReplaceString_Ours)->Arg(3000)->Arg(30000);
BENCHMARK(BM_ReplaceString_Peer)->Arg(3000)->Arg(30000);
BENCHMARK(BM_ReplaceStringGrow_Ours)->Arg(3000)->Arg(30000);
BENCHMARK(BM_ReplaceStringGrow_Peer)->Arg(3000)->Arg(30000);

const QString kComma = QStringLiteral(",");

// The last token of the line, reached by number: every delimiter before it is visited.
void BM_TokenLast_Ours(benchmark::State &state)
{
    const auto count = static_cast<qint16>(state.range(0));
    const QString line = tokenLine(count);
    vexl::CUtil util;
    if (util.Token(line, kComma, count) != line.split(u',').last())
        state.SkipWithError("Token and QString::split disagree");
    for (auto _ : state)
        benchmark::DoNotOptimize(util.Token(line, kComma, count));
}
void BM_TokenLast_Peer(benchmark::State &state)
{
    const QString line = tokenLine(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(line.split(u',').last());
}
BENCHMARK(BM_TokenLast_Ours)->Arg(32767);
BENCHMARK(BM_TokenLast_Peer)->Arg(32767);

// Where the last token starts; the peer splits and adds up the token lengths before it.
void BM_TokenPosLast_Ours(benchmark::State &state)
{
    const auto count = static_cast<qint16>(state.range(0));
    const QString line = tokenLine(count);
    vexl::CUtil util;
    if (util.TokenPos(line, kComma, count) != line.size() - line.split(u',').last().size() + 1)
        state.SkipWithError("TokenPos and QString::split disagree");
    for (auto _ : state)
        benchmark::DoNotOptimize(util.TokenPos(line, kComma, count));
}
void BM_TokenPosLast_Peer(benchmark::State &state)
{
    const QString line = tokenLine(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const QStringList parts = line.split(u',');
        qsizetype pos = 1;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            pos += parts[i].size() + 1;
        benchmark::DoNotOptimize(pos);
    }
}
BENCHMARK(BM_TokenPosLast_Ours)->Arg(32767);
BENCHMARK(BM_TokenPosLast_Peer)->Arg(32767);

void BM_CountTk_Ours(benchmark::State &state)
{
    const QString line = tokenLine(static_cast<int>(state.range(0)));
    vexl::CUtil util;
    if (util.CountTk(line, kComma) != line.split(u',').size())
        state.SkipWithError("CountTk and QString::split disagree");
    for (auto _ : state)
        benchmark::DoNotOptimize(util.CountTk(line, kComma));
}
void BM_CountTk_Peer(benchmark::State &state)
{
    const QString line = tokenLine(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(line.split(u',').size());
}
BENCHMARK(BM_CountTk_Ours)->Arg(100000);
BENCHMARK(BM_CountTk_Peer)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
