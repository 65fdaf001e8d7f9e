// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/errors/errors.h"
#include "platform/help/helpengine.h"
#include "support/fixtures.h"
#include "support/recording_help.h"
#include "vexl/chelp.h"
#include "vexl/vexl.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace vexl;
using vexl::testing::errorOf;
using vexl::testing::HelpRequest;

namespace {

// The build supplies this path, and setHelpfile accepts it where it raises for missing names, so
// it must name an existing file; every request test expects it back as the request's help file.
const QString kFixture = QStringLiteral(VEXL_HELP_FIXTURE);

class CHelpTest : public ::testing::Test
{
protected:
    // Runs before each test, so the library is set up before any CHelp is made.
    void SetUp() override { vexl::testing::initLibrary(); }

    vexl::testing::RecordingHelpEngine &engine() { return m_scope.engine(); }
    // Checks that exactly one request was recorded and returns the last one; tests call it several
    // times without clearing, so each call checks the count again.
    const HelpRequest &only()
    {
        EXPECT_EQ(engine().requests.size(), 1u);
        return engine().requests.back();
    }

    // Each test gets its own recording scope, and engine() reaches through it to the recorded
    // requests, the answer to give and the screen size.
    vexl::testing::RecordingHelpScope m_scope;
};

// Each member that sends a request, with the command and the data it must carry.
struct RequestCase
{
    const char *name;
    // Runs one member on a fresh CHelp and returns what that member answered, which the test
    // compares with the engine's answer.
    std::function<bool(CHelp &)> call;
    quint32 command;
    HelpData data;
};

// Default ShowContents sends HELP_FINDER but ShowContents(false) sends HELP_CONTENTS, ShowIndex
// with no key sends an empty partial key, and a negative context id such as -5 is sent unchanged.
const RequestCase kRequests[] = {
    {"ShowContents default", [](CHelp &h) { return h.ShowContents(); }, HELP_FINDER, HelpData::number(0)},
    {"ShowContents(false)", [](CHelp &h) { return h.ShowContents(false); }, HELP_CONTENTS,
     HelpData::number(0)},
    {"ShowContext(1)", [](CHelp &h) { return h.ShowContext(1); }, HELP_CONTEXT, HelpData::number(1)},
    {"ShowContext(1, true)", [](CHelp &h) { return h.ShowContext(1, true); }, HELP_CONTEXTPOPUP,
     HelpData::number(1)},
    {"ShowContext(-5)", [](CHelp &h) { return h.ShowContext(-5); }, HELP_CONTEXT, HelpData::number(-5)},
    {"HelpOnHelp", [](CHelp &h) { return h.HelpOnHelp(); }, HELP_HELPONHELP, HelpData::number(0)},
    {"ShowKey", [](CHelp &h) { return h.ShowKey(QStringLiteral("Bea")); }, HELP_PARTIALKEY,
     HelpData::text(QStringLiteral("Bea"))},
    {"ShowIndex default", [](CHelp &h) { return h.ShowIndex(); }, HELP_PARTIALKEY, HelpData::text({})},
    {"ShowIndex(key)", [](CHelp &h) { return h.ShowIndex(QStringLiteral("Zdrowaś")); }, HELP_PARTIALKEY,
     HelpData::text(QStringLiteral("Zdrowaś"))},
    {"SetContents", [](CHelp &h) { return h.SetContents(7); }, HELP_SETCONTENTS, HelpData::number(7)},
    {"ShowHelp", [](CHelp &h) { return h.ShowHelp(); }, HELP_FORCEFILE, HelpData::number(0)},
    {"Macro",
     [](CHelp &h) {
         // setMacro returns nothing, so the lambda answers true and the test skips the answer
         // check for HELP_COMMAND.
         h.setMacro(QStringLiteral("JumpContext(2)"));
         return true;
     },
     HELP_COMMAND, HelpData::text(QStringLiteral("JumpContext(2)"))},
    {"ContextSensitiveHelp",
     [](CHelp &h) {
         // ContextSensitiveHelp takes its id from setContextID, 42 here, and sends it as a popup
         // context request.
         h.setContextID(42);
         return h.ContextSensitiveHelp();
     },
     HELP_CONTEXTPOPUP, HelpData::number(42)},
};

TEST_F(CHelpTest, EachMemberSendsItsCommandAndDataForTheHelpFileAndAnswersTheEnginesAnswer)
{
    for (const RequestCase &c : kRequests) {
        // Each case runs once with the engine accepting and once refusing, so a member that
        // answered true regardless would fail the refused pass.
        for (const bool accepted : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.name << (accepted ? " accepted" : " refused"));
            // The CHelp of the previous pass is destroyed after the clear at the end of its loop
            // body and records a HELP_QUIT, so this clear is what keeps only() seeing one request.
            engine().requests.clear();
            engine().answer = accepted;
            CHelp help;
            help.setHelpfile(kFixture);
            const bool answer = c.call(help);
            const HelpRequest r = only();
            EXPECT_EQ(r.helpFile, kFixture);
            EXPECT_EQ(r.command, c.command);
            EXPECT_EQ(r.data, c.data);
            // The hidden window asks, as the owner of every help request.
            EXPECT_NE(r.owner, 0u);
            // The Macro lambda answers true whatever the engine said, so its answer is not
            // compared.
            if (c.command != HELP_COMMAND) {
                EXPECT_EQ(answer, accepted);
            }
            engine().requests.clear();
        }
    }
}

TEST_F(CHelpTest, ShowFileTakesAnyNameKeepsItAndAsksForThatFile)
{
    CHelp help;
    help.setHelpfile(kFixture);
    // The engine refuses, so ShowFile answers false, yet the new name is still kept.
    engine().answer = false;
    // Unlike setHelpfile, ShowFile does not check that the file exists before asking for it.
    EXPECT_FALSE(help.ShowFile(QStringLiteral("/no/such/file.hlp")));
    EXPECT_EQ(only().command, HELP_FORCEFILE);
    EXPECT_EQ(only().helpFile, QStringLiteral("/no/such/file.hlp"));
    EXPECT_EQ(help.Helpfile(), QStringLiteral("/no/such/file.hlp"));
}

TEST_F(CHelpTest, AMissingHelpFileRaises107AndKeepsTheEarlierOne)
{
    CHelp help;
    help.setHelpfile(kFixture);
    QTemporaryDir dir;
    // errorOf fills this with the raised error so its description and source can be checked.
    Error caught(0, {}, {});
    // Three kinds of missing file: a name in an existing directory that was never created, an
    // empty string, and the directory itself.
    for (const QString &missing : {dir.filePath(QStringLiteral("gone.hlp")), QString(), dir.path()}) {
        SCOPED_TRACE(missing.toStdString());
        EXPECT_EQ(errorOf([&] { help.setHelpfile(missing); }, &caught), -2147221397);
        EXPECT_EQ(caught.description(),
                  QStringLiteral("A help file required for operation is missing (ZOZI.ZAR)"));
        // No source given: the calling program's title.
        EXPECT_EQ(caught.source(), QStringLiteral("RAZIVIRI60"));
        EXPECT_EQ(help.Helpfile(), kFixture);
    }
    // A failed set sends no request to the engine.
    EXPECT_TRUE(engine().requests.empty());
}

TEST_F(CHelpTest, ReleaseClosesTheHelpOfItsFileOnlyWhenItHasOne)
{
    {
        // A CHelp without a help file sends nothing when it is destroyed.
        CHelp unused;
    }
    EXPECT_TRUE(engine().requests.empty());
    {
        CHelp help;
        help.setHelpfile(kFixture);
    }
    EXPECT_EQ(only().command, HELP_QUIT);
    EXPECT_EQ(only().helpFile, kFixture);
    EXPECT_EQ(only().data, HelpData::number(0));
}

TEST_F(CHelpTest, CoordinatesConvertWithTheScreenSizeRoundingHalvesToEven)
{
    struct Case
    {
        const char *name;
        qint32 (CHelp::*convert)(qint32);
        QSizeF screen;
        qint32 in;
        qint32 out;
    };
    // Help coordinates run from 0 to 1024 across the screen on each axis: 4800 × 1024 / 9600 =
    // 512, 3600 × 1024 / 7200 = 512, and back 512 × 7200 / 1024 = 3600.
    const Case cases[] = {
        // 640 by 480 pixels at 15 twips a pixel.
        {"X 4800", &CHelp::TwipsToHelpCoordX, {9600, 7200}, 4800, 512},
        {"Y 3600", &CHelp::TwipsToHelpCoordY, {9600, 7200}, 3600, 512},
        {"to twips Y 512", &CHelp::HelpCoordToTwipsY, {9600, 7200}, 512, 3600},
        {"to twips X 1024", &CHelp::HelpCoordToTwipsX, {9600, 7200}, 1024, 9600},
        {"X negative", &CHelp::TwipsToHelpCoordX, {9600, 7200}, -4800, -512},
        // 2048 twips across: half a unit per twip, so halves go to the even neighbour.
        {"half down to even", &CHelp::TwipsToHelpCoordX, {2048, 2048}, 1, 0},
        {"half up to even", &CHelp::TwipsToHelpCoordX, {2048, 2048}, 3, 2},
        {"half of 5", &CHelp::TwipsToHelpCoordY, {2048, 2048}, 5, 2},
        {"to twips halves", &CHelp::HelpCoordToTwipsX, {512, 512}, 3, 2},
    };
    CHelp help;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is set per case because each conversion reads it when called; at 2048 twips,
        // 1 gives 0.5 and rounds to 0, 3 gives 1.5 and rounds to 2, and 5 gives 2.5 and rounds to
        // 2; at 512, 3 × 512 / 1024 = 1.5 rounds to 2.
        engine().screen = c.screen;
        EXPECT_EQ((help.*c.convert)(c.in), c.out);
    }
    // Conversions only read the screen size and send no request.
    EXPECT_TRUE(engine().requests.empty());
}

TEST_F(CHelpTest, CoordinatesOutside32BitsRaiseOverflowAndNoScreenRaisesInvalidCall)
{
    CHelp help;
    engine().screen = {9600, 7200};
    // The largest qint32 times 9600 / 1024 exceeds 32 bits, so Overflow is raised rather than a
    // wrapped value returned.
    EXPECT_EQ(errorOf([&] { help.HelpCoordToTwipsX(std::numeric_limits<qint32>::max()); }), err::Overflow);
    EXPECT_EQ(errorOf([&] { help.HelpCoordToTwipsY(std::numeric_limits<qint32>::min()); }), err::Overflow);
    engine().screen = {1, 1};
    // On a 1-twip screen, 1 << 22 = 4194304 twips times 1024 reaches 2^32, which does not fit.
    EXPECT_EQ(errorOf([&] { help.TwipsToHelpCoordX(1 << 22); }), err::Overflow);
    // (1 << 21) - 1 = 2097151, and 2097151 × 1024 = 2147482624 still fits below the qint32
    // maximum.
    EXPECT_EQ(help.TwipsToHelpCoordX((1 << 21) - 1), 2147482624);
    // An empty screen gives nothing to scale by, so both directions raise InvalidCall instead of
    // dividing.
    engine().screen = {};
    EXPECT_EQ(errorOf([&] { help.TwipsToHelpCoordX(10); }), err::InvalidCall);
    EXPECT_EQ(errorOf([&] { help.HelpCoordToTwipsY(10); }), err::InvalidCall);
}

TEST_F(CHelpTest, ShowWindowSendsTheWindowPositionRecord)
{
    CHelp help;
    help.setHelpfile(kFixture);
    // Positions and sizes are given in twips and are converted to help coordinates before they are
    // put in the record.
    EXPECT_TRUE(help.ShowWindow(QStringLiteral("main"), 4800, 1800, 2400, 3600, HW_SHOWNORMAL));
    const HelpRequest r = only();
    EXPECT_EQ(r.command, HELP_SETWINPOS);
    // Asserted because the byte check below means nothing unless the data is a record.
    ASSERT_EQ(r.data.kind, HelpData::Kind::Record);
    // The record is compared byte for byte, so any change to field order, width or padding in its
    // encoding fails here.
    EXPECT_EQ(r.data.bytes.toHex(' '),
              QByteArray("21 00 00 00 00 02 00 00 00 01 00 00 00 01 00 00 00 02 00 00 "
                         "01 00 00 00 6d 61 69 6e 00 00 00 00 00"));
}

TEST_F(CHelpTest, TheRecordsNameFieldHoldsNineBytesAtMost)
{
    // The name field is nine bytes: a shorter name is padded with zeros, nine characters fill it
    // with no terminator, a longer name is cut at nine, and an empty name gives nine zeros.
    const struct
    {
        QString name;
        QByteArray field;
    } cases[] = {
        {QStringLiteral("abcdefgh"), QByteArray("abcdefgh\0", 9)},
        {QStringLiteral("abcdefghi"), QByteArray("abcdefghi")},
        {QStringLiteral("abcdefghijklm"), QByteArray("abcdefghi")},
        {QString(), QByteArray(9, '\0')},
        // A character without a single-byte code leaves its byte zero.
        {QStringLiteral("a\u03a9b"), QByteArray("a\0b\0\0\0\0\0\0", 9)},
    };
    CHelp help;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        engine().requests.clear();
        // No help file is set, yet ShowWindow still sends one request; the same CHelp is reused,
        // so the list is cleared for each case.
        help.ShowWindow(c.name, 0, 0, 0, 0, HW_HIDE);
        // decode parses the recorded bytes back into fields, and the assert stops the case when
        // they do not parse.
        const std::optional<WindowPosRecord> record = WindowPosRecord::decode(only().data.bytes);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->name, c.field);
    }
}

TEST_F(CHelpTest, ShowWindowOnAScreenOf640By480PutsHalfTheHeightAs512)
{
    CHelp help;
    // On a 9600 by 7200 twip screen, 9600 × 1024 / 9600 = 1024 and 3600 × 1024 / 7200 = 512, as
    // checked below.
    help.ShowWindow(QStringLiteral("picture"), 0, 0, 9600, 3600, HW_SHOWMAXIMIZED);
    const std::optional<WindowPosRecord> record = WindowPosRecord::decode(only().data.bytes);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->dx, 1024);
    EXPECT_EQ(record->dy, 512);
    EXPECT_EQ(record->showCmd, HW_SHOWMAXIMIZED);
    // memberName gives the nine-byte name field back as text.
    EXPECT_EQ(record->memberName(), QStringLiteral("picture"));
}

TEST_F(CHelpTest, MembersAnswerByNameInInterfaceOrderWithTheirDefaults)
{
    // Classes must be registered before create can build a CHelp by its name.
    registerClasses();
    const std::shared_ptr<Object> help = ClassRegistry::create(QStringLiteral("CHelp"));
    ASSERT_TRUE(help);
    // Nineteen entries in all, with Helpfile and ContextID each taking two.
    const char *order[] = {"Helpfile",
                           "Helpfile",
                           "Macro",
                           "ShowContents",
                           "ShowContext",
                           "HelpOnHelp",
                           "ShowKey",
                           "ShowFile",
                           "ShowIndex",
                           "SetContents",
                           "ShowHelp",
                           "TwipsToHelpCoordX",
                           "TwipsToHelpCoordY",
                           "HelpCoordToTwipsX",
                           "HelpCoordToTwipsY",
                           "ShowWindow",
                           "ContextSensitiveHelp",
                           "ContextID",
                           "ContextID"};
    const QList<Member> &members = help->dispatchTable().members();
    // The count is checked first so the loop below cannot index past the end of order.
    ASSERT_EQ(members.size(), std::size(order));
    for (qsizetype i = 0; i < members.size(); ++i)
        EXPECT_EQ(members[i].name, QString::fromLatin1(order[i])) << i;

    Args file{Variant(kFixture)};
    // Setting Helpfile by name sends no request, which is why exactly three are recorded below.
    help->invoke(QStringLiteral("Helpfile"), file, MemberKind::Let);
    Args none;
    EXPECT_TRUE(help->invoke(QStringLiteral("ShowContents"), none).toBool());
    Args noKey;
    // An empty argument list gives ShowIndex its default empty key, so the request carries empty
    // text.
    help->invoke(QStringLiteral("ShowIndex"), noKey);
    // Positions and sizes are passed as 16-bit numbers and the show command as a 32-bit number.
    Args window{Variant(QStringLiteral("main")), Variant(qint16(0)),    Variant(qint16(0)),
                Variant(qint16(4800)),           Variant(qint16(3600)), Variant(qint32(HW_SHOWNORMAL))};
    help->invoke(QStringLiteral("ShowWindow"), window);
    ASSERT_EQ(engine().requests.size(), 3u);
    EXPECT_EQ(engine().requests[0].command, HELP_FINDER);
    EXPECT_EQ(engine().requests[1].command, HELP_PARTIALKEY);
    EXPECT_EQ(engine().requests[1].data, HelpData::text({}));
    EXPECT_EQ(engine().requests[2].command, HELP_SETWINPOS);
}

} // namespace
