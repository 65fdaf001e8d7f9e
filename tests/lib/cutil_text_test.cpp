// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CUtil text operations: replacement, the token family, quoting, padding and the confirmation prompt.

#include "platform/errors/errors.h"
#include "support/fixtures.h"
#include "vexl/cutil.h"

#include <QFile>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using vexl::testing::errorOf;

namespace vexl {
namespace {

const QString CRLF = QStringLiteral("\r\n");
const qint32 kInvalidParameterRaised = -2147221504 + 102;

QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// Readable case names in failure messages.
std::string str(const char16_t *text)
{
    return text ? QString::fromUtf16(text).toStdString() : std::string("(default)");
}

class CUtilText : public ::testing::Test
{
protected:
    CUtil m_util;
};

// ---- ReplaceString ----------------------------------------------------------------------------

struct ReplaceCase
{
    const char16_t *search;
    const char16_t *replace;
    const char16_t *text;
    QString expected;
};

void PrintTo(const ReplaceCase &c, std::ostream *os)
{
    *os << str(c.search) << " -> " << str(c.replace) << " in " << str(c.text);
}

class ReplaceStringCases : public CUtilText, public ::testing::WithParamInterface<ReplaceCase>
{
};

TEST_P(ReplaceStringCases, RewritesTextInPlace)
{
    const ReplaceCase &c = GetParam();
    QString text = s(c.text);
    m_util.ReplaceString(s(c.search), s(c.replace), text);
    EXPECT_EQ(text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceStringCases,
    ::testing::Values(
        // Each backslash-n of a prayer text becomes a line break.
        ReplaceCase{u"\\n", u"\r\n", u"A\\n\\nB", s(u"A") + CRLF + CRLF + s(u"B")},
        // The first backslash is not part of a match and stays.
        ReplaceCase{u"\\n", u"\r\n", u"\\\\n", s(u"\\") + CRLF},
        // Deleting leaves abab; the search goes on at 2 and deletes again; position 1 is not revisited.
        ReplaceCase{u"ab", u"", u"aabbab", s(u"ab")},
        // Inserted text is never searched again.
        ReplaceCase{u"a", u"aa", u"aaa", s(u"aaaaaa")},
        // Matches do not overlap.
        ReplaceCase{u"aa", u"b", u"aaaaa", s(u"bba")},
        // Exact, case-sensitive comparison.
        ReplaceCase{u"A", u"x", u"aAa", s(u"axa")},
        ReplaceCase{u"\u00e9", u"e", u"caf\u00e9 \u00c9", s(u"cafe \u00c9")},
        ReplaceCase{u"\u20ac", u"EUR", u"5\u20ac", s(u"5EUR")}, ReplaceCase{u"zz", u"y", u"abc", s(u"abc")},
        ReplaceCase{u"x", u"y", u"", QString()}));

TEST_F(CUtilText, ReplaceStringWithEmptySearchRaisesLibraryErrorAndKeepsText)
{
    QString text = QStringLiteral("keep me");
    Error e(0, {}, {});
    EXPECT_EQ(errorOf([&] { m_util.ReplaceString(QString(), QStringLiteral("x"), text); }, &e),
              kInvalidParameterRaised);
    EXPECT_EQ(e.source(), QStringLiteral("ZODO_Dirivir.Util.ReplaceString"));
    EXPECT_EQ(e.description(),
              QStringLiteral("One or more of the parameters to a VEXL function is invalid."));
    EXPECT_TRUE(e.helpFile().isEmpty());
    EXPECT_EQ(e.helpContext(), 0);
    EXPECT_EQ(text, QStringLiteral("keep me"));
}

TEST_F(CUtilText, ReplaceStringPositionsAreSixteenBit)
{
    // A match at position 32,767 is allowed; one at 32,768 overflows before anything changes.
    QString atLimit = QString(32766, u'.') + u'#';
    m_util.ReplaceString(QStringLiteral("#"), QString(), atLimit);
    EXPECT_EQ(atLimit, QString(32766, u'.'));

    const QString pastLimit = QString(32767, u'.') + u'#';
    QString text = pastLimit;
    EXPECT_EQ(errorOf([&] { m_util.ReplaceString(QStringLiteral("#"), QString(), text); }), err::Overflow);
    EXPECT_EQ(text, pastLimit);

    // Search and REPLACE lengths are 16-bit as well.
    QString small = QStringLiteral("abc");
    EXPECT_EQ(errorOf([&] { m_util.ReplaceString(QString(32768, u'a'), QString(), small); }), err::Overflow);
    EXPECT_EQ(errorOf([&] { m_util.ReplaceString(QStringLiteral("b"), QString(32768, u'x'), small); }),
              err::Overflow);
    EXPECT_EQ(small, QStringLiteral("abc"));
}

TEST_F(CUtilText, ReplaceStringOverflowKeepsReplacementsAlreadyMade)
{
    // Growing each # to 20 characters pushes a later match past 32,767: the earlier ones stay
    // replaced and the rest of the text is untouched.
    QString text = QString(2000, u'#');
    const QString twenty(20, u'-');
    EXPECT_EQ(errorOf([&] { m_util.ReplaceString(QStringLiteral("#"), twenty, text); }), err::Overflow);
    // Each replacement makes the text 19 characters longer.
    const qsizetype replaced = (text.size() - 2000) / 19;
    EXPECT_GT(replaced, 0);
    EXPECT_EQ(text, twenty.repeated(replaced) + QString(2000 - replaced, u'#'));
    // The last replacement starts at or before 32,767 and the next match would not.
    EXPECT_LE((replaced - 1) * 20 + 1, 32767);
    EXPECT_GT(replaced * 20 + 1, 32767);

    // The next search start (position + length of REPLACE) is 16-bit too: the replacement that
    // causes it is made, then the call fails.
    QString tail = QString(32760, u'.') + u'#';
    EXPECT_EQ(errorOf([&] { m_util.ReplaceString(QStringLiteral("#"), twenty, tail); }), err::Overflow);
    EXPECT_EQ(tail, QString(32760, u'.') + twenty);
}

// ---- Token, CountTk, TokenPos --------------------------------------------------------------------

struct TokenCase
{
    const char16_t *lookin;
    const char16_t *delim;
    qint16 tkNo;
    const char16_t *token;
    qint32 pos;
};

void PrintTo(const TokenCase &c, std::ostream *os)
{
    *os << str(c.lookin) << " by " << str(c.delim) << " #" << c.tkNo;
}

class TokenCases : public CUtilText, public ::testing::WithParamInterface<TokenCase>
{
};

TEST_P(TokenCases, TokenAndItsPosition)
{
    const TokenCase &c = GetParam();
    EXPECT_EQ(m_util.Token(s(c.lookin), s(c.delim), c.tkNo), s(c.token));
    EXPECT_EQ(m_util.TokenPos(s(c.lookin), s(c.delim), c.tkNo), c.pos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TokenCases,
    ::testing::Values(
        TokenCase{u"a,b,c", u",", 3, u"c", 5}, TokenCase{u"a,b,c", u",", 2, u"b", 3},
        TokenCase{u"a,b,c", u",", 1, u"a", 1}, TokenCase{u"abc", u",", 1, u"abc", 1},
        TokenCase{u"a,,c", u",", 2, u"", 3},
        // Out of range: no token, and the position just past the end.
        TokenCase{u"a,b", u",", 0, u"", 4}, TokenCase{u"a,b", u",", 3, u"", 4},
        TokenCase{u"a,b,c", u",", 7, u"", 6}, TokenCase{u"a,b", u",", -5, u"", 4},
        TokenCase{u"", u",", 1, u"", 1}, TokenCase{u"", u",", 9, u"", 1}, TokenCase{u"a,b,", u",", 3, u"", 5},
        // A longer delimiter is matched whole but the scan steps one character past
        // its start, so its tail belongs to the next token.
        TokenCase{u"ab::cd::ef", u"::", 2, u":cd", 4}, TokenCase{u"ab::cd::ef", u"::", 3, u":ef", 8},
        // Both step one character, so overlapping matches each count.
        TokenCase{u"x:::y", u"::", 3, u":y", 4}, TokenCase{u"a;b", u",", 1, u"a;b", 1},
        TokenCase{u"A,a", u"a", 2, u"", 4}, TokenCase{u"\u00e9\u20acx\u20acy", u"\u20ac", 3, u"y", 5}));

struct CountCase
{
    const char16_t *x;
    const char16_t *delimiter;
    qint32 count;
};

void PrintTo(const CountCase &c, std::ostream *os)
{
    *os << str(c.x) << " by " << str(c.delimiter);
}

class CountTkCases : public CUtilText, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(CountTkCases, CountsTokens)
{
    EXPECT_EQ(m_util.CountTk(s(GetParam().x), s(GetParam().delimiter)), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Table, CountTkCases,
                         ::testing::Values(CountCase{u"a,b,c", u",", 3}, CountCase{u"a,b,c,", u",", 3},
                                           CountCase{u"", u",", 1}, CountCase{u",", u",", 1},
                                           CountCase{u",,", u",", 2}, CountCase{u"a;b", u",", 1},
                                           CountCase{u",a,", u",", 2},
                                           // Only the first delimiter character is counted, and a
                                           // longer delimiter never equals the last character.
                                           CountCase{u"a:b:", u":x", 3}, CountCase{u"a::b", u"::", 3},
                                           // The 16-bit code itself is compared.
                                           CountCase{u"\u20ac1\u20ac2\u20ac", u"\u20ac", 3},
                                           CountCase{u"A\u0141", u"A", 2}));

TEST_F(CUtilText, TokenFamilyFailures)
{
    EXPECT_EQ(errorOf([&] { m_util.CountTk(QStringLiteral("a,b"), QString()); }), err::InvalidCall);
    EXPECT_EQ(errorOf([&] { m_util.CountTk(QString(), QString()); }), err::InvalidCall);

    // TokenPos counts in 16 bits: walking past 32,767 delimiters overflows, while Token and
    // CountTk count in 32 bits.
    const QString many = QString(40000, u',');
    EXPECT_EQ(errorOf([&] { m_util.TokenPos(many, QStringLiteral(","), 0); }), err::Overflow);
    EXPECT_EQ(m_util.TokenPos(many, QStringLiteral(","), 32767), 32767);
    EXPECT_EQ(m_util.CountTk(many, QStringLiteral(",")), 40000);
    EXPECT_EQ(m_util.Token(many + u'z', QStringLiteral(","), 0), QString());
    EXPECT_EQ(m_util.Token(QString(32766, u',') + u'z', QStringLiteral(","), 32767), QStringLiteral("z"));
}

TEST_F(CUtilText, WalkingAllTokensAgreesWithSplit)
{
    // A long line, each token read by number and by position, against the same line split apart.
    QStringList parts;
    for (int i = 0; i < 3000; ++i)
        parts << (i % 7 == 0 ? QString() : QString::number(i * 37));
    const QString line = parts.join(u';');
    const QString delim = QStringLiteral(";");
    ASSERT_EQ(m_util.CountTk(line, delim), parts.size() - (line.endsWith(u';') ? 1 : 0));
    for (qint16 k = 1; k <= parts.size(); ++k) {
        ASSERT_EQ(m_util.Token(line, delim, k), parts[k - 1]) << k;
        const qint32 pos = m_util.TokenPos(line, delim, k);
        ASSERT_EQ(line.mid(pos - 1, parts[k - 1].size()), parts[k - 1]) << k;
    }
}

// ---- StripToken --------------------------------------------------------------------------------

struct StripCase
{
    const char16_t *x;
    std::vector<QString> fields;
    qint16 endStart;
};

void PrintTo(const StripCase &c, std::ostream *os)
{
    *os << str(c.x);
}

class StripTokenCases : public CUtilText, public ::testing::WithParamInterface<StripCase>
{
};

TEST_P(StripTokenCases, ReadsAllFields)
{
    const StripCase &c = GetParam();
    const QString x = s(c.x);
    qint16 startp = 1;
    std::vector<QString> fields;
    while (startp <= x.size()) {
        QString token = QStringLiteral("stale");
        m_util.StripToken(startp, x, token);
        fields.push_back(token);
        ASSERT_LE(fields.size(), c.fields.size());
    }
    EXPECT_EQ(fields, c.fields);
    EXPECT_EQ(startp, c.endStart);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StripTokenCases,
    ::testing::Values(StripCase{u"\"x,y\",z,,w", {s(u"x,y"), s(u"z"), QString(), s(u"w")}, 12},
                      StripCase{u"\"ab\"cd,ef", {s(u"ab"), s(u"ef")}, 11},
                      // A trailing comma gives no extra empty field.
                      StripCase{u"a,b,", {s(u"a"), s(u"b")}, 5}, StripCase{u",", {QString()}, 2},
                      StripCase{u"\"\"", {QString()}, 4}, StripCase{u"\"a\"b\"c\"", {s(u"a")}, 9},
                      // Quotes that do not open a field are ordinary characters.
                      StripCase{u"a\"b,c", {s(u"a\"b"), s(u"c")}, 7}));

TEST_F(CUtilText, StripTokenPastTheEndClearsTokenAndKeepsStart)
{
    qint16 startp = 4;
    QString token = QStringLiteral("old");
    m_util.StripToken(startp, QStringLiteral("a,b"), token);
    EXPECT_TRUE(token.isEmpty());
    EXPECT_EQ(startp, 4);
}

TEST_F(CUtilText, StripTokenFailures)
{
    struct Failure
    {
        QString x;
        qint16 startp;
        qint32 error;
        qint16 startAfter;
        QString tokenAfter;
    };
    const QString big(32767, u'a');
    const Failure cases[] = {
        // A quote that never closes.
        {QStringLiteral("\"abc,d"), 1, err::InvalidCall, 1, QStringLiteral("old")},
        {QStringLiteral("x,\""), 3, err::InvalidCall, 3, QStringLiteral("old")},
        // A start below 1 that is not past the end.
        {QStringLiteral("a,b"), 0, err::InvalidCall, 0, QStringLiteral("old")},
        {QString(), -1, err::InvalidCall, -1, QStringLiteral("old")},
        // A field running to the end of a text of 32,767 characters: its end (32,768) overflows.
        {big, 1, err::Overflow, 1, QStringLiteral("old")},
        // A comma at 32,767: the field is taken, moving the start past it overflows.
        {QString(32766, u'b') + u',', 1, err::Overflow, 1, QString(32766, u'b')},
        // A closing quote at 32,767: the field is taken, the search after it overflows.
        {u'"' + QString(32765, u'q') + u'"', 1, err::Overflow, 1, QString(32765, u'q')},
        // A closing quote past 32,767.
        {u'"' + big + u'"', 1, err::Overflow, 1, QStringLiteral("old")},
    };
    for (const Failure &f : cases) {
        qint16 startp = f.startp;
        QString token = QStringLiteral("old");
        EXPECT_EQ(errorOf([&] { m_util.StripToken(startp, f.x, token); }), f.error)
            << f.x.left(20).toStdString();
        EXPECT_EQ(startp, f.startAfter);
        EXPECT_EQ(token, f.tokenAfter) << f.x.left(20).toStdString();
    }
}

// ---- ReplaceToken ------------------------------------------------------------------------------

struct ReplaceTokenCase
{
    const char16_t *lookin;
    const char16_t *delimiter;
    qint16 tkNo;
    const char16_t *newToken;
    const char16_t *expected;
};

void PrintTo(const ReplaceTokenCase &c, std::ostream *os)
{
    *os << str(c.lookin) << " by " << str(c.delimiter) << " #" << c.tkNo << " = " << str(c.newToken);
}

class ReplaceTokenCases : public CUtilText, public ::testing::WithParamInterface<ReplaceTokenCase>
{
};

TEST_P(ReplaceTokenCases, SetsTokenAndEndsWithDelimiter)
{
    const ReplaceTokenCase &c = GetParam();
    QString lookin = s(c.lookin);
    m_util.ReplaceToken(lookin, s(c.delimiter), c.tkNo, s(c.newToken));
    EXPECT_EQ(lookin, s(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, ReplaceTokenCases,
                         ::testing::Values(ReplaceTokenCase{u"a,b", u",", 2, u"X", u"a,X,"},
                                           ReplaceTokenCase{u"a,b", u",", 1, u"X", u"X,b,"},
                                           ReplaceTokenCase{u"a,b", u",", 4, u"X", u"a,b,,X,"},
                                           ReplaceTokenCase{u"", u",", 3, u"X", u",,X,"},
                                           ReplaceTokenCase{u"", u",", 1, u"X", u"X,"},
                                           ReplaceTokenCase{u"a,b", u",", 5, u"", u"a,b,"},
                                           ReplaceTokenCase{u"", u",", 5, u"", u""},
                                           ReplaceTokenCase{u"a,b", u",", 2, u"", u"a,,"},
                                           ReplaceTokenCase{u"a,,c,", u",", 2, u"long", u"a,long,c,"},
                                           // TkNo below 1.
                                           ReplaceTokenCase{u"", u",", 0, u"X", u"X"},
                                           ReplaceTokenCase{u"a,b", u",", -1, u"X", u"a,b,X"},
                                           // Added tokens use the whole delimiter.
                                           ReplaceTokenCase{u"a", u"::", 5, u"X", u"a::::X::"},
                                           // A longer delimiter counts each of its first
                                           // characters, so a:: holds 3 tokens for the count
                                           // while token 3 starts past the end.
                                           ReplaceTokenCase{u"a", u"::", 3, u"X", u"a::X"},
                                           // With an empty text the empty delimiter adds nothing.
                                           ReplaceTokenCase{u"", u"", 3, u"X", u"X"}));

TEST_F(CUtilText, ReplaceTokenFailuresKeepTheAddedDelimiter)
{
    QString lookin = QStringLiteral("a,b");
    EXPECT_EQ(errorOf([&] { m_util.ReplaceToken(lookin, QString(), 1, QStringLiteral("X")); }),
              err::InvalidCall);
    EXPECT_EQ(lookin, QStringLiteral("a,b"));

    // More than 32,767 tokens: the count overflows after the trailing delimiter was added.
    const QString many = QString(32767, u',') + u'z';
    lookin = many;
    EXPECT_EQ(errorOf([&] { m_util.ReplaceToken(lookin, QStringLiteral(","), 1, QStringLiteral("X")); }),
              err::Overflow);
    EXPECT_EQ(lookin, many + u',');
}

// ---- Quote, Rpad, Lpad -------------------------------------------------------------------------

TEST_F(CUtilText, QuoteWrapsWithoutEscaping)
{
    EXPECT_EQ(m_util.Quote(QStringLiteral("a b")), QStringLiteral("\"a b\""));
    EXPECT_EQ(m_util.Quote(QStringLiteral("say \"hi\"")), QStringLiteral("\"say \"hi\"\""));
    EXPECT_EQ(m_util.Quote(QString()), QStringLiteral("\"\""));
}

struct PadCase
{
    Variant v;
    Variant size;
    const char16_t *fill; // nullptr: the default fill
    const char16_t *rpad;
    const char16_t *lpad;
};

void PrintTo(const PadCase &c, std::ostream *os)
{
    *os << c.v.displayText().toStdString() << " size " << c.size.displayText().toStdString() << " fill "
        << str(c.fill);
}

class PadCases : public CUtilText, public ::testing::WithParamInterface<PadCase>
{
};

TEST_P(PadCases, PadsAndCuts)
{
    const PadCase &c = GetParam();
    const Variant r = c.fill ? m_util.Rpad(c.v, c.size, s(c.fill)) : m_util.Rpad(c.v, c.size);
    const Variant l = c.fill ? m_util.Lpad(c.v, c.size, s(c.fill)) : m_util.Lpad(c.v, c.size);
    EXPECT_EQ(r, Variant(s(c.rpad)));
    EXPECT_EQ(l, Variant(s(c.lpad)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PadCases,
    ::testing::Values(PadCase{Variant(qint16(5)), Variant(qint16(2)), u"0", u"05", u"50"},
                      PadCase{Variant(qint16(5)), Variant(qint16(2)), nullptr, u"05", u"5 "},
                      PadCase{Variant(qint32(2000)), Variant(qint16(4)), u"0", u"2000", u"2000"},
                      PadCase{Variant(qint16(123)), Variant(qint16(2)), u"0", u"23", u"12"},
                      PadCase{Variant(QStringLiteral("ab")), Variant(qint16(4)), nullptr, u"00ab", u"ab  "},
                      PadCase{Variant(qint16(7)), Variant(qint16(0)), nullptr, u"", u""},
                      PadCase{Variant::null(), Variant(qint16(3)), nullptr, u"000", u"   "},
                      PadCase{Variant(), Variant(qint16(2)), u"-", u"--", u"--"},
                      PadCase{Variant(qint16(5)), Variant(qint16(2)), u"xy", u"x5", u"5x"},
                      PadCase{Variant(QString()), Variant(qint16(3)), u"*", u"***", u"***"},
                      PadCase{Variant(qint16(-4)), Variant(qint16(3)), u"0", u"0-4", u"-40"},
                      // Size is rounded halves to even, and may be given as text.
                      PadCase{Variant(qint16(1)), Variant(2.5), u"0", u"01", u"10"},
                      PadCase{Variant(qint16(1)), Variant(3.5), u"0", u"0001", u"1000"},
                      PadCase{Variant(qint16(9)), Variant(QStringLiteral("3")), u"0", u"009", u"900"},
                      PadCase{Variant(QStringLiteral("\u00e9\u20ac")), Variant(qint16(3)), u"\u2022",
                              u"\u2022\u00e9\u20ac", u"\u00e9\u20ac\u2022"}));

TEST_F(CUtilText, PadFailures)
{
    struct Failure
    {
        Variant size;
        QString fill;
        qint32 error;
    };
    const Failure cases[] = {
        {Variant(qint16(-1)), QStringLiteral("0"), err::InvalidCall},
        {Variant(qint16(2)), QString(), err::InvalidCall},
        {Variant(QStringLiteral("two")), QStringLiteral("0"), err::TypeMismatch},
        {Variant(true), QStringLiteral("0"), err::InvalidCall}, // True is -1
    };
    for (const Failure &f : cases) {
        EXPECT_EQ(errorOf([&] { m_util.Rpad(Variant(qint16(5)), f.size, f.fill); }), f.error);
        EXPECT_EQ(errorOf([&] { m_util.Lpad(Variant(qint16(5)), f.size, f.fill); }), f.error);
    }
}

// Caps the address space a little above what the process uses, so that a huge request fails at
// once instead of taking the machine's memory.
void capAddressSpace()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) std::_Exit(90);
    const qint64 pages = QString::fromLatin1(statm.readAll()).section(u' ', 0, 0).toLongLong();
    const rlim_t cap = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + (qint64{512} << 20));
    const rlimit limit{cap, cap};
    if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(91);
}

// A pad of about two thousand million characters cannot be had; that is error 7, raised like any
// other error, and the process goes on (here: pads again, small).
TEST(CUtilPadMemory, HugeSizeIsOutOfMemoryAndTheProcessGoesOn)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps address space of its own, so no cap can be set";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Variant huge(qint32(2000000000));
    const struct
    {
        const char *member;
        std::function<void(CUtil &)> call;
    } cases[] = {
        {"Rpad", [&](CUtil &u) { u.Rpad(Variant(qint16(1)), huge); }},
        {"Lpad", [&](CUtil &u) { u.Lpad(Variant(qint16(1)), huge); }},
        {"HexBytes", [&](CUtil &u) { u.HexBytes(Variant(qint16(255)), huge); }},
        {"Rpad by name",
         [&](CUtil &u) {
             Args args{Variant(qint16(1)), huge};
             u.invoke(QStringLiteral("Rpad"), args);
         }},
    };
    for (const auto &c : cases) {
        EXPECT_EXIT(
            {
                capAddressSpace();
                CUtil util;
                const qint32 number = errorOf([&] { c.call(util); });
                const bool goesOn =
                    util.Rpad(Variant(qint16(1)), Variant(qint16(3))) == Variant(QStringLiteral("001"));
                std::_Exit(number == err::OutOfMemory && goesOn ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << c.member;
    }
}

TEST_F(CUtilText, RpadThroughDispatchPadsOnTheLeft)
{
    Args args{Variant(qint16(5)), Variant(qint16(2)), Variant(QStringLiteral("0"))};
    EXPECT_EQ(m_util.invoke(QStringLiteral("Rpad"), args), Variant(QStringLiteral("05")));
    // As the date strings are built: the default fill is "0".
    Args year{Variant(qint16(99)), Variant(qint16(4))};
    EXPECT_EQ(m_util.invoke(QStringLiteral("Rpad"), year), Variant(QStringLiteral("0099")));
}

// ---- AreYouSure --------------------------------------------------------------------------------

class AreYouSureTest : public CUtilText
{
protected:
    testing::ScriptedDialogsScope m_dialogs;
};

TEST_F(AreYouSureTest, AsksWithWarningYesNoCancelAndYesDefault)
{
    struct Answer
    {
        MsgAnswer answer;
        bool result;
    };
    const Answer answers[] = {{MsgAnswer::Yes, true}, {MsgAnswer::No, false}, {MsgAnswer::Cancel, false}};
    for (const Answer &a : answers)
        m_dialogs.dialogs().push(a.answer);
    const QString question = QStringLiteral("Novena is active...do you\r\nwish to deactivate it?");
    for (const Answer &a : answers)
        EXPECT_EQ(m_util.AreYouSure(question, Variant(QStringLiteral("Deactivate Novena"))), a.result);

    const auto &requests = m_dialogs.dialogs().requests();
    ASSERT_EQ(requests.size(), std::size(answers));
    for (const MessageBoxRequest &r : requests) {
        EXPECT_EQ(r.text, question + QStringLiteral(" - Are you sure?"));
        EXPECT_EQ(r.title, QStringLiteral("Deactivate Novena"));
        EXPECT_EQ(r.icon, MsgIcon::Exclamation);
        EXPECT_EQ(r.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(answersOf(r.buttons).at(static_cast<size_t>(r.defaultButton - 1)), MsgAnswer::Yes);
    }
}

TEST_F(AreYouSureTest, TitleDefaultsToLibraryTitleOnlyWhenOmitted)
{
    m_dialogs.dialogs().push(MsgAnswer::No);
    m_dialogs.dialogs().push(MsgAnswer::No);
    m_dialogs.dialogs().push(MsgAnswer::No);
    EXPECT_FALSE(m_util.AreYouSure(QStringLiteral("Delete")));
    EXPECT_FALSE(m_util.AreYouSure(QStringLiteral("Delete"), Variant(qint16(42))));
    EXPECT_FALSE(m_util.AreYouSure(QStringLiteral("Delete"), Variant(QString())));
    const auto &requests = m_dialogs.dialogs().requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].title, QStringLiteral("ZODO_Dirivir"));
    EXPECT_EQ(requests[1].title, QStringLiteral("42"));
    EXPECT_EQ(requests[2].title, QString());
    EXPECT_EQ(requests[0].text, QStringLiteral("Delete - Are you sure?"));
}

TEST_F(AreYouSureTest, ThroughDispatchWithOmittedTitle)
{
    m_dialogs.dialogs().push(MsgAnswer::Yes);
    Args args{Variant(QStringLiteral("Go"))};
    EXPECT_EQ(m_util.invoke(QStringLiteral("AreYouSure"), args), Variant(true));
    ASSERT_EQ(m_dialogs.dialogs().requests().size(), 1u);
    EXPECT_EQ(m_dialogs.dialogs().requests()[0].title, QStringLiteral("ZODO_Dirivir"));
}

} // namespace
} // namespace vexl
