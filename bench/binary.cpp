// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CUtil hex conversions against Qt's own hex codec, on the same bytes.
//
// Pairs follow the naming rule bench/compare reads: BM_<name>_Ours and BM_<name>_Peer. Our side
// takes and gives byte strings (QString, one byte per character), so the peer does the same
// round: Latin-1 to QByteArray, Qt's hex codec, and back to a QString. Qt writes small letters
// and no delimiter after the last byte; the work is otherwise the same.

#include "vexl/cutil.h"

#include <QByteArray>
#include <QString>
#include <benchmark/benchmark.h>

namespace {

QString byteString(qsizetype size)
{
    QString s(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        s[i] = QChar(static_cast<char16_t>((i * 131 + 7) & 0xFF));
    return s;
}

void BM_ToHexDelimited_Ours(benchmark::State &state)
{
    const QString bytes = byteString(state.range(0));
    vexl::CUtil util;
    for (auto _ : state)
        benchmark::DoNotOptimize(util.ToHex(bytes, vexl::HEX_FIXED_DELIM));
}
void BM_ToHexDelimited_Peer(benchmark::State &state)
{
    const QString bytes = byteString(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(QString::fromLatin1(bytes.toLatin1().toHex(' ')));
}
BENCHMARK(BM_ToHexDelimited_Ours)->Arg(1000)->Arg(100000);
BENCHMARK(BM_ToHexDelimited_Peer)->Arg(1000)->Arg(100000);

void BM_ToHexPlain_Ours(benchmark::State &state)
{
    const QString bytes = byteString(state.range(0));
    vexl::CUtil util;
    for (auto _ : state)
        benchmark::DoNotOptimize(util.ToHex(bytes, vexl::HEX_FIXED_NO_DELIM));
}
void BM_ToHexPlain_Peer(benchmark::State &state)
{
    const QString bytes = byteString(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(QString::fromLatin1(bytes.toLatin1().toHex()));
}
BENCHMARK(BM_ToHexPlain_Ours)->Arg(1000)->Arg(100000);
BENCHMARK(BM_ToHexPlain_Peer)->Arg(1000)->Arg(100000);

void BM_ToASCIIPlain_Ours(benchmark::State &state)
{
    const QString bytes = byteString(state.range(0));
    vexl::CUtil util;
    const QString hex = util.ToHex(bytes, vexl::HEX_FIXED_NO_DELIM);
    QString check = hex;
    if (util.ToASCII(check, vexl::HEX_FIXED_NO_DELIM) != bytes)
        state.SkipWithError("ToASCII does not read ToHex back");
    for (auto _ : state) {
        QString x = hex;
        benchmark::DoNotOptimize(util.ToASCII(x, vexl::HEX_FIXED_NO_DELIM));
    }
}
void BM_ToASCIIPlain_Peer(benchmark::State &state)
{
    const QString bytes = byteString(state.range(0));
    const QString hex = QString::fromLatin1(bytes.toLatin1().toHex());
    if (QString::fromLatin1(QByteArray::fromHex(hex.toLatin1())) != bytes)
        state.SkipWithError("QByteArray::fromHex does not read toHex back");
    for (auto _ : state)
        benchmark::DoNotOptimize(QString::fromLatin1(QByteArray::fromHex(hex.toLatin1())));
}
BENCHMARK(BM_ToASCIIPlain_Ours)->Arg(1000)->Arg(100000);
BENCHMARK(BM_ToASCIIPlain_Peer)->Arg(1000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
