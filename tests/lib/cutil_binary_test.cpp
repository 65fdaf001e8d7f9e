// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/errors/errors.h"
#include "support/fixtures.h"
#include "support/roman.h"
#include "vexl/cutil.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using vexl::testing::errorOf;

using namespace vexl;
using vexl::testing::parseRoman;
using vexl::testing::ScriptedDialogsScope;

namespace {

// Checks CUtil's binary conversions: fixed-size memory images of integers and floats, Microsoft
// Binary Format reads, signed and unsigned views, big-endian reads into Currency, byte arrays,
// hexadecimal text and Roman numerals. Byte strings are QStrings whose characters each hold one
// code from 0 to 255; bytes() builds them from codes and codesOf() reads them back for comparison.
// Each test gets a fresh CUtil and a ScriptedDialogsScope that records message boxes instead of
// showing them. A test can therefore prove that no box appeared, or, for the wrong-length readers,
// that exactly one did. Known values are checked by table, and layout rules by relations over many
// pseudo-random bit patterns.
QString bytes(std::initializer_list<int> codes)
{
    QString s;
    for (int c : codes)
        s += QChar(static_cast<char16_t>(c));
    return s;
}

// Answers each character's UTF-16 code, so a failing image prints as a list of numbers.
std::vector<int> codesOf(const QString &s)
{
    std::vector<int> v;
    for (QChar c : s)
        v.push_back(c.unicode());
    return v;
}

// Builds an array whose first index is lower, holding data. The true flag sets it apart from a
// default ByteArray{}, which the tests treat as having no bounds.
ByteArray array(qint32 lower, std::vector<quint8> data)
{
    return ByteArray{true, lower, std::move(data)};
}

// A fixed pseudo-random sequence, so that the relation checks see many bit patterns.
struct Lcg
{
    // A fixed start state, so every run draws the same sequence and a failing pattern can be
    // reproduced.
    quint64 state = 0x9E3779B97F4A7C15ull;
    quint64 next()
    {
        // The state wraps modulo 2^64, and the shifted XOR folds high bits into the low ones that
        // the tests use as bytes.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state ^ (state >> 29);
    }
};

class CUtilBinary : public ::testing::Test
{
protected:
    // Records every message box the members ask for; the tests read it through
    // dialogs().requests().
    CUtil util;
    ScriptedDialogsScope boxes;
};

// ---- memory images -------------------------------------------------------------------------

TEST_F(CUtilBinary, MemoryImagesAreLittleEndianWithTheListedSizes)
{
    // Integer images put the least significant byte first: 258 is 0x0102 and gives {2, 1}, and -2
    // is 0xFFFE and gives {0xFE, 0xFF}.
    EXPECT_EQ(codesOf(util.MKI(258)), (std::vector<int>{2, 1}));
    EXPECT_EQ(codesOf(util.MKI(-2)), (std::vector<int>{0xFE, 0xFF}));
    EXPECT_EQ(codesOf(util.MKL(0x01020304)), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(codesOf(util.MKLLittleEndian(-256)), (std::vector<int>{0, 0xFF, 0xFF, 0xFF}));
    // Float images are the IEEE bits in the same order: 1.0f is 0x3F800000, so {0, 0, 0x80, 0x3F},
    // and -2.0 is 0xC000000000000000.
    EXPECT_EQ(codesOf(util.MKS(1.0f)), (std::vector<int>{0, 0, 0x80, 0x3F}));
    EXPECT_EQ(codesOf(util.MKD(-2.0)), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0xC0}));
    EXPECT_EQ(util.CVI(bytes({2, 1})), 258);
    EXPECT_EQ(util.CVL(bytes({0xFE, 0xFF, 0xFF, 0x7F})), 0x7FFFFFFE);
    // {1, 0, 0, 0x80} read low byte first is 0x80000001, the lowest 32-bit value plus one.
    EXPECT_EQ(util.CVLLittleEndian(bytes({1, 0, 0, 0x80})), std::numeric_limits<qint32>::min() + 1);
    EXPECT_EQ(util.CVS(bytes({0, 0, 0xC0, 0x3F})), 1.5f);
    EXPECT_EQ(util.CVD(bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})), 1.0);
    // None of these well-formed calls may show a box.
    EXPECT_TRUE(boxes.dialogs().requests().empty());
}

TEST_F(CUtilBinary, IntegersSurviveARoundTrip)
{
    for (qint16 i :
         {qint16(0), qint16(1), qint16(-1), qint16(255), qint16(256), qint16(-32768), qint16(32767)}) {
        // Every 16-bit value must take exactly two characters and read back unchanged, both ends
        // of the range included.
        EXPECT_EQ(util.MKI(i).size(), 2);
        EXPECT_EQ(util.CVI(util.MKI(i)), i);
    }
    for (qint32 l : {0, 1, -1, 0x00FF00FF, -0x01000000, std::numeric_limits<qint32>::min(),
                     std::numeric_limits<qint32>::max()}) {
        EXPECT_EQ(util.MKL(l).size(), 4);
        EXPECT_EQ(util.CVL(util.MKL(l)), l);
        EXPECT_EQ(util.CVLLittleEndian(util.MKLLittleEndian(l)), l);
        EXPECT_EQ(util.CVLBigEndian(util.MKLBigEndian(l)), l);
    }
    EXPECT_TRUE(boxes.dialogs().requests().empty());
}

TEST_F(CUtilBinary, FloatingBitPatternsSurviveARoundTrip)
{
    // Compared as bits: NaN payloads, the sign of zero and infinities must come back unchanged.
    for (quint32 bits : {0x00000000u, 0x80000000u, 0x3F800000u, 0x7F800000u, 0xFF800000u, 0x7FC00000u,
                         0x7FC12345u, 0xFFFFFFFFu, 0x00000001u, 0x807FFFFFu, 0x7F7FFFFFu}) {
        // The bits cover both zeros, 1, both infinities, quiet NaNs with and without payload, an
        // all-ones NaN, the smallest subnormal and the largest finite value.
        const float f = std::bit_cast<float>(bits);
        const QString image = util.MKS(f);
        ASSERT_EQ(image.size(), 4);
        EXPECT_EQ(std::bit_cast<quint32>(util.CVS(image)), bits) << std::hex << bits;
    }
    for (quint64 bits : {0x0ull, 0x8000000000000000ull, 0x3FF0000000000000ull, 0x7FF0000000000000ull,
                         0xFFF0000000000000ull, 0x7FF8000000000000ull, 0x7FF80000DEADBEEFull,
                         0x0000000000000001ull, 0xFFFFFFFFFFFFFFFFull, 0x7FEFFFFFFFFFFFFFull}) {
        const double d = std::bit_cast<double>(bits);
        const QString image = util.MKD(d);
        ASSERT_EQ(image.size(), 8);
        EXPECT_EQ(std::bit_cast<quint64>(util.CVD(image)), bits) << std::hex << bits;
    }
}

// CVLBigEndian reads the first four characters most significant first, and MKLBigEndian writes
// them in that order, so the six-byte row is compared with its first four.
TEST_F(CUtilBinary, BigEndianPacksTheMostSignificantByteFirst)
{
    struct Case
    {
        QString y;
        qint32 value;
    } cases[] = {
        {bytes({255, 255, 255, 255}), -1},
        {bytes({0, 0, 1, 0}), 256},
        {bytes({0x80, 0, 0, 0}), std::numeric_limits<qint32>::min()},
        {bytes({0x7F, 0xFF, 0xFF, 0xFF}), std::numeric_limits<qint32>::max()},
        {bytes({1, 2, 3, 4, 0xFF, 0xFF}), 0x01020304}, // what follows the fourth byte is ignored
    };
    for (const Case &c : cases) {
        EXPECT_EQ(util.CVLBigEndian(c.y), c.value);
        EXPECT_EQ(util.MKLBigEndian(c.value), c.y.left(4));
    }
    // Texts of 0 to 3 characters raise InvalidCall and show no box, unlike the little-endian
    // readers in the next test.
    for (int length = 0; length < 4; ++length)
        EXPECT_EQ(errorOf([&] { util.CVLBigEndian(QString(length, QChar(1))); }), err::InvalidCall) << length;
    EXPECT_TRUE(boxes.dialogs().requests().empty());
}

// Each memory-image reader with a wrong length: the box, then 0, and nothing raised.
TEST_F(CUtilBinary, WrongLengthShowsIllegalFunctionCallAndGivesZero)
{
    // Each reader with its exact length, and a call that widens the result to double so one table
    // holds all five.
    struct Reader
    {
        const char *name;
        int size;
        std::function<double(const QString &)> read;
    } readers[] = {
        {"CVI", 2, [this](const QString &x) { return double(util.CVI(x)); }},
        {"CVL", 4, [this](const QString &x) { return double(util.CVL(x)); }},
        {"CVLLittleEndian", 4, [this](const QString &x) { return double(util.CVLLittleEndian(x)); }},
        {"CVS", 4, [this](const QString &x) { return double(util.CVS(x)); }},
        {"CVD", 8, [this](const QString &x) { return util.CVD(x); }},
    };
    for (const Reader &r : readers) {
        // Empty, one short and one long: every length except the exact one is refused.
        for (int length : {0, r.size - 1, r.size + 1}) {
            // A scope per call, queued with one Ok answer, so the request count below belongs to
            // that call alone.
            ScriptedDialogsScope scope;
            scope.dialogs().push(MsgAnswer::Ok);
            // Preset to -1, so a reader that raised and never assigned cannot pass the zero check.
            double result = -1;
            EXPECT_EQ(errorOf([&] { result = r.read(QString(length, QChar(0x41))); }), 0) << r.name;
            EXPECT_EQ(result, 0) << r.name << " length " << length;
            // Exactly one box, with the fixed text, title, no icon and an Ok button.
            ASSERT_EQ(scope.dialogs().requests().size(), 1u) << r.name;
            const MessageBoxRequest &box = scope.dialogs().requests().front();
            EXPECT_EQ(box.text, QStringLiteral("Illegal Function Call"));
            EXPECT_EQ(box.title, QStringLiteral("ZODO_Dirivir"));
            EXPECT_EQ(box.icon, MsgIcon::None);
            EXPECT_EQ(box.buttons, MsgButtons::Ok);
        }
    }
}

// A character above 255 has no single-byte code: such a text is not a byte string, and the
// readers refuse it with the invalid-argument error rather than guess a byte.
TEST_F(CUtilBinary, TextsThatAreNotByteStringsAreRefused)
{
    // A character above 255, which has no single-byte code.
    const QChar wide(u'\u0141');
    // The byte readers, the MBF readers and all three text-producing hex layouts must refuse it.
    const std::function<void()> calls[] = {
        [&] { util.CVI(QString(wide) + QChar(1)); },
        [&] { util.CVL(QStringLiteral("ab") + wide + QChar(1)); },
        [&] { util.CVLLittleEndian(QString(4, wide)); },
        [&] { util.CVLBigEndian(QStringLiteral("abc") + wide); },
        [&] { util.CVS(QString(4, wide)); },
        [&] { util.CVD(QStringLiteral("1234567") + wide); },
        [&] { util.CVB(QString(wide)); },
        [&] { util.CVSMBF(QStringLiteral("abc") + wide); },
        [&] { util.CVDMBF(QString(wide) + QStringLiteral("bcdefgh")); },
        [&] { util.ToHex(QStringLiteral("A") + wide, HEX_FIXED_DELIM); },
        [&] { util.ToHex(QStringLiteral("A") + wide, HEX_FIXED_NO_DELIM); },
        [&] { util.ToHex(QStringLiteral("A") + wide, HEX_VARIABLE_DELIM); },
    };
    int index = 0;
    for (const auto &call : calls)
        EXPECT_EQ(errorOf(call), err::InvalidCall) << "call " << index++;
    EXPECT_TRUE(boxes.dialogs().requests().empty());
    // Only the bytes a reader looks at matter.
    EXPECT_EQ(util.CVLBigEndian(bytes({0, 0, 0, 7}) + wide), 7);
    EXPECT_EQ(util.CVB(QStringLiteral("A") + wide), 65);
}

// CVB reads the first byte as signed and ignores the rest: 0x80 is -128, 0xFF is -1, and empty
// text gives 0.
TEST_F(CUtilBinary, SingleBytesAreSigned)
{
    struct Case
    {
        QString x;
        qint16 value;
    } cases[] = {
        {{}, 0}, {bytes({5, 200}), 5}, {bytes({0x7F}), 127}, {bytes({0x80}), -128}, {bytes({0xFF}), -1}};
    for (const Case &c : cases)
        EXPECT_EQ(util.CVB(c.x), c.value);
    // MKB keeps only the low byte, so 0x1234 gives 0x34, and every value from -128 to 127 must
    // survive a round trip.
    EXPECT_EQ(util.MKB(0x1234), bytes({0x34}));
    EXPECT_EQ(util.MKB(-1), bytes({0xFF}));
    EXPECT_EQ(util.MKB(-128), bytes({0x80}));
    for (int i = -128; i < 128; ++i)
        EXPECT_EQ(util.CVB(util.MKB(static_cast<qint16>(i))), i);
}

// ---- Microsoft Binary Format ---------------------------------------------------------------

TEST_F(CUtilBinary, MbfSingleKnownValues)
{
    // Three mantissa bytes come low first, with the sign in the top bit of the third, then an
    // exponent byte in which 129 means 2^0 and the leading 1 is implied. So {0, 0, 32, 131} is
    // 1.25 x 2^2 = 5, and {0, 0, 0x40, 128} is 1.5 x 2^-1 = 0.75. For exponent 0, one mantissa
    // step is 2^-152, an eighth of a 2^-149 unit. A low byte of 1 therefore adds 0.125 to 2^20 =
    // 1048576, 4 adds 0.5 and 12 adds 1.5.
    struct Case
    {
        QString num;
        float value;
    } cases[] = {
        {bytes({0, 0, 0, 129}), 1.0f},
        {bytes({0, 0, 128, 129}), -1.0f},
        {bytes({0, 0, 32, 131}), 5.0f},
        {bytes({0, 0, 0, 0}), 0.0f},
        {bytes({0, 0, 0, 130}), 2.0f},
        {bytes({0, 0, 0x40, 128}), 0.75f},
        {bytes({0xFF, 0xFF, 0x7F, 255}),
         std::ldexp(16777215.0f, 103)}, // the largest MBF, half the largest single
        // Exponent byte 0 is not zero: 0.5 x 2^-128, below the normal range, rounded once to
        // the subnormal grid of 2^-149 (halves to even).
        {bytes({0, 0, 0x80, 0}), -std::ldexp(1.0f, -129)},
        {bytes({1, 0, 0, 0}), std::ldexp(1048576.0f, -149)},  // 1048576.125 steps
        {bytes({4, 0, 0, 0}), std::ldexp(1048576.0f, -149)},  // 1048576.5 -> even
        {bytes({12, 0, 0, 0}), std::ldexp(1048578.0f, -149)}, // 1048577.5 -> even
        {bytes({5, 0, 0, 0}), std::ldexp(1048577.0f, -149)},  // 1048576.625
        // Wrong lengths give 0 without a box.
        {bytes({0, 0, 0}), 0.0f},
        {bytes({0, 0, 0, 129, 0}), 0.0f},
    };
    // Compared as bits, so the sign of a result and the exact subnormal are both checked.
    for (const Case &c : cases)
        EXPECT_EQ(std::bit_cast<quint32>(util.CVSMBF(c.num)), std::bit_cast<quint32>(c.value))
            << "expected " << c.value << " got " << util.CVSMBF(c.num);
    // CVSMBF gives 0 for a wrong length without a box, unlike CVS.
    EXPECT_TRUE(boxes.dialogs().requests().empty());
}

// In the single's normal range the MBF layout maps straight onto IEEE bits: the same 23 stored
// mantissa bits, the exponent less 2, the sign moved to the top.
TEST_F(CUtilBinary, MbfSingleMatchesTheIeeeLayoutInTheNormalRange)
{
    Lcg random;
    for (int n = 0; n < 20000; ++n) {
        // The low 24 bits of each draw become the mantissa and sign bytes, and bits 24..31 the
        // exponent byte.
        const auto bits = static_cast<quint32>(random.next());
        const quint32 exponent = bits >> 24;
        // Exponent bytes 0 to 2 are skipped, because less 2 they give an IEEE exponent field of 0
        // or below, outside the normal range; the table covers them.
        if (exponent < 3) continue;
        const QString num =
            bytes({int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF), int(exponent)});
        // Bit 23, the top of the third byte, becomes the sign bit 31. For example, exponent byte
        // 129 becomes 127, IEEE's field for 2^0.
        const quint32 ieee = ((bits >> 23) & 1) << 31 | (exponent - 2) << 23 | (bits & 0x7FFFFF);
        ASSERT_EQ(std::bit_cast<quint32>(util.CVSMBF(num)), ieee) << std::hex << bits;
    }
}

// Seven mantissa bytes come low first, with the sign in the top bit of the seventh, then the
// exponent byte. The lowest stored bit is worth 2^-55 next to the leading 1. A low byte of 4
// therefore adds 2^-53, exactly half of IEEE's last place 2^-52: a tie that keeps the even 1.0. 12
// adds 3 x 2^-53, a tie above an odd last bit, which rounds up to 1 + 2^-51.
TEST_F(CUtilBinary, MbfDoubleKnownValues)
{
    struct Case
    {
        QString num;
        double value;
    } cases[] = {
        {bytes({0, 0, 0, 0, 0, 0, 0, 129}), 1.0},
        {bytes({0, 0, 0, 0, 0, 0, 0x80, 129}), -1.0},
        {bytes({0, 0, 0, 0, 0, 0, 0x20, 131}), 5.0},
        {bytes({0, 0, 0, 0, 0, 0, 0, 0}), 0.0},
        {bytes({0, 0, 0, 0, 0, 0, 0, 129, 0}), 0.0},
        // 56 mantissa bits rounded once to 53, halves to even.
        {bytes({4, 0, 0, 0, 0, 0, 0, 129}), 1.0},                         // 1 + 2^-53: tie, down
        {bytes({12, 0, 0, 0, 0, 0, 0, 129}), 1.0 + std::ldexp(1.0, -51)}, // 1 + 3 * 2^-53: tie, up
        {bytes({5, 0, 0, 0, 0, 0, 0, 129}), 1.0 + std::ldexp(1.0, -52)},  // above the tie
        {bytes({3, 0, 0, 0, 0, 0, 0, 129}), 1.0},                         // below the tie
        {bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 129}), 2.0},    // carries into the exponent
        {bytes({0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 129}), 2.0 - std::ldexp(1.0, -52)},
        // Exponent byte 0 with a mantissa: the tiny value 0.5 x 2^-128 (+ 2^-184, lost in rounding).
        {bytes({1, 0, 0, 0, 0, 0, 0, 0}), std::ldexp(1.0, -129)},
        {bytes({0, 0, 0, 0, 0, 0, 0x80, 0}), -std::ldexp(1.0, -129)},
    };
    // Compared as bits, so a rounding off by one last place fails.
    for (const Case &c : cases)
        EXPECT_EQ(std::bit_cast<quint64>(util.CVDMBF(c.num)), std::bit_cast<quint64>(c.value))
            << "expected " << c.value << " got " << util.CVDMBF(c.num);
}

// Independent rounding of the 55 stored bits to IEEE's 52, checked over many patterns.
TEST_F(CUtilBinary, MbfDoubleRoundsTheMantissaOnceToNearestEven)
{
    Lcg random;
    for (int n = 0; n < 20000; ++n) {
        quint64 bits = random.next();
        // Forcing the low three bits to 100 makes the dropped part exactly half a last place.
        if (n % 4 == 0) bits = (bits & ~0x7ull) | 0x4; // make every fourth one an exact tie
        const auto exponent = static_cast<int>(bits >> 56);
        // Exponent byte 0 is left to the table, where it gives zero or a tiny value rather than
        // this relation.
        if (exponent == 0) continue;
        QString num;
        for (int k = 0; k < 8; ++k)
            num += QChar(static_cast<char16_t>((bits >> (8 * k)) & 0xFF));
        const quint64 stored = bits & ((1ull << 55) - 1);
        // IEEE keeps the top 52 of the 55 stored bits. Dropped bits above 4 round up, and exactly
        // 4 rounds up only when the kept part is odd.
        quint64 kept = stored >> 3;
        const quint64 dropped = stored & 7;
        // MBF's 2^0 is 129 and IEEE's is 1023, so the field moves by 894, and bytes 1..255 give
        // 895..1149, all normal.
        quint64 ieeeExponent = static_cast<quint64>(exponent) + 894; // (E - 129) + 1023
        if (dropped > 4 || (dropped == 4 && (kept & 1))) ++kept;
        // Fifty-two ones rounded up carry into bit 52: the mantissa becomes 0 and the exponent
        // grows by one, just as 1.111... rounds to 2.
        if (kept == (1ull << 52)) {
            kept = 0;
            ++ieeeExponent;
        }
        // The sign comes from bit 55, the top of the seventh byte.
        const quint64 ieee = ((bits >> 55) & 1) << 63 | ieeeExponent << 52 | kept;
        ASSERT_EQ(std::bit_cast<quint64>(util.CVDMBF(num)), ieee) << std::hex << bits;
    }
}

// ---- unsigned views, Motorola ----------------------------------------------------------------

TEST_F(CUtilBinary, UnsignedViewsAndHalves)
{
    // LO and HI answer the low and high 16 bits as 0..65535, so -1 gives 65535 for both, and the
    // lowest 32-bit value leaves only 0x8000 in HI.
    struct Case
    {
        qint32 x;
        qint32 lo, hi;
    } halves[] = {{-1, 65535, 65535},
                  {0x12345678, 0x5678, 0x1234},
                  {0x0000FFFF, 65535, 0},
                  {std::numeric_limits<qint32>::min(), 0, 0x8000},
                  {0, 0, 0}};
    for (const Case &c : halves) {
        EXPECT_EQ(util.LO(c.x), c.lo) << c.x;
        EXPECT_EQ(util.HI(c.x), c.hi) << c.x;
    }
    struct Word
    {
        qint16 i;
        qint32 u;
    } words[] = {{-1, 65535}, {-32768, 32768}, {0, 0}, {32767, 32767}};
    // Unsigned reads the same 16 bits unsigned: -1 is 65535 and -32768 is 32768.
    for (const Word &w : words)
        EXPECT_EQ(util.Unsigned(w.i), w.u);
    struct Long
    {
        qint32 l;
        double u;
    } longs[] = {{-1, 4294967295.0}, {std::numeric_limits<qint32>::min(), 2147483648.0}, {5, 5.0}, {0, 0.0}};
    // UnsignedLong reads the 32 bits unsigned and answers a double, since 4294967295 does not fit
    // in qint32.
    for (const Long &l : longs)
        EXPECT_EQ(util.UnsignedLong(l.l), l.u);
}

// Motorola reads the bytes most significant first as an unsigned whole number and returns it as
// Currency scaled by Currency::Scale. 0x0346DC5D638865 is 922337203685477, the largest accepted,
// and one more raises Overflow. The lower bound plays no part.
TEST_F(CUtilBinary, MotorolaReadsABigEndianUnsignedNumber)
{
    struct Case
    {
        ByteArray b;
        qint64 whole; // the expected value in whole units; -1 marks the overflow error
    } cases[] = {
        {array(0, {1, 0}), 256},
        {array(5, {1, 0}), 256}, // the lower bound does not matter
        {array(-3, {0x12, 0x34, 0x56}), 0x123456},
        {array(1, {}), 0},
        {array(0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0xFFFFFFFFFFFFll},
        {array(0, {0x03, 0x46, 0xDC, 0x5D, 0x63, 0x88, 0x65}), 922337203685477ll}, // largest whole currency
        {array(0, {0x03, 0x46, 0xDC, 0x5D, 0x63, 0x88, 0x66}), -1},
        {array(0, {0x04, 0, 0, 0, 0, 0, 0}), -1},
        // The place value of the first of eight bytes is already beyond the currency range.
        {array(0, {0, 0, 0, 0, 0, 0, 0, 1}), -1},
    };
    for (const Case &c : cases) {
        // Preset to -1, so a call that raised leaves a value the success check would reject.
        Currency result{-1};
        const qint32 e = errorOf([&] { result = util.Motorola(c.b); });
        if (c.whole < 0) {
            EXPECT_EQ(e, err::Overflow) << c.b.data.size();
        } else {
            EXPECT_EQ(e, 0);
            EXPECT_EQ(result.value, c.whole * Currency::Scale);
        }
    }
    // A default ByteArray, unlike the empty bounded array(1, {}) that gives 0, raises
    // SubscriptOutOfRange.
    EXPECT_EQ(errorOf([&] { util.Motorola(ByteArray{}); }), err::SubscriptOutOfRange);
}

// ---- byte arrays and texts -----------------------------------------------------------------

TEST_F(CUtilBinary, StringToByteFillsFromTheLowerBound)
{
    const QString wide = QStringLiteral("A\u0141C");
    // StringToByte writes the text's codes from the array's lower bound. An unbounded array
    // becomes 1 to the text's length, while a bounded one keeps its bounds, so leftover elements
    // stay and extra text is dropped. Empty text changes nothing. A character above 255 leaves its
    // element as it was, which in a new array is 0.
    struct Case
    {
        const char *what;
        QString y;
        ByteArray before, after;
    } cases[] = {
        {"unbounded gets 1 to len", QStringLiteral("AB"), ByteArray{}, array(1, {65, 66})},
        {"longer array keeps its tail", QStringLiteral("AB"), array(0, {9, 9, 9, 9}),
         array(0, {65, 66, 9, 9})},
        {"shorter array takes what fits", QStringLiteral("ABC"), array(-2, {7}), array(-2, {65})},
        {"empty text leaves it unbounded", QString(), ByteArray{}, ByteArray{}},
        {"empty text changes nothing", QString(), array(3, {1, 2}), array(3, {1, 2})},
        {"wide character keeps its element", wide, array(0, {7, 7, 7}), array(0, {65, 7, 67})},
        {"wide character in a new array stays 0", wide, ByteArray{}, array(1, {65, 0, 67})},
    };
    for (const Case &c : cases) {
        // A copy, so each row starts from its own before value.
        ByteArray x = c.before;
        EXPECT_EQ(errorOf([&] { util.StringToByte(c.y, x); }), 0) << c.what;
        EXPECT_EQ(x, c.after) << c.what;
    }
}

TEST_F(CUtilBinary, ByteToStringAndBackKeepEveryByte)
{
    EXPECT_EQ(util.ByteToString(ByteArray{}), QString());
    EXPECT_EQ(util.ByteToString(array(-3, {0, 255, 65})), bytes({0, 255, 65}));
    QString all;
    for (int c = 0; c < 256; ++c)
        all += QChar(static_cast<char16_t>(c));
    ByteArray x;
    // All 256 codes make an array from 1 to 256 that converts back to the same text.
    util.StringToByte(all, x);
    EXPECT_EQ(x.lower, 1);
    EXPECT_EQ(x.upper(), 256);
    EXPECT_EQ(util.ByteToString(x), all);
}

// ASCIIZ answers the text before the first NUL, or all of it when there is none.
TEST_F(CUtilBinary, AsciizCutsAtTheFirstNul)
{
    struct Case
    {
        QString x, result;
    } cases[] = {
        {QStringLiteral("abc") + QChar(0) + QStringLiteral("def") + QChar(0), QStringLiteral("abc")},
        {QString(QChar(0)) + QStringLiteral("x"), QString()},
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QString(), QString()},
    };
    for (const Case &c : cases) {
        const Variant r = util.ASCIIZ(c.x);
        // The result is a String Variant even when it is empty.
        EXPECT_EQ(r.type(), VarType::String);
        EXPECT_EQ(r.toString(), c.result);
    }
}

// NoNulls turns Null into the empty value of the Variant type that vType names, as the rows list;
// numbers outside the list give Empty.
TEST_F(CUtilBinary, NoNullsGivesTheColumnTypesEmptyValue)
{
    struct Case
    {
        qint32 vType;
        Variant result;
    } cases[] = {
        {1, Variant(false)},
        {2, Variant(quint8(0))},
        {3, Variant(qint16(0))},
        {4, Variant(qint32(0))},
        {5, Variant(Currency{0})},
        {6, Variant(0.0f)},
        {7, Variant(0.0)},
        {8, Variant()},
        {10, Variant()},
        {12, Variant()},
        {20, Variant(Currency{0})}, // Decimal: the exact scaled type at hand
        {0, Variant()},
        {9, Variant()},
        {-1, Variant()},
    };
    // Empty, numbers and text are not Null and must come back unchanged whatever vType says.
    for (const Case &c : cases)
        EXPECT_EQ(util.NoNulls(Variant::null(), c.vType), c.result) << c.vType;
    // Anything that is not Null comes back as it is, whatever the column type.
    for (const Variant &v : {Variant(), Variant(qint32(5)), Variant(QStringLiteral("x")), Variant(1.5)})
        EXPECT_EQ(util.NoNulls(v, 3), v);
}

// ---- hex -----------------------------------------------------------------------------------

TEST_F(CUtilBinary, HexBytesShowsThePlatformHexPaddedAndCut)
{
    // The hex keeps only its last size digits (4096 is 1000 hex, cut to "00") or is padded with
    // zeros. The size is 2 when omitted and gives no padding when Null. A negative Integer and a
    // Boolean give 4 digits, a negative Long or Double 8, and Doubles round halves to even, 2.5 to
    // 2 and 3.5 to 4.
    const Variant null = Variant::null();
    struct Case
    {
        const char *what;
        Variant v, size;
        QString hex;
        qint32 error;
    } cases[] = {
        {"10 default size", Variant(qint32(10)), Variant(qint32(2)), QStringLiteral("0A"), 0},
        {"4096 cut to 2", Variant(qint32(4096)), Variant(qint32(2)), QStringLiteral("00"), 0},
        {"padded to 8", Variant(qint32(0x1234)), Variant(qint32(8)), QStringLiteral("00001234"), 0},
        {"omitted size is 2", Variant(qint32(10)), Variant::missing(), QStringLiteral("0A"), 0},
        {"Null size: unpadded", Variant(qint32(255)), null, QStringLiteral("FF"), 0},
        {"negative Integer: 4 digits", Variant(qint16(-1)), null, QStringLiteral("FFFF"), 0},
        {"negative Long: 8 digits", Variant(qint32(-2)), null, QStringLiteral("FFFFFFFE"), 0},
        {"Byte", Variant(quint8(200)), null, QStringLiteral("C8"), 0},
        {"Boolean is 16-bit", Variant(true), null, QStringLiteral("FFFF"), 0},
        {"Double rounds half to even", Variant(2.5), null, QStringLiteral("2"), 0},
        {"Double rounds half to even up", Variant(3.5), null, QStringLiteral("4"), 0},
        {"negative Double as Long", Variant(-1.0), null, QStringLiteral("FFFFFFFF"), 0},
        {"Currency", Variant(Currency{15000}), null, QStringLiteral("2"), 0},
        {"numeric text", Variant(QStringLiteral("255")), null, QStringLiteral("FF"), 0},
        {"Empty is 0", Variant(), null, QStringLiteral("0"), 0},
        {"Empty padded", Variant(), Variant(qint32(2)), QStringLiteral("00"), 0},
        {"Null padded like Rpad pads Null", null, Variant(qint32(2)), QStringLiteral("00"), 0},
        {"Null with Null size has no text", null, null, {}, err::InvalidUseOfNull},
        {"beyond 32 bits", Variant(3e9), null, {}, err::Overflow},
        {"NaN", Variant(std::nan("")), Variant(qint32(2)), {}, err::Overflow},
        {"text that is no number", Variant(QStringLiteral("abc")), null, {}, err::TypeMismatch},
        {"negative size", Variant(qint32(10)), Variant(qint32(-1)), {}, err::InvalidCall},
    };
    for (const Case &c : cases) {
        QString hex;
        // The text is compared only when no error is expected, since a raise leaves hex empty.
        EXPECT_EQ(errorOf([&] { hex = util.HexBytes(c.v, c.size); }), c.error) << c.what;
        if (c.error == 0) {
            EXPECT_EQ(hex, c.hex) << c.what;
        }
    }
}

// CHex writes 0x and two digits per byte of the value's integer type: 8 for Long, 4 for Integer, 2
// for Byte, so -2 as Integer is 0xFFFE. Any other type, numeric text and Boolean included, gives
// "ERROR".
TEST_F(CUtilBinary, CHexFormatsByTheValuesType)
{
    struct Case
    {
        Variant x;
        QString text;
    } cases[] = {
        {Variant(qint32(255)), QStringLiteral("0x000000FF")},
        {Variant(qint32(-1)), QStringLiteral("0xFFFFFFFF")},
        {Variant(qint16(255)), QStringLiteral("0x00FF")},
        {Variant(qint16(-2)), QStringLiteral("0xFFFE")},
        {Variant(quint8(10)), QStringLiteral("0x0A")},
        {Variant(QStringLiteral("255")), QStringLiteral("ERROR")},
        {Variant(255.0), QStringLiteral("ERROR")},
        {Variant(true), QStringLiteral("ERROR")},
        {Variant(), QStringLiteral("ERROR")},
        {Variant::null(), QStringLiteral("ERROR")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(util.CHex(c.x), c.text) << c.x.displayText().toStdString();
}

TEST_F(CUtilBinary, ToHexLayouts)
{
    // The bytes 65, 10, 0 and 255 are chosen so that leading zeros and both ends of the byte range
    // show. Fixed layouts write two digits per byte, and the delimited one adds a space after
    // every byte, the last included. The variable layout drops leading zeros, giving "A" for 10
    // and "0" for 0.
    const QString data = bytes({65, 10, 0, 255});
    struct Case
    {
        qint32 mode;
        QString text;
    } cases[] = {
        {HEX_FIXED_DELIM, QStringLiteral("41 0A 00 FF ")},
        {HEX_FIXED_NO_DELIM, QStringLiteral("410A00FF")},
        {HEX_VARIABLE_DELIM, QStringLiteral("41 A 0 FF ")},
        {HEX_VARIABLE_NO_DELIM, QString()},
        {99, QString()},
        {-1, QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(util.ToHex(data, c.mode), c.text) << c.mode;
        EXPECT_EQ(util.ToHex(QString(), c.mode), QString()) << c.mode;
    }
    // With no mode given, ToHex uses the fixed, delimited layout.
    EXPECT_EQ(util.ToHex(data), QStringLiteral("41 0A 00 FF ")) << "default mode";
}

TEST_F(CUtilBinary, ToASCIIReadsHexBack)
{
    // x is passed by reference; xAfter, when set, is its expected value after the call, and
    // otherwise x must be unchanged. Odd variable text without delimiters is padded in x itself,
    // "414" becoming "0414" and giving {4, 0x14}. Fixed text is read in pairs, a last lone digit
    // making one byte, and reading stops at a non-hex character after keeping the digits before
    // it, so "g4" gives one 0 byte. Delimited variable pieces are padded without touching x, and
    // empty pieces are skipped.
    struct Case
    {
        const char *what;
        QString x;
        qint32 mode;
        QString result;
        QString xAfter;
    } cases[] = {
        {"odd variable text is padded in place", QStringLiteral("414"), HEX_VARIABLE_NO_DELIM,
         bytes({4, 0x14}), QStringLiteral("0414")},
        {"even variable text", QStringLiteral("4142"), HEX_VARIABLE_NO_DELIM, QStringLiteral("AB"),
         QStringLiteral("4142")},
        {"fixed, delimited", QStringLiteral("41 42 "), HEX_FIXED_DELIM, QStringLiteral("AB"), {}},
        {"any delimiter is skipped", QStringLiteral("41-4a"), HEX_FIXED_DELIM, bytes({0x41, 0x4A}), {}},
        {"fixed, no delimiter", QStringLiteral("4142"), HEX_FIXED_NO_DELIM, QStringLiteral("AB"), {}},
        {"small letters", QStringLiteral("ff"), HEX_FIXED_NO_DELIM, bytes({255}), {}},
        {"odd fixed: last pair is one digit",
         QStringLiteral("414"),
         HEX_FIXED_NO_DELIM,
         bytes({0x41, 4}),
         {}},
        {"stops at a non-digit", QStringLiteral("4g"), HEX_FIXED_NO_DELIM, bytes({4}), {}},
        {"non-digit first gives 0", QStringLiteral("g4"), HEX_FIXED_NO_DELIM, bytes({0}), {}},
        {"non-Latin digits are no hex digits",
         QStringLiteral("\u0663\u0664"),
         HEX_FIXED_NO_DELIM,
         bytes({0}),
         {}},
        {"variable pieces", QStringLiteral("41 A "), HEX_VARIABLE_DELIM, bytes({0x41, 0x0A}),
         QStringLiteral("41 A ")},
        {"odd piece padded, text kept", QStringLiteral("141"), HEX_VARIABLE_DELIM, bytes({1, 0x41}),
         QStringLiteral("141")},
        {"empty pieces give nothing", QStringLiteral("A  B"), HEX_VARIABLE_DELIM, bytes({0x0A, 0x0B}), {}},
        {"only spaces", QStringLiteral("   "), HEX_VARIABLE_DELIM, QString(), {}},
        {"unknown mode", QStringLiteral("41"), 5, QString(), {}},
        {"empty text", QString(), HEX_VARIABLE_NO_DELIM, QString(), {}},
    };
    for (const Case &c : cases) {
        QString x = c.x;
        EXPECT_EQ(util.ToASCII(x, c.mode), c.result) << c.what;
        // A null xAfter means the row expects x to be left as it was.
        EXPECT_EQ(x, c.xAfter.isNull() ? c.x : c.xAfter) << c.what;
    }
}

// All 256 bytes in descending order, so every code appears once in each layout.
TEST_F(CUtilBinary, ToHexAndToASCIIRoundTripEveryByte)
{
    QString all;
    for (int c = 255; c >= 0; --c)
        all += QChar(static_cast<char16_t>(c));
    for (qint32 mode : {HEX_FIXED_DELIM, HEX_FIXED_NO_DELIM, HEX_VARIABLE_DELIM}) {
        QString hex = util.ToHex(all, mode);
        const QString before = hex;
        EXPECT_EQ(util.ToASCII(hex, mode), all) << mode;
        // ToASCII must leave the hex text exactly as ToHex wrote it in every layout.
        EXPECT_EQ(hex, before) << mode;
    }
}

TEST_F(CUtilBinary, ToASCIIWritesBackWhenCalledByName)
{
    // Called by name through invoke, ToASCII writes its padding back into the argument list: "abc"
    // becomes "0abc" and reads as 0x0A 0xBC.
    Args args{Variant(QStringLiteral("abc")), Variant(qint32(HEX_VARIABLE_NO_DELIM))};
    const Variant r = util.invoke(QStringLiteral("ToASCII"), args);
    EXPECT_EQ(r.toString(), bytes({0x0A, 0xBC}));
    EXPECT_EQ(args[0].toString(), QStringLiteral("0abc"));
}

// ---- Roman ---------------------------------------------------------------------------------

TEST_F(CUtilBinary, RomanKnownNumerals)
{
    // Roman writes small-letter numerals from 1 to 3999 and "*Undefined*" for 0, negatives, 4000
    // and up, and both ends of qint16.
    struct Case
    {
        qint16 n;
        QString text;
    } cases[] = {
        {1999, QStringLiteral("mcmxcix")},
        {4, QStringLiteral("iv")},
        {1, QStringLiteral("i")},
        {3888, QStringLiteral("mmmdccclxxxviii")},
        {3999, QStringLiteral("mmmcmxcix")},
        {40, QStringLiteral("xl")},
        {0, QStringLiteral("*Undefined*")},
        {4000, QStringLiteral("*Undefined*")},
        {-1, QStringLiteral("*Undefined*")},
        {32767, QStringLiteral("*Undefined*")},
        {-32768, QStringLiteral("*Undefined*")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(util.Roman(c.n), c.text) << c.n;
}

TEST_F(CUtilBinary, RomanIsCanonicalAndReadsBackFrom1To3999)
{
    // Accepts only the standard subtractive form: up to three m, then hundreds, tens and units
    // each as the nine or four pair, or an optional five followed by up to three ones.
    const QRegularExpression canonical(
        QStringLiteral("^m{0,3}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$"));
    for (int n = 1; n <= 3999; ++n) {
        const QString s = util.Roman(static_cast<qint16>(n));
        ASSERT_TRUE(canonical.match(s).hasMatch()) << n << " " << s.toStdString();
        // parseRoman, a separate reader from the test support, must give back n, so each numeral
        // is both well-formed and worth the right amount.
        ASSERT_EQ(parseRoman(s), n) << s.toStdString();
    }
}

} // namespace
