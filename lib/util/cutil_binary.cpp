// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Packing numbers into byte strings and back, unsigned views, byte arrays, hex text and Roman
// numerals. A byte string is a QString whose characters carry one byte each (codes 0-255).

#include "core/modmain.h"
#include "platform/dialogs/dialogs.h"
#include "platform/errors/errors.h"
#include "vexl/cutil.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

namespace vexl {

using namespace modMain;

namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// The two hex digits of each byte, high digit first.
constexpr auto kHexPairs = [] {
    std::array<std::array<char16_t, 2>, 256> pairs{};
    for (size_t k = 0; k < pairs.size(); ++k)
        pairs[k] = {kHexDigits[k >> 4], kHexDigits[k & 0xF]};
    return pairs;
}();

// The code of the byte at index i of a byte string. A character above 255 has no single-byte
// code, so the text is not a byte string and reading a number from it would be a guess.
quint8 byteAt(const QString &s, qsizetype i)
{
    const char16_t c = s.at(i).unicode();
    if (c > 255) fail(err::InvalidCall);
    return static_cast<quint8>(c);
}

// The memory-image readers tell the user about a wrong length in a box and carry on with 0,
// without raising: callers rely on getting 0 back.
bool hasLength(const QString &s, qsizetype size)
{
    if (s.size() == size) return true;
    Dialogs::instance().messageBox(MessageBoxRequest{QStringLiteral("Illegal Function Call"), kLibraryTitle,
                                                     MsgIcon::None, MsgButtons::Ok, 1});
    return false;
}

// Little-endian memory image of an unsigned value of `size` bytes.
QString littleEndian(quint64 bits, int size)
{
    QString s(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        s[i] = QChar(static_cast<char16_t>((bits >> (8 * i)) & 0xFF));
    return s;
}

// Reads `size` bytes least significant first; the caller has checked the length.
quint64 fromLittleEndian(const QString &s, int size)
{
    quint64 bits = 0;
    for (int i = size - 1; i >= 0; --i)
        bits = (bits << 8) | byteAt(s, i);
    return bits;
}

QString hexDigits(quint64 value)
{
    if (value == 0) return QStringLiteral("0");
    std::array<char16_t, 16> buf{};
    int n = 0;
    while (value != 0) {
        buf[static_cast<size_t>(n++)] = kHexDigits[value & 0xF];
        value >>= 4;
    }
    QString s(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        s[i] = QChar(buf[static_cast<size_t>(n - 1 - i)]);
    return s;
}

// The platform's hexadecimal text of a value: 16-bit types (Byte, Integer, Boolean) show their
// two's complement in at most four digits, everything else is rounded to a 32-bit whole number
// first (overflow beyond) and shows at most eight. Null has no hex text: nullopt.
std::optional<QString> platformHex(const Variant &v)
{
    switch (v.type()) {
    case VarType::Empty:
        return QStringLiteral("0");
    case VarType::Null:
        return std::nullopt;
    case VarType::Byte:
        return hexDigits(v.toByte());
    case VarType::Integer:
    case VarType::Boolean:
        return hexDigits(static_cast<quint16>(v.toInteger()));
    default:
        return hexDigits(static_cast<quint32>(v.toLong()));
    }
}

// Value of the hex digit c, or -1 when c is not one.
int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// Pairs of hex digits at index 0, step, 2 * step, ..., each read as "&h" + digits: up to the
// first character that is not a hex digit, 0 when there is none. A pair cut short by the end of
// the text is read as its one remaining digit.
QString readHexPairs(const QString &x, qsizetype step)
{
    const qsizetype n = x.size();
    const char16_t *in = reinterpret_cast<const char16_t *>(x.constData());
    QString out((n + step - 1) / step, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < n; i += step) {
        int value = 0;
        const int first = hexValue(in[i]);
        if (first >= 0) {
            value = first;
            const int second = i + 1 < n ? hexValue(in[i + 1]) : -1;
            if (second >= 0) value = value * 16 + second;
        }
        *o++ = static_cast<char16_t>(value);
    }
    return out;
}

} // namespace

qint32 CUtil::CVLLittleEndian(const QString &y)
{
    return CVL(y);
}

qint32 CUtil::CVLBigEndian(const QString &y)
{
    if (y.size() < 4) fail(err::InvalidCall);
    quint32 bits = 0;
    for (qsizetype i = 0; i < 4; ++i)
        bits = (bits << 8) | byteAt(y, i);
    // A sum above 2,147,483,647 loses 2^32: exactly the two's complement reading.
    return static_cast<qint32>(bits);
}

Variant CUtil::ASCIIZ(const QString &x)
{
    const qsizetype nul = x.indexOf(QChar(u'\0'));
    return Variant(nul < 0 ? x : x.left(nul));
}

QString CUtil::MKLLittleEndian(qint32 l)
{
    return MKL(l);
}

QString CUtil::MKLBigEndian(qint32 l)
{
    const auto bits = static_cast<quint32>(l);
    QString s(4, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        s[i] = QChar(static_cast<char16_t>((bits >> (8 * (3 - i))) & 0xFF));
    return s;
}

QString CUtil::MKB(qint16 i)
{
    return QString(QChar(static_cast<char16_t>(static_cast<quint16>(i) & 0xFF)));
}

qint16 CUtil::CVB(const QString &x)
{
    if (x.isEmpty()) return 0;
    return static_cast<qint16>(static_cast<qint8>(byteAt(x, 0)));
}

qint32 CUtil::Unsigned(qint16 i)
{
    return static_cast<quint16>(i);
}

double CUtil::UnsignedLong(qint32 l)
{
    return static_cast<double>(static_cast<quint32>(l));
}

Variant CUtil::NoNulls(const Variant &x, qint32 vType)
{
    if (!x.isNull()) return x;
    // The database engine's field-type codes.
    switch (vType) {
    case 1:
        return Variant(false);
    case 2:
        return Variant(static_cast<quint8>(0));
    case 3:
        return Variant(static_cast<qint16>(0));
    case 4:
        return Variant(static_cast<qint32>(0));
    case 5:
        return Variant(Currency{0});
    case 6:
        return Variant(0.0f);
    case 7:
        return Variant(0.0);
    case 20:
        // Decimal is a scaled exact number; Currency is the scaled exact type a Variant can hold.
        return Variant(Currency{0});
    default:
        return Variant();
    }
}

void CUtil::StringToByte(const QString &y, ByteArray &x)
{
    if (!x.bounded) {
        // An empty text cannot give the array bounds 1 to 0, so it stays without bounds.
        if (y.isEmpty()) return;
        x.bounded = true;
        x.lower = 1;
        x.data.assign(static_cast<size_t>(y.size()), 0);
    }
    const size_t n = std::min(x.data.size(), static_cast<size_t>(y.size()));
    for (size_t i = 0; i < n; ++i) {
        const char16_t c = y.at(static_cast<qsizetype>(i)).unicode();
        // A character without a single-byte code leaves its element as it was.
        if (c <= 255) x.data[i] = static_cast<quint8>(c);
    }
}

QString CUtil::ByteToString(const ByteArray &x)
{
    if (!x.bounded) return {};
    QString s(static_cast<qsizetype>(x.data.size()), Qt::Uninitialized);
    for (size_t i = 0; i < x.data.size(); ++i)
        s[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(x.data[i]));
    return s;
}

Currency CUtil::Motorola(const ByteArray &b)
{
    if (!b.bounded) fail(err::SubscriptOutOfRange);
    const size_t n = b.data.size();
    if (n == 0) return Currency{0};
    // The place value of the first element is itself a currency amount: from 8 elements on it
    // is beyond the currency range whatever the bytes hold.
    qint64 factor = Currency::Scale;
    for (size_t i = 1; i < n; ++i) {
        if (__builtin_mul_overflow(factor, qint64{256}, &factor)) fail(err::Overflow);
    }
    qint64 sum = 0;
    for (size_t i = 0; i < n; ++i) {
        qint64 term = 0;
        if (__builtin_mul_overflow(static_cast<qint64>(b.data[i]), factor, &term) ||
            __builtin_add_overflow(sum, term, &sum))
            fail(err::Overflow);
        factor /= 256;
    }
    return Currency{sum};
}

QString CUtil::ToASCII(QString &x, qint32 HexMode)
{
    if (x.isEmpty()) return {};
    switch (HexMode) {
    case HEX_FIXED_DELIM:
        return readHexPairs(x, 3);
    case HEX_FIXED_NO_DELIM:
        return readHexPairs(x, 2);
    case HEX_VARIABLE_DELIM: {
        // Each piece is read on its own, so an odd piece is padded, not the caller's text.
        QString out;
        for (const QString &piece : x.split(u' ')) {
            QString p = piece;
            out += ToASCII(p, HEX_VARIABLE_NO_DELIM);
        }
        return out;
    }
    case HEX_VARIABLE_NO_DELIM:
        if (x.size() % 2 != 0) x.prepend(u'0');
        return readHexPairs(x, 2);
    default:
        return {};
    }
}

QString CUtil::HexBytes(const Variant &v, const Variant &Size)
{
    const std::optional<QString> hex = platformHex(v);
    if (Size.isNull()) {
        // The hex of Null is Null, which a text result cannot hold.
        if (!hex) fail(err::InvalidUseOfNull);
        return *hex;
    }
    const Variant size = Size.isMissing() ? Variant(static_cast<qint32>(2)) : Size;
    return Rpad(hex ? Variant(*hex) : Variant::null(), size, QStringLiteral("0")).toString();
}

QString CUtil::CHex(const Variant &x)
{
    switch (x.type()) {
    case VarType::Long:
        return QStringLiteral("0x") + (QStringLiteral("00000000") + *platformHex(x)).right(8);
    case VarType::Integer:
        return QStringLiteral("0x") + (QStringLiteral("0000") + *platformHex(x)).right(4);
    case VarType::Byte:
        return QStringLiteral("0x") + (QStringLiteral("00") + *platformHex(x)).right(2);
    default:
        return QStringLiteral("ERROR");
    }
}

QString CUtil::ToHex(const QString &x, qint32 HexMode)
{
    // Every code is 0-255, so the two-digit form of a byte is always its zero-padded hex and the
    // variable form is the same without a leading zero. Written straight into a buffer of the
    // largest size the layout can need: appending character by character costs several times
    // the conversion itself.
    if (HexMode != HEX_FIXED_DELIM && HexMode != HEX_FIXED_NO_DELIM && HexMode != HEX_VARIABLE_DELIM) {
        // No layout is settled for variable-width hex without delimiters.
        return {};
    }
    const qsizetype n = x.size();
    const char16_t *in = reinterpret_cast<const char16_t *>(x.constData());
    QString out(n * (HexMode == HEX_FIXED_NO_DELIM ? 2 : 3), Qt::Uninitialized);
    char16_t *const begin = reinterpret_cast<char16_t *>(out.data());
    char16_t *o = begin;
    // The fixed layouts are what callers use on whole buffers: one loop each, without a test of
    // the layout per byte, both digits of a byte copied at once from a table, and the codes above
    // 255 gathered in one value and refused after the loop (the text made is thrown away then).
    char16_t seen = 0;
    if (HexMode == HEX_FIXED_NO_DELIM) {
        for (qsizetype i = 0; i < n; ++i, o += 2) {
            seen |= in[i];
            std::memcpy(o, kHexPairs[in[i] & 0xFF].data(), sizeof(char16_t) * 2);
        }
    } else if (HexMode == HEX_FIXED_DELIM) {
        for (qsizetype i = 0; i < n; ++i, o += 3) {
            seen |= in[i];
            std::memcpy(o, kHexPairs[in[i] & 0xFF].data(), sizeof(char16_t) * 2);
            o[2] = u' ';
        }
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            seen |= in[i];
            const auto k = static_cast<quint8>(in[i]);
            if (k >= 16) *o++ = kHexDigits[k >> 4];
            *o++ = kHexDigits[k & 0xF];
            *o++ = u' ';
        }
    }
    if (seen > 255) fail(err::InvalidCall);
    out.truncate(o - begin);
    return out;
}

qint32 CUtil::LO(qint32 x)
{
    return static_cast<qint32>(static_cast<quint32>(x) & 0xFFFF);
}

qint32 CUtil::HI(qint32 x)
{
    return static_cast<qint32>(static_cast<quint32>(x) >> 16);
}

QString CUtil::Roman(qint16 iNum)
{
    if (iNum < 1 || iNum > 3999) return QStringLiteral("*Undefined*");
    struct Letters
    {
        char16_t one, five, ten;
    };
    static constexpr Letters kPlaces[] = {{u'c', u'd', u'm'}, {u'x', u'l', u'c'}, {u'i', u'v', u'x'}};
    QString s(iNum / 1000, u'm');
    int rest = iNum % 1000;
    int divisor = 100;
    for (const Letters &p : kPlaces) {
        const int digit = rest / divisor;
        rest %= divisor;
        divisor /= 10;
        if (digit == 9) {
            s += p.one;
            s += p.ten;
        } else if (digit >= 5) {
            s += p.five;
            s += QString(digit - 5, p.one);
        } else if (digit == 4) {
            s += p.one;
            s += p.five;
        } else {
            s += QString(digit, p.one);
        }
    }
    return s;
}

QString CUtil::MKI(qint16 x)
{
    return littleEndian(static_cast<quint16>(x), 2);
}

qint16 CUtil::CVI(const QString &x)
{
    if (!hasLength(x, 2)) return 0;
    return static_cast<qint16>(static_cast<quint16>(fromLittleEndian(x, 2)));
}

QString CUtil::MKL(qint32 x)
{
    return littleEndian(static_cast<quint32>(x), 4);
}

qint32 CUtil::CVL(const QString &x)
{
    if (!hasLength(x, 4)) return 0;
    return static_cast<qint32>(static_cast<quint32>(fromLittleEndian(x, 4)));
}

QString CUtil::MKS(float x)
{
    return littleEndian(std::bit_cast<quint32>(x), 4);
}

float CUtil::CVS(const QString &x)
{
    if (!hasLength(x, 4)) return 0;
    return std::bit_cast<float>(static_cast<quint32>(fromLittleEndian(x, 4)));
}

QString CUtil::MKD(double x)
{
    return littleEndian(std::bit_cast<quint64>(x), 8);
}

double CUtil::CVD(const QString &x)
{
    if (!hasLength(x, 8)) return 0;
    return std::bit_cast<double>(fromLittleEndian(x, 8));
}

float CUtil::CVSMBF(const QString &Num)
{
    if (Num.size() != 4) return 0;
    const quint64 bits = fromLittleEndian(Num, 4);
    if (bits == 0) return 0;
    const auto exponent = static_cast<int>(bits >> 24);
    const bool negative = (bits >> 23) & 1;
    // 24 mantissa bits with the implied leading 1; as a fraction it is 0.5 <= m < 1, exact in a
    // single. The product is exact in a double, so the conversion to single is the one rounding
    // (it only rounds below the single's normal range, exponent bytes 0 to 2).
    const auto mantissa = static_cast<quint32>((bits & 0x7FFFFF) | 0x800000);
    const double value = std::ldexp(static_cast<double>(mantissa), exponent - 128 - 24);
    const auto single = static_cast<float>(value);
    return negative ? -single : single;
}

double CUtil::CVDMBF(const QString &Num)
{
    if (Num.size() != 8) return 0;
    const quint64 bits = fromLittleEndian(Num, 8);
    if (bits == 0) return 0;
    const auto exponent = static_cast<int>(bits >> 56);
    const bool negative = (bits >> 55) & 1;
    // 56 mantissa bits: converting the integer to double rounds once to 53 bits, halves to
    // even; scaling by a power of two afterwards is exact (the result stays a normal double).
    const quint64 mantissa = (bits & 0x7FFFFFFFFFFFFFull) | 0x80000000000000ull;
    const double value = std::ldexp(static_cast<double>(static_cast<qint64>(mantissa)), exponent - 128 - 56);
    return negative ? -value : value;
}

} // namespace vexl
