// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for CUtil's packing and hex operations. The first byte picks the operation,
// the rest is its input. Besides "no crash", each operation checks a property that holds for
// every input, and only the errors its operation documents may escape.

#include "platform/errors/errors.h"
#include "support/roman.h"
#include "support/scripted_dialogs.h"
#include "vexl/cutil.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>

using namespace vexl;
using vexl::testing::parseRoman;

namespace {

// Prints the broken property and aborts the process, so libFuzzer records the current input as a
// crash.
[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// Reaches broken only when ok is false; a true check costs nothing beyond the test.
void check(bool ok, const char *what)
{
    if (!ok) broken(what);
}

// Each input byte becomes one character from 0 to 255, so the result always passes isByteString.
QString latin1(const uint8_t *data, size_t size)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// Two input bytes per character, so texts may hold characters above 255.
QString utf16(const uint8_t *data, size_t size)
{
    QString s;
    // Low byte first, and an odd trailing byte is dropped: bytes 0x41 0x01 give U+0141.
    for (size_t i = 0; i + 1 < size; i += 2)
        s += QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    return s;
}

// An empty text counts as a byte string, since no character exceeds 255.
bool isByteString(const QString &s)
{
    for (QChar c : s) {
        if (c.unicode() > 255) return false;
    }
    return true;
}

// Runs fn; an Error must carry one of the allowed numbers.
template <typename Fn> bool runAllowing(std::initializer_list<qint32> allowed, Fn fn)
{
    // Answers true when fn returned, false when it threw an allowed Error. A disallowed number
    // aborts. Exceptions of other types are not caught here and reach libFuzzer.
    try {
        fn();
        return true;
    } catch (const Error &e) {
        for (qint32 n : allowed) {
            if (e.number() == n) return false;
        }
        std::fprintf(stderr, "undocumented error %d: %s\n", e.number(), e.what());
        std::abort();
    }
}

// The mode is taken modulo 3, so only modes 0 to 2 are round-tripped. Mode 3 is checked
// separately: ToHex must give an empty text for it.
void hexRoundTrip(CUtil &util, const uint8_t *data, size_t size)
{
    if (size < 1) return;
    const qint32 mode = data[0] % 3;
    const QString bytes = latin1(data + 1, size - 1);
    QString hex = util.ToHex(bytes, mode);
    const QString before = hex;
    check(util.ToASCII(hex, mode) == bytes, "ToASCII(ToHex(x)) == x");
    check(hex == before, "ToASCII leaves its argument in modes 0-2");
    check(util.ToHex(bytes, HEX_VARIABLE_NO_DELIM).isEmpty(), "ToHex mode 3 is empty");
}

// The mode byte is read as signed, so modes from -128 to 127 are tried and the unknown ones on
// both sides must give nothing. In mode 3 an odd-length argument is padded in place with a leading
// '0', so "ABC" becomes "0ABC".
void readHex(CUtil &util, const uint8_t *data, size_t size)
{
    if (size < 1) return;
    const auto mode = static_cast<qint32>(static_cast<int8_t>(data[0]));
    const QString original = utf16(data + 1, size - 1);
    QString x = original;
    const QString out = util.ToASCII(x, mode);
    check(isByteString(out), "ToASCII gives a byte string");
    check(out.size() <= x.size(), "ToASCII gives at most one byte per digit");
    if (mode == HEX_VARIABLE_NO_DELIM && original.size() % 2 != 0)
        check(x == u'0' + original, "mode 3 pads an odd text in place");
    else
        check(x == original, "ToASCII leaves its argument");
    if (mode < HEX_FIXED_DELIM || mode > HEX_VARIABLE_NO_DELIM)
        check(out.isEmpty(), "unknown modes give nothing");
}

void mbfSingle(CUtil &util, const uint8_t *data, size_t size)
{
    const QString num = latin1(data, size);
    const float f = util.CVSMBF(num);
    if (size != 4) {
        check(f == 0, "CVSMBF of a wrong length is 0");
        return;
    }
    // Little-endian, with the exponent in the top byte and the sign in bit 23. For the normal
    // range the sign moves to bit 31, the exponent drops by 2 and the mantissa is kept: MBF
    // exponent 0x81 becomes IEEE exponent 127, a value in [1, 2).
    const quint32 bits = data[0] | data[1] << 8 | data[2] << 16 | static_cast<quint32>(data[3]) << 24;
    const quint32 exponent = bits >> 24;
    if (exponent >= 3) {
        const quint32 ieee = ((bits >> 23) & 1) << 31 | (exponent - 2) << 23 | (bits & 0x7FFFFF);
        check(std::bit_cast<quint32>(f) == ieee, "CVSMBF maps onto IEEE bits in the normal range");
    } else if (bits != 0) {
        // Rounding may carry the largest of them up to the smallest normal single, 2^-126.
        check(f != 0 && std::fabs(f) <= std::ldexp(1.0f, -126), "CVSMBF tiny values are tiny, not 0");
    }
}

// Only an 8-byte input is compared; every other length must give 0.
void mbfDouble(CUtil &util, const uint8_t *data, size_t size)
{
    const QString num = latin1(data, size);
    const double d = util.CVDMBF(num);
    if (size != 8) {
        check(d == 0, "CVDMBF of a wrong length is 0");
        return;
    }
    quint64 bits = 0;
    for (int k = 7; k >= 0; --k)
        bits = bits << 8 | data[k];
    if (bits == 0) {
        check(d == 0 && !std::signbit(d), "CVDMBF of zeros is 0");
        return;
    }
    // The 64-bit long double holds the 56-bit mantissa exactly; narrowing rounds it once.
    const quint64 mantissa = (bits & ((1ull << 55) - 1)) | 1ull << 55;
    // The mantissa gets its hidden bit 55 and is scaled by 2^(exponent - 184): exponent 129 with
    // zero mantissa bits gives 2^55 × 2^-55 = 1.0.
    long double exact = std::ldexp(static_cast<long double>(mantissa), static_cast<int>(bits >> 56) - 184);
    if ((bits >> 55) & 1) exact = -exact;
    check(std::bit_cast<quint64>(d) == std::bit_cast<quint64>(static_cast<double>(exact)),
          "CVDMBF rounds once to nearest even");
}

void roman(CUtil &util, const uint8_t *data, size_t size)
{
    if (size < 2) return;
    // The two bytes form a signed 16-bit number, so zero and negatives reach the out-of-range
    // branch too.
    const auto n = static_cast<qint16>(data[0] | data[1] << 8);
    const QString s = util.Roman(n);
    if (n >= 1 && n <= 3999)
        check(parseRoman(s) == n, "Roman reads back");
    else
        check(s == QStringLiteral("*Undefined*"), "Roman outside 1-3999");
}

// The memory-image readers on any text: a box and 0 for a wrong length, error 5 for a text that
// is not a byte string, else a round trip through the matching writer.
void memoryImages(CUtil &util, const uint8_t *data, size_t size)
{
    // Every box request is recorded. After each fixed-length reader the expected count grows by
    // one only when the text's length differs from that reader's length, and the recorded count
    // must match.
    auto dialogs = std::make_shared<ScriptedDialogs>();
    Dialogs::set(dialogs);
    const QString x = utf16(data, size);
    const bool bytes = isByteString(x);
    size_t boxes = 0;
    auto expectBox = [&](qsizetype length) {
        if (x.size() != length) ++boxes;
        check(dialogs->requests().size() == boxes, "one box per wrong length");
    };
    qint16 i = -1;
    if (runAllowing({err::InvalidCall}, [&] { i = util.CVI(x); }))
        check(x.size() == 2 ? util.MKI(i) == x : i == 0, "CVI");
    else
        check(!bytes && x.size() == 2, "CVI refuses only non-byte strings");
    expectBox(2);
    qint32 l = -1;
    if (runAllowing({err::InvalidCall}, [&] { l = util.CVL(x); }))
        check(x.size() == 4 ? util.MKL(l) == x : l == 0, "CVL");
    else
        check(!bytes && x.size() == 4, "CVL refuses only non-byte strings");
    expectBox(4);
    float f = -1;
    if (runAllowing({err::InvalidCall}, [&] { f = util.CVS(x); }))
        check(x.size() == 4 ? util.MKS(f) == x : f == 0, "CVS");
    expectBox(4);
    double d = -1;
    if (runAllowing({err::InvalidCall}, [&] { d = util.CVD(x); }))
        check(x.size() == 8 ? util.MKD(d) == x : d == 0, "CVD");
    expectBox(8);
    // Only the first four characters are read, so a longer text succeeds when those four are
    // bytes, and MKLBigEndian must rebuild exactly them.
    if (runAllowing({err::InvalidCall}, [&] { l = util.CVLBigEndian(x); }))
        check(util.MKLBigEndian(l) == x.left(4), "CVLBigEndian");
    else
        check(x.size() < 4 || !isByteString(x.left(4)), "CVLBigEndian refuses short or wide");
    // An empty text gives 0; otherwise only the first character must round-trip through MKB.
    if (runAllowing({err::InvalidCall}, [&] { i = util.CVB(x); }))
        check(x.isEmpty() ? i == 0 : util.MKB(i) == x.left(1), "CVB");
    // CVLBigEndian and CVB have no expectBox, so they must not have raised any box.
    check(dialogs->requests().size() == boxes, "no other boxes");
    // Removes the scripted dialogs again before returning.
    Dialogs::set(nullptr);
}

void byteArrays(CUtil &util, const uint8_t *data, size_t size)
{
    if (size < 2) return;
    // Byte 0 sets bounded and byte 1 is taken as a signed 8-bit value. Data is filled only for a
    // bounded array.
    ByteArray a{data[0] != 0, static_cast<qint8>(data[1]), {}};
    if (a.bounded) a.data.assign(data + 2, data + size);
    Currency c{};
    const bool ok = runAllowing({err::Overflow, err::SubscriptOutOfRange}, [&] { c = util.Motorola(a); });
    if (!a.bounded) {
        check(!ok, "Motorola of an unbounded array fails");
    } else if (a.data.size() <= 6) {
        qint64 expected = 0;
        // Big-endian: bytes {1, 2} give 258, which must come back multiplied by Currency::Scale.
        for (quint8 b : a.data)
            expected = expected * 256 + b;
        check(ok && c.value == expected * Currency::Scale, "Motorola of up to 6 bytes");
    }
    const QString s = util.ByteToString(a);
    // An unbounded array yields an empty text, and StringToByte is then not required to restore
    // anything.
    check(s.size() == (a.bounded ? static_cast<qsizetype>(a.data.size()) : 0), "ByteToString length");
    ByteArray back{};
    util.StringToByte(s, back);
    check(back.data == a.data || !a.bounded, "StringToByte restores the bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One CUtil is kept across all inputs. Byte 0 modulo 7 picks the operation and the remaining
    // bytes go to it; an empty input is ignored and the result is always 0.
    static CUtil util;
    if (size < 1) return 0;
    const uint8_t *rest = data + 1;
    const size_t restSize = size - 1;
    switch (data[0] % 7) {
    case 0:
        hexRoundTrip(util, rest, restSize);
        break;
    case 1:
        readHex(util, rest, restSize);
        break;
    case 2:
        mbfSingle(util, rest, restSize);
        break;
    case 3:
        mbfDouble(util, rest, restSize);
        break;
    case 4:
        roman(util, rest, restSize);
        break;
    case 5:
        memoryImages(util, rest, restSize);
        break;
    case 6:
        byteArrays(util, rest, restSize);
        break;
    }
    return 0;
}
