// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for CUtil's text operations (replacement, tokens, padding).
//
// Input layout: byte 0 picks the operation, byte 1 repeats the main text (1 + b*b copies, so texts
// can pass the 16-bit positions while the input stays small), bytes 2-3 are a signed 16-bit
// number (token number, start position or pad size), the rest holds up to three texts A, B and C
// separated by 0 bytes and read as UTF-8.
//
// Only the errors each operation documents may escape. For small texts, the operation is also
// checked against a plain step-by-step transcription of its rules (rebuilding the text at every
// match, comparing at every position), which the real code must agree with, error and in-out
// arguments included.

#include "platform/errors/errors.h"
#include "vexl/cutil.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

using namespace vexl;

namespace {

constexpr qint32 kLibraryInvalidParameter = -2147221504 + 102;
constexpr qsizetype kReferenceLimit = 3000; // the transcriptions are quadratic
constexpr qint32 kLargestPad = 1 << 20;     // a bigger pad is a memory request, not a finding

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

void check(bool ok, const char *what)
{
    if (!ok) broken(what);
}

// Runs an operation; answers the number of the error it raised (0 for none). Errors other than
// the listed ones, and anything that is not a vexl::Error, are findings.
template <typename F> qint32 guarded(std::initializer_list<qint32> allowed, F &&call)
{
    try {
        call();
        return 0;
    } catch (const Error &e) {
        for (qint32 n : allowed) {
            if (e.number() == n) return n;
        }
        std::fprintf(stderr, "undocumented error %d: %s\n", e.number(), qPrintable(e.description()));
        std::abort();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "foreign exception: %s\n", e.what());
        std::abort();
    }
}

// ---- transcriptions of the rules, 1-based as they are written ----------------------------------

// First occurrence of t in s at or after 1-based start; 0 when absent.
qint64 inStr(qint64 start, const QString &s, const QString &t)
{
    if (start > s.size()) return 0;
    const qsizetype i = s.indexOf(t, start - 1);
    return i < 0 ? 0 : i + 1;
}

QString mid(const QString &s, qint64 start, qint64 length = -1)
{
    return s.mid(start - 1, length);
}

bool fits16(qint64 v)
{
    return v >= -32768 && v <= 32767;
}

qint32 refReplaceString(const QString &search, const QString &replace, QString &text)
{
    if (search.isEmpty()) return kLibraryInvalidParameter;
    if (!fits16(search.size()) || !fits16(replace.size())) return err::Overflow;
    qint64 start = 1;
    for (;;) {
        const qint64 p = inStr(start, text, search);
        if (p == 0) return 0;
        if (!fits16(p)) return err::Overflow;
        text = text.left(p - 1) + replace + mid(text, p + search.size());
        start = p + replace.size();
        if (!fits16(start)) return err::Overflow;
    }
}

QString refToken(const QString &lookin, const QString &delim, qint16 tkNo)
{
    qint64 start = 1;
    qint64 k = 1;
    for (;;) {
        const qint64 p = inStr(start, lookin, delim);
        if (p == 0) return k == tkNo ? mid(lookin, start) : QString();
        if (k == tkNo) return mid(lookin, start, p - start);
        k = k + 1;
        start = p + 1;
    }
}

qint32 refTokenPos(const QString &lookin, const QString &delim, qint16 tkNo, qint32 &result)
{
    if (lookin.isEmpty()) {
        result = 1;
        return 0;
    }
    qint64 i = 1;
    qint64 k = 1;
    while (i <= lookin.size()) {
        if (k == tkNo) break;
        if (mid(lookin, i, delim.size()) == delim) {
            k = k + 1;
            if (!fits16(k)) return err::Overflow;
        }
        i = i + 1;
    }
    result = static_cast<qint32>(i);
    return 0;
}

qint32 refStripToken(qint16 &startp, const QString &x, QString &token)
{
    if (startp > x.size()) {
        token.clear();
        return 0;
    }
    if (startp < 1) return err::InvalidCall;
    qint64 e;
    if (mid(x, startp, 1) == QStringLiteral("\"")) {
        if (!fits16(startp + 1)) return err::Overflow;
        const qint64 q = inStr(startp + 1, x, QStringLiteral("\""));
        if (!fits16(q)) return err::Overflow;
        if (q - startp - 1 < 0) return err::InvalidCall;
        token = mid(x, startp + 1, q - startp - 1);
        if (!fits16(q + 1)) return err::Overflow;
        e = inStr(q + 1, x, QStringLiteral(","));
        if (e == 0) e = x.size() + 1;
        if (!fits16(e)) return err::Overflow;
    } else {
        e = inStr(startp, x, QStringLiteral(","));
        if (e == 0) e = x.size() + 1;
        if (!fits16(e)) return err::Overflow;
        token = mid(x, startp, e - startp);
    }
    if (!fits16(e + 1)) return err::Overflow;
    startp = static_cast<qint16>(e + 1);
    return 0;
}

struct Input
{
    int op = 0;
    int repeat = 1;
    qint16 number = 0;
    QString a, b, c;
};

Input parse(const uint8_t *data, size_t size)
{
    Input in;
    if (size < 4) return in;
    in.op = data[0];
    in.repeat = 1 + data[1] * data[1];
    in.number = static_cast<qint16>(data[2] | data[3] << 8);
    QString *texts[] = {&in.a, &in.b, &in.c};
    size_t begin = 4;
    int which = 0;
    for (size_t i = 4; i <= size && which < 3; ++i) {
        if (i == size || data[i] == 0) {
            *texts[which++] = QString::fromUtf8(reinterpret_cast<const char *>(data + begin),
                                                static_cast<qsizetype>(i - begin));
            begin = i + 1;
        }
    }
    return in;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4) return 0;
    const Input in = parse(data, size);
    CUtil util;
    const QString text = in.c.repeated(in.repeat);
    const bool small = text.size() <= kReferenceLimit;

    switch (in.op % 9) {
    case 0: { // ReplaceString(A, B, C...)
        QString ours = text;
        const qint32 e =
            guarded({kLibraryInvalidParameter, err::Overflow}, [&] { util.ReplaceString(in.a, in.b, ours); });
        if (small) {
            QString ref = text;
            check(refReplaceString(in.a, in.b, ref) == e, "ReplaceString error");
            check(ours == ref, "ReplaceString text");
        }
        break;
    }
    case 1: { // Token(C..., A, n)
        QString ours;
        guarded({}, [&] { ours = util.Token(text, in.a, in.number); });
        if (small) check(ours == refToken(text, in.a, in.number), "Token");
        break;
    }
    case 2: { // TokenPos(C..., A, n)
        qint32 ours = 0;
        const qint32 e = guarded({err::Overflow}, [&] { ours = util.TokenPos(text, in.a, in.number); });
        check(e != 0 || (ours >= 1 && ours <= text.size() + 1), "TokenPos range");
        if (small) {
            qint32 ref = 0;
            check(refTokenPos(text, in.a, in.number, ref) == e, "TokenPos error");
            check(e != 0 || ours == ref, "TokenPos");
        }
        break;
    }
    case 3: { // CountTk(C..., A)
        qint32 ours = 0;
        const qint32 e = guarded({err::InvalidCall}, [&] { ours = util.CountTk(text, in.a); });
        check((e != 0) == in.a.isEmpty(), "CountTk error");
        check(e != 0 || ours >= 1, "CountTk at least one token");
        break;
    }
    case 4: { // StripToken(n, C..., Token): one field, then the whole text from 1
        qint16 startp = in.number;
        QString token = in.b;
        const qint32 e =
            guarded({err::InvalidCall, err::Overflow}, [&] { util.StripToken(startp, text, token); });
        if (small) {
            qint16 refStart = in.number;
            QString refTokenText = in.b;
            check(refStripToken(refStart, text, refTokenText) == e, "StripToken error");
            check(startp == refStart && token == refTokenText, "StripToken in-out");
        }
        startp = 1;
        for (int fields = 0; startp <= text.size(); ++fields) {
            const qint16 before = startp;
            if (guarded({err::InvalidCall, err::Overflow}, [&] { util.StripToken(startp, text, token); }) !=
                0)
                break;
            check(startp > before, "StripToken moves on");
        }
        break;
    }
    case 5: { // ReplaceToken(C..., A, n, B)
        QString ours = text;
        const qint32 e = guarded({err::InvalidCall, err::Overflow},
                                 [&] { util.ReplaceToken(ours, in.a, in.number, in.b); });
        // With a one-character delimiter and a token number from 1 on, the text keeps its closing
        // delimiter. (A longer delimiter is stepped over one character at a time, so the token
        // replaced may take in the tail of the closing delimiter.)
        if (e == 0 && !text.isEmpty() && in.a.size() == 1 && in.number >= 1)
            check(ours.endsWith(in.a), "ReplaceToken ends with the delimiter");
        break;
    }
    case 6:   // Rpad(C, n or A, B)
    case 7: { // Lpad(C, n or A, B)
        const bool right = in.op % 9 == 6;
        // An odd number takes the size from the text A, so texts that are no number, or too big
        // for 32 bits, are tried as well.
        const Variant sizeArg = in.number & 1 ? Variant(in.a) : Variant(in.number);
        qint32 wanted = -1;
        try {
            wanted = sizeArg.toLong();
        } catch (const Error &) {
        }
        if (wanted > kLargestPad) break;
        Variant result;
        const qint32 e = guarded({err::InvalidCall, err::TypeMismatch, err::Overflow}, [&] {
            result =
                right ? util.Rpad(Variant(in.c), sizeArg, in.b) : util.Lpad(Variant(in.c), sizeArg, in.b);
        });
        if (e == 0) {
            const QString padded = result.toString();
            check(padded.size() == wanted, "pad width");
            const qsizetype keep = qMin<qsizetype>(in.c.size(), wanted);
            check(right ? padded.endsWith(in.c.right(keep)) : padded.startsWith(in.c.left(keep)),
                  "pad keeps value");
        }
        break;
    }
    case 8: { // Quote(C)
        QString quoted;
        guarded({}, [&] { quoted = util.Quote(in.c); });
        check(quoted == u'"' + in.c + u'"', "Quote");
        break;
    }
    }
    return 0;
}
