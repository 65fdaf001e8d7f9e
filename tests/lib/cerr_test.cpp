// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "support/fixtures.h"
#include "vexl/capp.h"
#include "vexl/cerr.h"
#include "vexl/cutil.h"
#include "vexl/cvexl.h"

#include <gtest/gtest.h>

using namespace vexl;
using vexl::testing::errorOf;

namespace {

// Each test starts with the library set up under the title "RAZIVIRI60" and no pending error, so
// Number starts at 0 and that title is the default source.
class CErrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vexl::testing::initLibrary(QStringLiteral("RAZIVIRI60"));
        clearError();
    }
    // A new CErr is made for each test, so no Push stack carries over from another test.
    CErr err;
};

TEST_F(CErrTest, ConvertsBetweenLibraryCodesAndRaisedNumbers)
{
    struct Case
    {
        qint32 code;
        qint32 raised;
    } cases[] = {{106, -2147221398},
                 {101, -2147221403},
                 {107, -2147221397},
                 {0, -2147221504},
                 {53, 53 - 2147221504},
                 {-262144, -2147483648},
                 {262143, -2147221504 + 262143}};
    // VBErr adds -2147221504 to the code and UDErr takes it off again. For example 106 +
    // (-2147221504) = -2147221398. The table's ends are -262144, which gives the 32-bit minimum,
    // and 262143.
    for (const Case &c : cases) {
        EXPECT_EQ(err.VBErr(c.code), c.raised) << c.code;
        EXPECT_EQ(err.UDErr(c.raised), c.code) << c.raised;
    }
    // UDErr also accepts a number outside the raised range: 53 - (-2147221504) = 2147221557.
    EXPECT_EQ(err.UDErr(53), 2147221557);
    // The same raised number for code 101, written as its unsigned 32-bit pattern.
    EXPECT_EQ(err.VBErr(101), static_cast<qint32>(0x80040065u));
}

TEST_F(CErrTest, ConversionsOutsideThe32BitRangeOverflow)
{
    // These are one past each end of the table. -262145 - 2147221504 = -2147483649 and 262144 +
    // 2147221504 = 2147483648, and both fall outside 32 bits.
    for (auto call : {std::function<void()>([&] { err.VBErr(-262145); }),
                      std::function<void()>([&] { err.UDErr(262144); })}) {
        try {
            call();
            // Reached only if the call returned without raising anything.
            ADD_FAILURE() << "no error raised";
        } catch (const Error &e) {
            EXPECT_EQ(e.number(), err::Overflow);
        }
    }
}

TEST_F(CErrTest, LibraryMessagesComeFromTheLibrarysResources)
{
    const struct
    {
        qint32 code;
        const char *text;
    } messages[] = {
        {101, "The operation is invalid in this context."},
        {102, "One or more of the parameters to a VEXL function is invalid."},
        {103, "An invalid value was encountered for a given parameter."},
        {104, "A file required by the application is missing."},
        {105, "A file required by the application has been modified or is corrupt."},
        {106, "An error occurred while writing data to the registry."},
        {107, "A help file required for operation is missing (ZOZI.ZAR)"},
    };
    // Codes 101 to 107 have a message stored in the library.
    for (const auto &m : messages)
        EXPECT_EQ(err.VEXLDesc(m.code), QString::fromLatin1(m.text));
    // 100 and 108 lie just outside that set, and 0 has no message either; all three raise
    // ResourceNotFound.
    for (qint32 missing : {100, 108, 0}) {
        try {
            err.VEXLDesc(missing);
            ADD_FAILURE() << missing;
        } catch (const Error &e) {
            EXPECT_EQ(e.number(), err::ResourceNotFound);
        }
    }
    try {
        // 40000 fails with Overflow, not ResourceNotFound, so the range check comes before the
        // lookup.
        err.VEXLDesc(40000);
        ADD_FAILURE();
    } catch (const Error &e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
}

TEST_F(CErrTest, RaiseUDErrCarriesTheLibrarysMessageAndTheGivenOrDefaultSource)
{
    struct Case
    {
        qint32 code;
        QString source;
        QString description;
        qint32 number;
        QString expectedSource;
        QString expectedDescription;
    } cases[] = {
        {107,
         {},
         {},
         -2147221397,
         QStringLiteral("RAZIVIRI60"),
         QStringLiteral("A help file required for operation is missing (ZOZI.ZAR)")},
        {106, QStringLiteral("ZODO_Dirivir.RegEdit.Save"), QStringLiteral("ignored text"), -2147221398,
         QStringLiteral("ZODO_Dirivir.RegEdit.Save"),
         QStringLiteral("An error occurred while writing data to the registry.")},
    };
    for (const Case &c : cases) {
        try {
            // The description argument is never used: the raised error carries the library's
            // message for the code.
            err.RaiseUDErr(c.code, c.source, c.description, QStringLiteral("help.qch"), 12);
        } catch (const Error &e) {
            EXPECT_EQ(e.number(), c.number);
            // An empty source falls back to the title of the application Init kept. A given source
            // is kept as it is.
            EXPECT_EQ(e.source(), c.expectedSource);
            EXPECT_EQ(e.description(), c.expectedDescription);
            EXPECT_EQ(e.helpFile(), QStringLiteral("help.qch"));
            EXPECT_EQ(e.helpContext(), 12);
            // The raise also sets the current Number and Source and the shared last-error record.
            EXPECT_EQ(err.Number(), c.number);
            EXPECT_EQ(err.Source(), c.expectedSource);
            EXPECT_EQ(err.LastError(), c.number);
            EXPECT_EQ(err.LastErrModule(), c.expectedSource);
        }
    }
}

// Error 0 means "no error": raising it would fail a call while Number reads that nothing failed.
TEST_F(CErrTest, RaisingErrorZeroRaisesInvalidProcedureCall)
{
    // A placeholder filled by errorOf with the error it catches.
    Error direct(0, {}, {});
    EXPECT_EQ(errorOf([&] { err.Raise(0, QStringLiteral("Mine"), QStringLiteral("nothing")); }, &direct),
              err::InvalidCall);
    EXPECT_EQ(direct.description(), QStringLiteral("Invalid procedure call or argument"));
    // Number records InvalidCall, not 0, so it agrees with the failure the caller saw.
    EXPECT_EQ(err.Number(), err::InvalidCall);
    // Clearing first makes sure the Number check after the by-name call reflects that call alone.
    clearError();
    Args args{Variant(qint32(0))};
    EXPECT_EQ(errorOf([&] { err.invoke(QStringLiteral("Raise"), args); }), err::InvalidCall);
    EXPECT_EQ(err.Number(), err::InvalidCall);
}

// A platform error raised inside the library, by the library's own checks or by a conversion in a
// member, names the calling program: the title of the application object Init kept.
TEST_F(CErrTest, StandardErrorsRaisedInsideTheLibraryNameTheProgramInitKept)
{
    // This Init replaces the fixture's application, so the expected source is "Other" and not
    // "RAZIVIRI60".
    auto other =
        std::make_shared<Application>(Application::Identity{QStringLiteral("Other"), 2, 0, 0, {}, {}});
    CVEXL main;
    main.Init(other);
    CUtil util;
    CApp app;
    const struct
    {
        const char *what;
        qint32 number;
        std::function<void()> call;
    } cases[] = {
        {"Rpad with a negative size", err::InvalidCall,
         [&] { util.Rpad(Variant(qint16(1)), Variant(qint16(-1))); }},
        {"CVLBigEndian of one byte", err::InvalidCall, [&] { util.CVLBigEndian(QStringLiteral("\x01")); }},
        {"ReplaceString past 16-bit positions", err::Overflow,
         [&] {
             // Doubling every 'a' in 20000 characters makes a 40000-character result, which the
             // case label says is past 16-bit positions.
             QString text(20000, u'a');
             util.ReplaceString(QStringLiteral("a"), QStringLiteral("bb"), text);
         }},
        {"Raise of error 0", err::InvalidCall, [&] { err.Raise(0); }},
        {"a timeout that is no number", err::TypeMismatch,
         [&] { app.setOleRequestPendingTimeout(QStringLiteral("abc")); }},
        {"an argument by name that is no number", err::TypeMismatch,
         [&] {
             Args args{Variant(QStringLiteral("abc"))};
             err.invoke(QStringLiteral("VBErr"), args);
         }},
        {"Init with no application", err::TypeMismatch, [&] { main.Init(std::make_shared<CErr>()); }},
    };
    for (const auto &c : cases) {
        Error caught(0, {}, {});
        EXPECT_EQ(errorOf(c.call, &caught), c.number) << c.what;
        // Each error, whatever raised it, must name the calling program as its source.
        EXPECT_EQ(caught.source(), QStringLiteral("Other")) << c.what;
    }
}

TEST_F(CErrTest, RaiseUDErrOfACodeWithoutAMessageRaisesResourceNotFound)
{
    try {
        // Code 100 has no library message, so the raise fails on the lookup with ResourceNotFound
        // instead of code 100's own number.
        err.RaiseUDErr(100);
    } catch (const Error &e) {
        EXPECT_EQ(e.number(), err::ResourceNotFound);
    }
}

TEST_F(CErrTest, RaiseFillsSourceAndDescriptionAndClearKeepsTheLastErrorRecord)
{
    // The system code is set before the raise, and the raise copies it into the last-error record
    // read through LastDllError.
    setLastDllError(2);
    try {
        err.Raise(53);
    } catch (const Error &e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_EQ(e.source(), QStringLiteral("RAZIVIRI60"));
        // A standard number with no source or description given gets the default source and that
        // number's standard text.
        EXPECT_EQ(e.description(), QStringLiteral("File not found"));
    }
    EXPECT_EQ(err.LastError(), 53);
    EXPECT_EQ(err.LastErrModule(), QStringLiteral("RAZIVIRI60"));
    EXPECT_EQ(err.LastDllError(), 2);
    // Clear empties Number and Source but leaves the last-error record, so LastError still reads
    // 53.
    err.Clear();
    EXPECT_EQ(err.Number(), 0);
    EXPECT_TRUE(err.Source().isEmpty());
    EXPECT_EQ(err.LastError(), 53);

    try {
        // 31999 has no standard text of its own and gets the generic application-defined
        // description.
        err.Raise(31999);
    } catch (const Error &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Application-defined or object-defined error"));
    }
}

TEST_F(CErrTest, PropertiesReadAndWriteTheCurrentErrorState)
{
    // The setters change the current error directly, without raising.
    err.setNumber(5);
    err.setSource(QStringLiteral("s"));
    err.setDescription(QStringLiteral("d"));
    err.setHelpfile(QStringLiteral("f"));
    err.setHelpContext(3);
    const ErrorState &state = currentError();
    EXPECT_EQ(state.number, 5);
    EXPECT_EQ(state.source, QStringLiteral("s"));
    EXPECT_EQ(state.description, QStringLiteral("d"));
    EXPECT_EQ(state.helpFile, QStringLiteral("f"));
    EXPECT_EQ(state.helpContext, 3);
    // The shared record is written only by Raise.
    EXPECT_NE(err.LastError(), 5);
}

// Sets the whole current error state as a raise would, line number and system code included.
void setError(qint32 number, const QString &source, const QString &helpFile, qint32 helpContext,
              qint32 dll = 0, qint32 erl = 0)
{
    // The fields are written directly instead of through Raise, so the shared last-error record is
    // left alone and the description, system code and line can be checked for staying put.
    ErrorState &s = currentError();
    s.number = number;
    s.source = source;
    s.description = QStringLiteral("text of ") + QString::number(number);
    s.helpFile = helpFile;
    s.helpContext = helpContext;
    s.lastDllError = dll;
    s.erl = erl;
}

TEST_F(CErrTest, PopRestoresPushedErrorsNewestFirstAndThenDoesNothing)
{
    // Two states are pushed, A and then B, and a third state is left current. Pops must give back
    // B, then A, then, with the stack empty, leave A as it is.
    setError(53, QStringLiteral("A"), QStringLiteral("a.qch"), 1, 2, 10);
    err.Push(QStringLiteral("a"));
    setError(-2147221398, QStringLiteral("B"), QStringLiteral("b.qch"), 3, 4, 20);
    err.Push(QStringLiteral("b"));
    setError(7, QStringLiteral("now"), QStringLiteral("now.qch"), 9, 99, 30);

    const struct
    {
        qint32 number;
        const char *source;
        const char *helpFile;
        qint32 helpContext;
    } restored[] = {{-2147221398, "B", "b.qch", 3}, {53, "A", "a.qch", 1}, {53, "A", "a.qch", 1}};
    for (const auto &r : restored) {
        // Pop restores number, source, help file and context from the newest entry and gives up
        // its slot.
        err.Pop();
        EXPECT_EQ(err.Number(), r.number);
        EXPECT_EQ(err.Source(), QString::fromLatin1(r.source));
        EXPECT_EQ(err.Helpfile(), QString::fromLatin1(r.helpFile));
        EXPECT_EQ(err.HelpContext(), r.helpContext);
        // Pop restores four items; the description, system code and line stay as they are.
        EXPECT_EQ(err.Description(), QStringLiteral("text of 7"));
        EXPECT_EQ(currentError().lastDllError, 99);
        EXPECT_EQ(currentError().erl, 30);
    }
}

TEST_F(CErrTest, PushOfNoErrorSavesAnEmptyEntryAndClearDoesNotTouchTheStack)
{
    setError(53, QStringLiteral("S"), QStringLiteral("h"), 5);
    // The stack now holds 53 from S.
    err.Push();
    err.Clear();
    // With nothing pending the entry saved holds number 0 and empty texts. It is the one the next
    // Pop restores, which overwrites the later error 6.
    err.Push(QStringLiteral("nothing pending"));
    setError(6, QStringLiteral("later"), QStringLiteral("x"), 8);
    err.Pop();
    EXPECT_EQ(err.Number(), 0);
    EXPECT_TRUE(err.Source().isEmpty());
    EXPECT_TRUE(err.Helpfile().isEmpty());
    EXPECT_EQ(err.HelpContext(), 0);
    err.Clear();
    // The second Pop reaches 53 from S. The description stays empty because Pop does not restore
    // it and the Clear before emptied it.
    err.Pop();
    EXPECT_EQ(err.Number(), 53);
    EXPECT_EQ(err.Source(), QStringLiteral("S"));
    EXPECT_TRUE(err.Description().isEmpty());
}

// A slot given back by Pop is taken by the next Push; the entries below it stay.
TEST_F(CErrTest, PushAfterPopReusesTheSlotAndKeepsOlderEntries)
{
    // A second object with its own stack, used only to show that Pop on it restores nothing.
    CErr other;
    for (qint32 n : {11, 12}) {
        setError(n, QString::number(n), {}, 0);
        err.Push();
    }
    // This Pop restores 12 and frees its slot. Push 13 then takes that slot, leaving 11 below 13.
    err.Pop();
    setError(13, QStringLiteral("13"), {}, 0);
    err.Push();
    // Each object keeps its own stack: another object's Pop finds nothing to restore.
    setError(99, QStringLiteral("99"), {}, 0);
    other.Pop();
    // The other object's Pop changed nothing, so the current number is still the 99 just set.
    EXPECT_EQ(err.Number(), 99);
    for (qint32 n : {13, 11}) {
        err.Pop();
        EXPECT_EQ(err.Number(), n);
    }
}

TEST_F(CErrTest, CallsByNameReachEveryMemberInInterfaceOrder)
{
    // A property that can be read and written appears twice, once for each kind. Read-only ones
    // such as LastError appear once.
    const QStringList expected = {
        QStringLiteral("AutoLog"),       QStringLiteral("AutoLog"),     QStringLiteral("Description"),
        QStringLiteral("Description"),   QStringLiteral("HelpContext"), QStringLiteral("HelpContext"),
        QStringLiteral("Helpfile"),      QStringLiteral("Helpfile"),    QStringLiteral("Number"),
        QStringLiteral("Number"),        QStringLiteral("LastError"),   QStringLiteral("LastDllError"),
        QStringLiteral("LastErrModule"), QStringLiteral("LastErrErl"),  QStringLiteral("Source"),
        QStringLiteral("Source"),        QStringLiteral("VBErr"),       QStringLiteral("Logfile"),
        QStringLiteral("Logfile"),       QStringLiteral("UDErr"),       QStringLiteral("Clear"),
        QStringLiteral("RaiseUDErr"),    QStringLiteral("Raise"),       QStringLiteral("Push"),
        QStringLiteral("Pop"),           QStringLiteral("WriteLog"),    QStringLiteral("ViewLog"),
        QStringLiteral("VEXLDesc")};
    QStringList names;
    for (const Member &m : err.dispatchTable().members())
        names << m.name;
    EXPECT_EQ(names, expected);

    // The text "106" is converted to a number for the by-name call, giving the same result as
    // VBErr(106).
    Args args{Variant(QStringLiteral("106"))};
    EXPECT_EQ(err.invoke(QStringLiteral("VBErr"), args), Variant(qint32(-2147221398)));
    // VEXLDesc by name returns the message as a Variant, read here with toString.
    Args byRef{Variant(qint32(101))};
    EXPECT_EQ(err.invoke(QStringLiteral("VEXLDesc"), byRef).toString(),
              QStringLiteral("The operation is invalid in this context."));
}

} // namespace
