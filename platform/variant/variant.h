// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>
#include <memory>
#include <variant>
#include <vector>

namespace vexl {

class Object;

// Type tags, numbered as the original interfaces number them (VarType codes).
enum class VarType : quint16 {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Missing = 10, // an omitted optional argument (the original's "error" variant)
    Boolean = 11,
    Variant = 12, // only as a declared parameter type: any value
    Byte = 17,
    ByteArray = 8209, // array of Byte
};

// Currency: a 64-bit count of ten-thousandths.
struct Currency
{
    qint64 value = 0;
    static constexpr qint64 Scale = 10000;
    friend bool operator==(Currency, Currency) = default;
};

// A byte array with its lower bound; an array that was never dimensioned has no bounds.
struct ByteArray
{
    bool bounded = false;
    qint32 lower = 0;
    std::vector<quint8> data;

    qint32 upper() const { return lower + static_cast<qint32>(data.size()) - 1; }
    friend bool operator==(const ByteArray &, const ByteArray &) = default;
};

// The interfaces' tagged value. Conversions follow the original's rules: a text that holds a
// number converts to it, Empty reads as 0 or "", a value that does not fit fails with the
// overflow error (6), a value of the wrong kind with the type-mismatch error (13), Null with
// the invalid-use-of-Null error (94).
class Variant
{
public:
    Variant() = default;
    Variant(bool v) : m_type(VarType::Boolean), m_value(v) {}
    Variant(quint8 v) : m_type(VarType::Byte), m_value(static_cast<qint64>(v)) {}
    Variant(qint16 v) : m_type(VarType::Integer), m_value(static_cast<qint64>(v)) {}
    Variant(qint32 v) : m_type(VarType::Long), m_value(static_cast<qint64>(v)) {}
    Variant(float v) : m_type(VarType::Single), m_value(static_cast<double>(v)) {}
    Variant(double v) : m_type(VarType::Double), m_value(v) {}
    Variant(Currency v) : m_type(VarType::Currency), m_value(v.value) {}
    Variant(const QString &v) : m_type(VarType::String), m_value(v) {}
    Variant(std::shared_ptr<Object> v) : m_type(VarType::Object), m_value(std::move(v)) {}
    Variant(ByteArray v) : m_type(VarType::ByteArray), m_value(std::move(v)) {}
    Variant(const char *) = delete; // would silently become a Boolean

    static Variant null();
    static Variant missing();
    static Variant date(double v);

    VarType type() const { return m_type; }
    bool isEmpty() const { return m_type == VarType::Empty; }
    bool isNull() const { return m_type == VarType::Null; }
    bool isMissing() const { return m_type == VarType::Missing; }
    bool isString() const { return m_type == VarType::String; }
    bool isNumeric() const; // a number type, Boolean or Empty (the original's IsNumeric test on the tag)

    bool toBool() const;
    quint8 toByte() const;
    qint16 toInteger() const;
    qint32 toLong() const;
    float toSingle() const;
    double toDouble() const;
    Currency toCurrency() const;
    double toDate() const;
    QString toString() const;
    std::shared_ptr<Object> toObject() const;
    ByteArray toByteArray() const;

    // The value converted to another type tag (Variant keeps it as it is).
    Variant convertedTo(VarType type) const;

    // Text for display: like toString(), but Null shows as "Null" and Missing as "Missing".
    QString displayText() const;

    // Strict equality of tag and value (for tests and containers, not the language's "=").
    friend bool operator==(const Variant &, const Variant &);

private:
    double numberValue() const; // the value as a double, raising 13 or 94 as the conversions do

    VarType m_type = VarType::Empty;
    std::variant<std::monostate, bool, qint64, double, QString, std::shared_ptr<Object>, ByteArray> m_value;
};

// Reads a number as the original's Val-like conversions do: optional blanks, sign, digits with
// one decimal point, an exponent with E or D, or &H / &O prefixes. Returns false when the text
// is not a number.
bool parseNumber(const QString &text, double &out);

// Formats a double as the original does: up to 15 significant digits, plain notation for
// exponents -5 < e < 15, else "1.5E+20" with at least two exponent digits.
QString formatDouble(double value, int significantDigits = 15);

// Rounds halves to the even neighbour.
double roundEven(double value);

// A Date runs from 1 January 100 to 31 December 9999, any time of those days: the value itself
// when it lies in that range, else the overflow error (6).
double checkedDate(double value);

} // namespace vexl
