// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/variant/variant.h"

#include "platform/errors/errors.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vexl {

Variant Variant::null()
{
    // A default-constructed Variant whose tag is switched to Null; only the tag marks it.
    Variant v;
    v.m_type = VarType::Null;
    return v;
}

Variant Variant::missing()
{
    // Missing marks an omitted optional argument, and convertedTo keeps it as Missing whatever the
    // target type.
    Variant v;
    v.m_type = VarType::Missing;
    return v;
}

Variant Variant::date(double v)
{
    // The serial day number sits in the same double slot as a Double, and only the tag differs, so
    // numberValue reads both alike.
    Variant r(v);
    r.m_type = VarType::Date;
    return r;
}

bool Variant::isNumeric() const
{
    // Empty and Boolean count as numeric. Date, String and the rest do not, even though
    // numberValue can turn a Date or a numeric string into a number.
    switch (m_type) {
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
        return true;
    default:
        return false;
    }
}

double roundEven(double value)
{
    // nearbyint rounds in the current mode, which is to-nearest-even unless someone changed it.
    return std::nearbyint(value);
}

bool parseNumber(const QString &text, double &out)
{
    // Accepts surrounding blanks, one leading sign, &H or &O literals, and decimals with an E or D
    // exponent. On every failure it returns false and leaves out unchanged.
    const QString s = text.trimmed();
    if (s.isEmpty()) return false;
    qsizetype i = 0;
    bool negative = false;
    if (s[i] == u'+' || s[i] == u'-') {
        negative = s[i] == u'-';
        ++i;
    }
    // The i + 1 test requires a character after the &. A lone "&" falls through to the decimal
    // check and fails there.
    if (i + 1 < s.size() && s[i] == u'&') {
        const QChar kind = s[i + 1].toUpper();
        int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base == 0) return false;
        bool ok = false;
        const qulonglong raw = s.mid(i + 2).toULongLong(&ok, base);
        // A value wider than 32 bits makes the text non-numeric rather than raising overflow.
        if (!ok || raw > 0xFFFFFFFFull) return false;
        // &H literals of up to four digits are 16-bit, longer ones 32-bit, as the original reads them.
        double value;
        // Digits are counted after the prefix. "&HFFFF" has four digits and becomes 16-bit -1,
        // while "&H0FFFF" has five and becomes 32-bit 65535. Octal allows six digits, so
        // "&O177777" is also -1.
        if (s.size() - i - 2 <= (base == 16 ? 4 : 6) && raw <= 0xFFFF)
            value = static_cast<qint16>(static_cast<quint16>(raw));
        else
            value = static_cast<qint32>(static_cast<quint32>(raw));
        // The sign is applied after the two's-complement reading, so "-&HFFFF" gives 1.
        out = negative ? -value : value;
        return true;
    }
    QString digits = s.mid(i);
    // The original accepts D as an exponent letter too.
    for (QChar &c : digits) {
        if (c == u'd' || c == u'D') c = u'E';
    }
    bool seenDigit = false;
    for (qsizetype k = 0; k < digits.size(); ++k) {
        const QChar c = digits[k];
        // Only ASCII digits pass; other Unicode digits that isDigit accepts make the text
        // non-numeric.
        if (c.isDigit() && c.unicode() < 128) {
            seenDigit = true;
            continue;
        }
        if (c == u'.' || c == u'E' || c == u'e' ||
            ((c == u'+' || c == u'-') && k > 0 && (digits[k - 1] == u'E' || digits[k - 1] == u'e')))
            continue;
        return false;
    }
    // Rejects text such as "." or "E" that contains no digit at all.
    if (!seenDigit) return false;
    bool ok = false;
    double value = digits.toDouble(&ok);
    if (!ok) return false;
    out = negative ? -value : value;
    return true;
}

QString formatDouble(double value, int significantDigits)
{
    // Both +0 and -0 print as "0".
    if (value == 0) return QStringLiteral("0");
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    char buf[64];
    // %G chooses fixed or exponent form by magnitude and drops trailing zeros. Callers pass 15
    // digits for a Double and 7 for a Single.
    std::snprintf(buf, sizeof buf, "%.*G", significantDigits, value);
    QString text = QString::fromLatin1(buf);
    // printf writes 1E+20 as "1E+20" already; trim a zero-padded exponent to at least two digits.
    const qsizetype e = text.indexOf(u'E');
    if (e >= 0) {
        QString mantissa = text.left(e);
        QChar sign = text[e + 1];
        QString exp = text.mid(e + 2);
        // Keeps at least two exponent digits: "1E+005" becomes "1E+05", while "1E+20" is left as
        // is.
        while (exp.size() > 2 && exp.startsWith(u'0'))
            exp.remove(0, 1);
        text = mantissa + u'E' + sign + exp;
    }
    return text;
}

namespace {

[[noreturn]] void mismatch()
{
    raiseStandard(err::TypeMismatch);
}

[[noreturn]] void overflow()
{
    raiseStandard(err::Overflow);
}

template <typename T> T checkedWhole(double v)
{
    // Rounding happens before the range check. For qint16, 32767.5 rounds to 32768 and overflows,
    // while 32766.5 becomes 32766.
    const double r = roundEven(v);
    // NaN fails every comparison, so it needs its own test to reach overflow.
    if (std::isnan(r) || r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        overflow();
    return static_cast<T>(r);
}

QString formatCurrency(qint64 v)
{
    const bool negative = v < 0;
    // Negating in unsigned arithmetic keeps the most negative qint64 from overflowing.
    const quint64 mag = negative ? 0 - static_cast<quint64>(v) : static_cast<quint64>(v);
    QString text = QString::number(mag / Currency::Scale);
    quint64 frac = mag % Currency::Scale;
    if (frac) {
        // With ten-thousandths, a stored 12500 splits into whole 1 and fraction 2500. The fraction
        // pads to "2500", trims to "25", and prints as "1.25"; a value with no fraction, such as
        // 30000, prints "3".
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith(u'0'))
            f.chop(1);
        text += u'.' + f;
    }
    return negative ? u'-' + text : text;
}

QString formatDate(double value)
{
    // Days since 1899-12-30; the fraction is the time of day whatever the sign of the day.
    const double days = std::trunc(value);
    // fabs keeps the time positive for days before the base date. -1.25 gives day -1, which is
    // 12/29/1899, plus 0.25, which is 6:00:00 AM.
    const double fraction = std::fabs(value - days);
    const QDate base(1899, 12, 30);
    const QDate date = base.addDays(static_cast<qint64>(days));
    const int seconds = static_cast<int>(roundEven(fraction * 86400.0));
    const QTime time = QTime(0, 0).addSecs(seconds);
    const QString dateText = date.toString(QStringLiteral("M/d/yyyy"));
    const QString timeText = time.toString(QStringLiteral("h:mm:ss AP"));
    // Midnight prints the date alone and day 0 prints the time alone, so 0 shows "12/30/1899" and
    // 0.5 shows "12:00:00 PM".
    if (seconds == 0) return dateText;
    if (days == 0) return timeText;
    return dateText + u' ' + timeText;
}

} // namespace

double Variant::numberValue() const
{
    // All numeric to* conversions go through here. Null raises invalid use of Null; Object,
    // ByteArray and non-numeric text raise type mismatch.
    switch (m_type) {
    case VarType::Empty:
        return 0;
    case VarType::Null:
        raiseStandard(err::InvalidUseOfNull);
    case VarType::Boolean:
        // True is -1, so bitwise Not and numeric use agree.
        return std::get<bool>(m_value) ? -1 : 0;
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
        return static_cast<double>(std::get<qint64>(m_value));
    case VarType::Currency:
        return static_cast<double>(std::get<qint64>(m_value)) / Currency::Scale;
    case VarType::Single:
    case VarType::Double:
    case VarType::Date:
        return std::get<double>(m_value);
    case VarType::String: {
        double v;
        // Numeric text parses first, so " &H10 " reads as 16.
        if (parseNumber(std::get<QString>(m_value), v)) return v;
        // The original also reads the words True and False where a number is wanted.
        const QString t = std::get<QString>(m_value).trimmed();
        if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return -1;
        if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return 0;
        mismatch();
    }
    default:
        mismatch();
    }
}

bool Variant::toBool() const
{
    if (m_type == VarType::Boolean) return std::get<bool>(m_value);
    // Any nonzero number is true; "0" is false, and "abc" raises type mismatch.
    return numberValue() != 0;
}

quint8 Variant::toByte() const
{
    // A stored Byte is already in range, so no check is needed.
    if (m_type == VarType::Byte) return static_cast<quint8>(std::get<qint64>(m_value));
    return checkedWhole<quint8>(numberValue());
}

qint16 Variant::toInteger() const
{
    if (m_type == VarType::Integer || m_type == VarType::Byte)
        return static_cast<qint16>(std::get<qint64>(m_value));
    return checkedWhole<qint16>(numberValue());
}

qint32 Variant::toLong() const
{
    // Smaller whole types are stored as qint64 and narrow without a check.
    if (m_type == VarType::Long || m_type == VarType::Integer || m_type == VarType::Byte)
        return static_cast<qint32>(std::get<qint64>(m_value));
    if (m_type == VarType::Currency) {
        // Round the ten-thousandths exactly instead of going through a double.
        const qint64 c = std::get<qint64>(m_value);
        qint64 whole = c / Currency::Scale;
        const qint64 rest = c % Currency::Scale;
        // Rounds half to even on the remainder: 2.5 stays 2 and 3.5 becomes 4. Division truncates
        // toward zero, so negatives have a negative rest: -2.5 stays -2, while -3.5 becomes -4.
        if (rest > 5000 || (rest == 5000 && (whole & 1)))
            ++whole;
        else if (rest < -5000 || (rest == -5000 && (whole & 1)))
            --whole;
        if (whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max())
            overflow();
        return static_cast<qint32>(whole);
    }
    return checkedWhole<qint32>(numberValue());
}

float Variant::toSingle() const
{
    const double v = numberValue();
    // Only finite values beyond float's range overflow. Infinity and NaN pass through, and values
    // too small for float become zero or denormal.
    if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) overflow();
    return static_cast<float>(v);
}

double Variant::toDouble() const
{
    return numberValue();
}

Currency Variant::toCurrency() const
{
    if (m_type == VarType::Currency) return Currency{std::get<qint64>(m_value)};
    // Whole types scale exactly, without going through a double.
    if (m_type == VarType::Long || m_type == VarType::Integer || m_type == VarType::Byte)
        return Currency{std::get<qint64>(m_value) * Currency::Scale};
    const double scaled = roundEven(numberValue() * Currency::Scale);
    // The upper bound is exclusive because 2^63 does not fit in qint64. NaN fails both comparisons
    // and overflows.
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0)) overflow();
    return Currency{static_cast<qint64>(scaled)};
}

double checkedDate(double value)
{
    // The first day's times lie below its midnight: -657434.5 is 1 January 100, noon.
    if (!(value > -657435.0 && value < 2958466.0)) overflow();
    return value;
}

double Variant::toDate() const
{
    if (m_type == VarType::String) {
        const QString t = std::get<QString>(m_value).trimmed();
        // Formats are tried in order and the first valid parse wins. The first format needs
        // seconds and AM/PM.
        for (const QString &format : {QStringLiteral("M/d/yyyy h:mm:ss AP"), QStringLiteral("M/d/yyyy"),
                                      QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-MM-ddTHH:mm:ss")}) {
            const QDateTime dt = QDateTime::fromString(t, format);
            if (dt.isValid()) {
                // "1/1/1900" is 2 days after the base date; a time of 12:00 adds 0.5.
                const double days = QDate(1899, 12, 30).daysTo(dt.date());
                const double time = dt.time().msecsSinceStartOfDay() / 86400000.0;
                // Before day 0 the time of day counts away from zero, as the text of a Date shows it.
                return checkedDate(days < 0 ? days - time : days + time);
            }
        }
        // A time alone is a time of day 0, as such a Date shows itself.
        const QTime time = QTime::fromString(t, QStringLiteral("h:mm:ss AP"));
        // A time alone returns a fraction in 0..1 with no range check.
        if (time.isValid()) return time.msecsSinceStartOfDay() / 86400000.0;
    }
    // Text matching no format is read as a number, so "45000" converts; other text raises type
    // mismatch.
    return checkedDate(numberValue());
}

QString Variant::toString() const
{
    switch (m_type) {
    case VarType::Empty:
        // Empty gives an empty string, while Null raises.
        return {};
    case VarType::Null:
        raiseStandard(err::InvalidUseOfNull);
    case VarType::Boolean:
        return std::get<bool>(m_value) ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
        return QString::number(std::get<qint64>(m_value));
    case VarType::Currency:
        return formatCurrency(std::get<qint64>(m_value));
    case VarType::Single:
        // A Single is held as a double, but only 7 significant digits are printed.
        return formatDouble(std::get<double>(m_value), 7);
    case VarType::Double:
        return formatDouble(std::get<double>(m_value), 15);
    case VarType::Date:
        return formatDate(std::get<double>(m_value));
    case VarType::String:
        return std::get<QString>(m_value);
    case VarType::ByteArray: {
        const ByteArray &a = std::get<ByteArray>(m_value);
        QString s(static_cast<qsizetype>(a.data.size()), Qt::Uninitialized);
        for (size_t i = 0; i < a.data.size(); ++i)
            s[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(a.data[i]));
        return s;
    }
    default:
        mismatch();
    }
}

std::shared_ptr<Object> Variant::toObject() const
{
    // Every other type, Empty included, raises type mismatch.
    if (m_type != VarType::Object) mismatch();
    return std::get<std::shared_ptr<Object>>(m_value);
}

ByteArray Variant::toByteArray() const
{
    if (m_type == VarType::ByteArray) return std::get<ByteArray>(m_value);
    if (m_type == VarType::String) {
        // A byte string becomes a zero-based array, one element per character.
        const QString &s = std::get<QString>(m_value);
        ByteArray a;
        // An empty string gives an unbounded empty array, the same as Empty; a non-empty one is
        // marked bounded.
        if (s.isEmpty()) return a;
        a.bounded = true;
        a.data.reserve(static_cast<size_t>(s.size()));
        for (QChar c : s) {
            // A character above 255 raises partway through, and no array is returned.
            if (c.unicode() > 255) mismatch();
            a.data.push_back(static_cast<quint8>(c.unicode()));
        }
        return a;
    }
    if (m_type == VarType::Empty) return {};
    // Numbers and every type not handled above raise type mismatch.
    mismatch();
}

Variant Variant::convertedTo(VarType type) const
{
    // Each branch builds a Variant with the target tag. A Variant target returns the value
    // unchanged, and Empty, Null and Missing targets discard the value.
    switch (type) {
    case VarType::Variant:
        return *this;
    case VarType::Boolean:
        return Variant(toBool());
    case VarType::Byte:
        return Variant(toByte());
    case VarType::Integer:
        return Variant(toInteger());
    case VarType::Long:
        return Variant(toLong());
    case VarType::Single:
        return Variant(toSingle());
    case VarType::Double:
        return Variant(toDouble());
    case VarType::Currency:
        return Variant(toCurrency());
    case VarType::Date:
        // The result goes through date() so its tag is Date, not Double.
        return Variant::date(toDate());
    case VarType::String:
        return Variant(toString());
    case VarType::Object:
        return Variant(toObject());
    case VarType::ByteArray:
        return Variant(toByteArray());
    case VarType::Empty:
        return Variant();
    case VarType::Null:
        return Variant::null();
    case VarType::Missing:
        return Variant::missing();
    }
    // Reached only for a tag value not listed in the switch.
    mismatch();
}

QString Variant::displayText() const
{
    // Unlike toString, Null, Missing and Object print as words instead of raising.
    if (m_type == VarType::Null) return QStringLiteral("Null");
    if (m_type == VarType::Missing) return QStringLiteral("Missing");
    if (m_type == VarType::Object) return QStringLiteral("Object");
    return toString();
}

bool operator==(const Variant &a, const Variant &b)
{
    // Tags must match exactly, so Integer 1 and Long 1 differ, as do a Date and a Double holding
    // the same number.
    return a.m_type == b.m_type && a.m_value == b.m_value;
}

} // namespace vexl
