// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/errors/errors.h"
#include "platform/variant/checked.h"
#include "platform/variant/dispatch.h"
#include "platform/variant/variant.h"
#include "support/fixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <new>

using vexl::testing::errorOf;

using namespace vexl;

namespace {

TEST(VariantText, FollowsTheOriginalsValueToTextRules)
{
    struct Case
    {
        // Variant::date builds a Date from a day number: day 36526 is 1/1/2000, a fraction of .5
        // adds noon, and a zero fraction drops the time from the text.
        Variant value;
        const char16_t *text;
    } cases[] = {
        {Variant(), u""},
        {Variant(true), u"True"},
        {Variant(false), u"False"},
        {Variant(qint16(-5)), u"-5"},
        {Variant(qint32(2000)), u"2000"},
        {Variant(quint8(255)), u"255"},
        {Variant(1.5), u"1.5"},
        {Variant(0.1), u"0.1"},
        {Variant(0.0001), u"0.0001"},
        {Variant(0.00001), u"1E-05"},
        {Variant(1e15), u"1E+15"},
        {Variant(123456789012345.0), u"123456789012345"},
        {Variant(1.0 / 3.0), u"0.333333333333333"},
        {Variant(3.14159274f), u"3.141593"},
        {Variant(Currency{-12345}), u"-1.2345"},
        {Variant(Currency{50000}), u"5"},
        {Variant::date(36526.0), u"1/1/2000"},
        {Variant::date(36526.5), u"1/1/2000 12:00:00 PM"},
    };
    // Each case pairs a value with the text toString() gives. Empty gives empty text and Booleans
    // give True or False. A double keeps up to 15 significant digits and takes exponent form from
    // 0.00001 down and from 1E+15 up. A float keeps 7 significant digits, and Currency is shown in
    // units of ten thousandths.
    for (const Case &c : cases)
        EXPECT_EQ(c.value.toString(), QString::fromUtf16(c.text)) << "type " << int(c.value.type());
}

// Text to Date is the inverse of Date to text on both sides of day 0: before it the time of day
// counts away from zero (-1.25 is 29 December 1899, 6 AM).
TEST(VariantDates, TextAndDateConvertBothWaysAcrossDayZero)
{
    struct Case
    {
        // The whole part counts days and the fraction is the time of day.
        double date;
        const char16_t *text;
    } cases[] = {
        {-1.25, u"12/29/1899 6:00:00 AM"},
        {-1.75, u"12/29/1899 6:00:00 PM"},
        {-1.0, u"12/29/1899"},
        {-2.5, u"12/28/1899 12:00:00 PM"},
        {1.25, u"12/31/1899 6:00:00 AM"},
        {36526.5, u"1/1/2000 12:00:00 PM"},
        {0.25, u"6:00:00 AM"},
        {-657434.5, u"1/1/0100 12:00:00 PM"},
        {2958465.75, u"12/31/9999 6:00:00 PM"},
    };
    // Each case is checked three ways: Date to text, text back to a day number through toDate(),
    // and text converted to a Date-typed Variant, which must equal the Date built directly.
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(Variant::date(c.date).toString(), text) << c.date;
        EXPECT_DOUBLE_EQ(Variant(text).toDate(), c.date) << text.toStdString();
        EXPECT_EQ(Variant(text).convertedTo(VarType::Date), Variant::date(c.date)) << text.toStdString();
    }
    // A number outside the days a Date has overflows, as the text of such a day cannot be read.
    for (double outside : {-657435.0, 2958466.0, 1e300, -1e300, std::nan("")})
        EXPECT_EQ(errorOf([&] { Variant(outside).convertedTo(VarType::Date); }), err::Overflow) << outside;
    // A year before 100 in text overflows too, in line with -657434.5 being noon on 1/1/0100 in
    // the table.
    EXPECT_EQ(errorOf([&] { Variant(QStringLiteral("1/1/0099")).toDate(); }), err::Overflow);
    // A plain number converts unchanged while it stays above -657435, which already overflows.
    EXPECT_DOUBLE_EQ(Variant(-657434.99).toDate(), -657434.99);
}

TEST(VariantNumbers, RoundHalvesToEvenAndOverflowAtTheWidth)
{
    // Notable cases: the hex text &HFFFF read as an Integer is -1, True converts to -1, and an
    // Empty value gives 0. Null raises InvalidUseOfNull and empty text a type mismatch. 32767.5
    // rounds to 32768 and so overflows an Integer, and 4294967296 overflows a Long.
    struct Case
    {
        Variant value;
        qint64 expected; // INT64_MIN marks an expected error
        // Expected error number, 0 for none; when it is nonzero, `expected` is not compared.
        qint32 error;
        // Target of the conversion; anything other than Integer or Byte goes through toLong().
        VarType to;
    } cases[] = {
        {Variant(2.5), 2, 0, VarType::Integer},
        {Variant(3.5), 4, 0, VarType::Integer},
        {Variant(-2.5), -2, 0, VarType::Long},
        {Variant(32767.4), 32767, 0, VarType::Integer},
        {Variant(32767.5), 0, err::Overflow, VarType::Integer},
        {Variant(QStringLiteral(" 42 ")), 42, 0, VarType::Long},
        {Variant(QStringLiteral("&HFF")), 255, 0, VarType::Long},
        {Variant(QStringLiteral("&HFFFF")), -1, 0, VarType::Integer},
        {Variant(QStringLiteral("1e3")), 1000, 0, VarType::Long},
        {Variant(QStringLiteral("abc")), 0, err::TypeMismatch, VarType::Long},
        {Variant(QStringLiteral("")), 0, err::TypeMismatch, VarType::Long},
        {Variant(), 0, 0, VarType::Long},
        {Variant(true), -1, 0, VarType::Integer},
        {Variant::null(), 0, err::InvalidUseOfNull, VarType::Long},
        {Variant(256.0), 0, err::Overflow, VarType::Byte},
        {Variant(Currency{25000}), 2, 0, VarType::Long},
        {Variant(Currency{35000}), 4, 0, VarType::Long},
        {Variant(4294967296.0), 0, err::Overflow, VarType::Long},
    };
    for (const Case &c : cases) {
        qint64 got = 0;
        // errorOf returns the raised error number, or 0 when nothing is raised, so got keeps 0
        // after a failed conversion.
        const qint32 e = errorOf([&] {
            got = c.to == VarType::Integer ? c.value.toInteger()
                  : c.to == VarType::Byte  ? c.value.toByte()
                                           : c.value.toLong();
        });
        // displayText() names the failing value in the failure message.
        EXPECT_EQ(e, c.error) << c.value.displayText().toStdString();
        if (!c.error) {
            EXPECT_EQ(got, c.expected) << c.value.displayText().toStdString();
        }
    }
}

// Text with five decimals rounds to four (1.23456 becomes 12346 ten-thousandths), an integer
// scales by 10000 (-7 becomes -70000), and a double beyond the Currency range overflows.
TEST(VariantNumbers, CurrencyKeepsTenThousandthsExactly)
{
    EXPECT_EQ(Variant(QStringLiteral("1.23456")).toCurrency().value, 12346);
    EXPECT_EQ(Variant(qint32(-7)).toCurrency().value, -70000);
    EXPECT_EQ(errorOf([] { Variant(1e300).toCurrency(); }), err::Overflow);
}

// A number is not an object. Text turns into one byte per character while every character is below
// U+0100 ("A" and "ÿ" give 0x41 and 0xff); a higher character is a type mismatch, and a null
// QString gives bytes whose bounded flag is false.
TEST(VariantObjects, OnlyObjectsAndByteStringsConvertToThemselves)
{
    EXPECT_EQ(errorOf([] { Variant(qint32(1)).toObject(); }), err::TypeMismatch);
    const ByteArray bytes = Variant(QStringLiteral("A\u00ff")).toByteArray();
    ASSERT_TRUE(bytes.bounded);
    EXPECT_EQ(bytes.data, (std::vector<quint8>{0x41, 0xff}));
    EXPECT_EQ(errorOf([] { Variant(QStringLiteral("\u0100")).toByteArray(); }), err::TypeMismatch);
    EXPECT_FALSE(Variant(QString()).toByteArray().bounded);
}

// checked16 passes values from -32768 to 32767 through unchanged and raises Overflow one past
// either end.
TEST(Checked16, OverflowsOutsideTheSignedRange)
{
    EXPECT_EQ(checked16(32767), 32767);
    EXPECT_EQ(checked16(-32768), -32768);
    EXPECT_EQ(errorOf([] { checked16(32768); }), err::Overflow);
    EXPECT_EQ(errorOf([] { checked16(-32769); }), err::Overflow);
}

// A class with a by-reference argument, an optional one and a member that fails after
// changing its in-out argument.
class Probe : public Object
{
public:
    // Doubles the in-out string and returns twice n as a 32-bit value, so the declared result type
    // is Long.
    qint32 Twice(QString &s, qint16 n)
    {
        s += s;
        return qint32(n) * 2;
    }
    // Changes its in-out argument and then throws std::bad_alloc, which invoke reports as the
    // OutOfMemory error.
    QString Exhaust(QString &s)
    {
        s = QStringLiteral("changed");
        throw std::bad_alloc();
    }
    // Raises after writing s, so a test can see whether the change still reaches the caller.
    void Fail(QString &s)
    {
        s = QStringLiteral("changed");
        raiseStandard(err::InvalidCall);
    }
    // Returns d when v was not passed and d + 1 otherwise, which tells a missing optional Variant
    // from a passed Empty one.
    double Days(double d, const Variant &v) const { return v.isMissing() ? d : d + 1; }
    QString Name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // Built once, on first use, and shared by every Probe. Declaration order sets member indices:
    // Twice 0, Fail 1, Days 2, the Name property's get 3 and let 4, Exhaust 5, so five
    // declarations yield six members.
    const DispatchTable &dispatchTable() const override
    {
        static const DispatchTable table =
            Members<Probe>(QStringLiteral("Probe"))
                .method("Twice", &Probe::Twice, {"s", opt("n", 7)})
                .method("Fail", &Probe::Fail, {"s"})
                .method("Days", &Probe::Days, {as("d", VarType::Date), opt("v")}, VarType::Date)
                .property("Name", &Probe::Name, &Probe::setName)
                .method("Exhaust", &Probe::Exhaust, {"s"})
                .table();
        return table;
    }

private:
    QString m_name;
};

// The builder reads types from the C++ signature: QString& is a by-reference String, qint16 an
// Integer and a qint32 result a Long. as() and an explicit result type override the signature, as
// Days does.
TEST(Dispatch, DeclarationTakesTypesAndWriteBackFromTheSignature)
{
    Probe p;
    const QList<Member> &members = p.dispatchTable().members();
    ASSERT_EQ(members.size(), 6);
    const Member &twice = members[0];
    EXPECT_EQ(twice.kind, MemberKind::Method);
    ASSERT_EQ(twice.params.size(), 2);
    EXPECT_EQ(twice.params[0].type, VarType::String);
    EXPECT_TRUE(twice.params[0].byRef) << "a non-const reference goes back to the caller";
    EXPECT_EQ(twice.params[1].type, VarType::Integer);
    EXPECT_FALSE(twice.params[1].byRef);
    EXPECT_TRUE(twice.params[1].optional);
    EXPECT_EQ(twice.params[1].defaultValue, Variant(qint16(7))) << "the default takes the parameter's type";
    EXPECT_EQ(twice.result, VarType::Long);

    const Member &days = members[2];
    EXPECT_EQ(days.params[0].type, VarType::Date);
    EXPECT_EQ(days.params[1].type, VarType::Variant);
    EXPECT_TRUE(days.params[1].defaultValue.isMissing());
    EXPECT_EQ(days.result, VarType::Date);
    // With one argument v stays missing, so Days returns 2.0; passing an Empty second argument
    // makes v present and the result 3.0, both typed as Date.
    Args one{Variant(2.0)};
    EXPECT_EQ(p.invoke(QStringLiteral("Days"), one), Variant::date(2.0));
    Args two{Variant(2.0), Variant()};
    EXPECT_EQ(p.invoke(QStringLiteral("Days"), two), Variant::date(3.0));

    EXPECT_EQ(members[3].kind, MemberKind::Get);
    EXPECT_EQ(members[3].result, VarType::String);
    EXPECT_EQ(members[4].kind, MemberKind::Let);
    // The Let half of a property returns nothing.
    EXPECT_FALSE(members[4].result.has_value());
    // The setter's String parameter turns the integer 12 into the text "12", which the getter then
    // returns.
    Args value{Variant(qint32(12))};
    p.invoke(QStringLiteral("Name"), value, MemberKind::Let);
    Args none;
    EXPECT_EQ(p.invoke(QStringLiteral("Name"), none), Variant(QStringLiteral("12")));
}

TEST(Dispatch, ConvertsArgumentsFillsDefaultsAndWritesBack)
{
    Probe p;
    // The single argument fills s, so 12 converts to the text "12" and n takes its default 7. The
    // result is 7 * 2 = 14, and s is written back doubled as "1212".
    Args args{Variant(qint32(12))};
    const Variant r = p.invoke(QStringLiteral("twice"), args); // names are case-insensitive
    EXPECT_EQ(r, Variant(qint32(14)));
    EXPECT_EQ(args[0], Variant(QStringLiteral("1212")));

    Args bad{Variant(QStringLiteral("x")), Variant(QStringLiteral("not a number"))};
    // "not a number" cannot convert to the Integer n.
    EXPECT_EQ(errorOf([&] { p.invoke(QStringLiteral("Twice"), bad); }), err::TypeMismatch);
    Args none;
    // With no arguments the required s is missing.
    EXPECT_EQ(errorOf([&] { p.invoke(QStringLiteral("Twice"), none); }), err::ArgumentNotOptional);
    Args tooMany{Variant(), Variant(), Variant()};
    // Three arguments are more than Twice's two parameters.
    EXPECT_EQ(errorOf([&] { p.invoke(QStringLiteral("Twice"), tooMany); }), err::WrongArgumentCount);
    EXPECT_EQ(errorOf([&] { p.invoke(QStringLiteral("Nope"), none); }), err::NoSuchMember);
}

TEST(Dispatch, InOutArgumentKeepsWhatAFailingMemberChanged)
{
    Probe p;
    Args args{Variant(QStringLiteral("before"))};
    // invoke writes by-reference arguments back even when the member raises, so args[0] holds what
    // Fail stored.
    EXPECT_EQ(errorOf([&] { p.invoke(QStringLiteral("Fail"), args); }), err::InvalidCall);
    EXPECT_EQ(args[0], Variant(QStringLiteral("changed")));
}

// Running out of memory in a member called by name is the platform's error 7, not an exception of
// another kind that would end the process.
TEST(Dispatch, OutOfMemoryInAMemberIsError7)
{
    Probe p;
    Args args{Variant(QStringLiteral("before"))};
    // An empty Error that errorOf overwrites with the one it catches.
    Error caught(0, {}, {});
    // The std::bad_alloc arrives as an Error with the catalogue text, and the in-out argument is
    // still written back.
    EXPECT_EQ(errorOf([&] { p.invoke(QStringLiteral("Exhaust"), args); }, &caught), err::OutOfMemory);
    EXPECT_EQ(caught.description(), QStringLiteral("Out of memory"));
    EXPECT_EQ(args[0], Variant(QStringLiteral("changed")));
}

TEST(ErrorState, RaiseSetsAndClearResetsTheThreadsCurrentError)
{
    // raise takes number, source, description, help file and help context; errorOf catches the
    // thrown Error, while currentError() keeps the fields until clearError() sets the number to 0
    // and empties the description.
    EXPECT_EQ(
        errorOf([] { raise(53, QStringLiteral("src"), QStringLiteral("desc"), QStringLiteral("h"), 9); }),
        53);
    EXPECT_EQ(currentError().number, 53);
    EXPECT_EQ(currentError().source, QStringLiteral("src"));
    EXPECT_EQ(currentError().helpContext, 9);
    clearError();
    EXPECT_EQ(currentError().number, 0);
    EXPECT_TRUE(currentError().description.isEmpty());
}

// The error state knows nothing above it: a raise without a source asks the hook the program's
// application object installs.
TEST(ErrorState, DefaultSourceComesFromTheInstalledHook)
{
    setDefaultSourceHook([] { return QStringLiteral("Hooked"); });
    Error caught(0, {}, {});
    EXPECT_EQ(errorOf([] { raiseStandard(err::Overflow); }, &caught), err::Overflow);
    EXPECT_EQ(caught.source(), QStringLiteral("Hooked"));
    EXPECT_EQ(errorOf([] { raiseStandard(err::Overflow, QStringLiteral("Given")); }, &caught), err::Overflow);
    EXPECT_EQ(caught.source(), QStringLiteral("Given"));
    // With no hook the source is a null QString; resetting also keeps the hook out of later tests.
    setDefaultSourceHook(nullptr);
    EXPECT_EQ(errorOf([] { raiseStandard(err::Overflow); }, &caught), err::Overflow);
    EXPECT_EQ(caught.source(), QString());
}

TEST(ErrorCatalogue, KnowsTheNumbersTheLibraryRaisesAndFallsBackToTheGenericText)
{
    for (qint32 n : {5, 6, 9, 13, 51, 52, 53, 57, 58, 61, 67, 68, 70, 71, 74, 75, 76, 326})
        EXPECT_TRUE(hasStandardMessage(n)) << n;
    EXPECT_EQ(standardMessage(53), QStringLiteral("File not found"));
    EXPECT_EQ(standardMessage(6), QStringLiteral("Overflow"));
    // A number with no catalogue entry gets the generic application-defined message.
    EXPECT_EQ(standardMessage(-2147221398), QStringLiteral("Application-defined or object-defined error"));
}

} // namespace
