// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "support/fixtures.h"
#include "vexl/capp.h"
#include "vexl/cvexl.h"
#include "vexl/enums.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace vexl;
using vexl::testing::errorOf;

namespace {

// Every item of the identity differs from the others, so a member that forwards to the wrong
// item shows up.
Application::Identity fullIdentity(const QString &title)
{
    // Major 6 and minor 0 are the parts ProgramID joins to the title, as in "RAZIVIRI60 6.0"
    // below; revision 25 is read back only through Revision.
    Application::Identity id;
    id.title = title;
    id.major = 6;
    id.minor = 0;
    id.revision = 25;
    id.helpFile = QStringLiteral("/opt/rosary/rosary.qch");
    id.texts =
        VersionTexts{QStringLiteral("comments"),  QStringLiteral("company"),    QStringLiteral("description"),
                     QStringLiteral("copyright"), QStringLiteral("trademarks"), QStringLiteral("product")};
    return id;
}

// The CVEXL object lives only for the Init call, yet later CApp objects still reach the
// application it was given, as the tests below show. The pointer is returned so a test can look
// inside the application or release it.
std::shared_ptr<Application> initWith(Application::Identity id, bool detectPrevInstance = false)
{
    // detectPrevInstance is true only where the PrevInstance tests need one instance to see
    // another.
    auto app = std::make_shared<Application>(std::move(id), detectPrevInstance);
    CVEXL main;
    main.Init(app);
    return app;
}

// A by-name read takes no arguments and uses the same dispatch path as a late-bound caller. A
// failure leaves it as a raised error.
Variant get(CApp &c, const char *member)
{
    Args none;
    return c.invoke(QString::fromLatin1(member), none, MemberKind::Get);
}

// A by-name write passes the value as its one argument. Any conversion failure escapes to the
// caller, which is how the timeout test checks the error number with errorOf.
void let(CApp &c, const char *member, const Variant &value)
{
    Args args{value};
    c.invoke(QString::fromLatin1(member), args, MemberKind::Let);
}

// The members in the order callers reach them by position.
const std::pair<const char *, MemberKind> kInterface[] = {
    {"Comments", MemberKind::Get},
    {"CompanyName", MemberKind::Get},
    {"EXEName", MemberKind::Get},
    {"FileDescription", MemberKind::Get},
    {"Helpfile", MemberKind::Get},
    {"hInstance", MemberKind::Get},
    {"LegalCopyright", MemberKind::Get},
    {"LegalTrademarks", MemberKind::Get},
    {"LogEvent", MemberKind::Method},
    {"LogMode", MemberKind::Get},
    {"LogPath", MemberKind::Get},
    {"Major", MemberKind::Get},
    {"Minor", MemberKind::Get},
    {"NonModalAllowed", MemberKind::Get},
    {"OleRequestPendingMsgText", MemberKind::Get},
    {"OleRequestPendingMsgText", MemberKind::Let},
    {"OleRequestPendingMsgTitle", MemberKind::Get},
    {"OleRequestPendingMsgTitle", MemberKind::Let},
    {"OleRequestPendingTimeout", MemberKind::Get},
    {"OleRequestPendingTimeout", MemberKind::Let},
    {"OleServerBusyMsgText", MemberKind::Get},
    {"OleServerBusyMsgText", MemberKind::Let},
    {"OleServerBusyMsgTitle", MemberKind::Get},
    {"OleServerBusyMsgTitle", MemberKind::Let},
    {"OleServerBusyRaiseError", MemberKind::Get},
    {"OleServerBusyRaiseError", MemberKind::Let},
    {"OleServerBusyTimeout", MemberKind::Get},
    {"OleServerBusyTimeout", MemberKind::Let},
    {"Path", MemberKind::Get},
    {"PrevInstance", MemberKind::Get},
    {"ProductName", MemberKind::Get},
    {"Revision", MemberKind::Get},
    {"StartLogging", MemberKind::Method},
    {"StartMode", MemberKind::Get},
    {"TaskVisible", MemberKind::Get},
    {"ThreadID", MemberKind::Get},
    {"Title", MemberKind::Get},
    {"Title", MemberKind::Let},
    {"UnattendedApp", MemberKind::Get},
    {"ProgramID", MemberKind::Get},
    {"InDesign", MemberKind::Get},
};

TEST(CAppInterface, MembersAnswerByNameInInterfaceOrder)
{
    // No Init is needed here: the dispatch table belongs to the class and can be read even with no
    // application set.
    CApp c;
    const QList<Member> &members = c.dispatchTable().members();
    // Sizes are asserted first so the loop below never indexes past the end of kInterface. A
    // property with both a Get and a Let takes two adjacent positions.
    ASSERT_EQ(members.size(), static_cast<qsizetype>(std::size(kInterface)));
    for (qsizetype i = 0; i < members.size(); ++i) {
        // The position is printed from 1 so a mismatch reads as the caller's ordinal.
        EXPECT_EQ(members[i].name, QString::fromLatin1(kInterface[i].first)) << "position " << i + 1;
        EXPECT_EQ(members[i].kind, kInterface[i].second) << kInterface[i].first;
    }
}

TEST(CAppForwarding, EveryReadAnswersTheItemOfTheApplicationKeptByInit)
{
    // The title, version and texts all differ, so a read answered from the wrong item shows up as
    // a mismatch.
    auto app = initWith(fullIdentity(QStringLiteral("RAZIVIRI60")));
    // Both calls move the application away from its starting values, so TaskVisible, LogMode and
    // LogPath can only match if they are read from this application.
    app->setTaskVisible(false);
    // The mode flags are combined, and LogMode must give back the same sum LOG_OFF | LOG_THREADID,
    // not just one flag.
    app->startLogging(QStringLiteral("/tmp/unused.log"), LOG_OFF | LOG_THREADID);
    // The CApp is built after Init and is given nothing itself; every answer must come from the
    // application Init kept.
    CApp c;
    const struct
    {
        const char *member;
        Variant expected;
    } cases[] = {
        {"Comments", Variant(QStringLiteral("comments"))},
        {"CompanyName", Variant(QStringLiteral("company"))},
        {"EXEName", Variant(QStringLiteral("lib_capp_test"))},
        {"FileDescription", Variant(QStringLiteral("description"))},
        {"Helpfile", Variant(QStringLiteral("/opt/rosary/rosary.qch"))},
        // The instance is the running process; the thread is the one asking (the kernel's ids).
        {"hInstance", Variant(qint32(::getpid()))},
        {"LegalCopyright", Variant(QStringLiteral("copyright"))},
        {"LegalTrademarks", Variant(QStringLiteral("trademarks"))},
        {"LogMode", Variant(qint32(LOG_OFF | LOG_THREADID))},
        {"LogPath", Variant(QStringLiteral("/tmp/unused.log"))},
        {"Major", Variant(qint16(6))},
        {"Minor", Variant(qint16(0))},
        {"NonModalAllowed", Variant(true)},
        {"OleRequestPendingTimeout", Variant(QStringLiteral("5000"))},
        {"OleServerBusyRaiseError", Variant(false)},
        {"OleServerBusyTimeout", Variant(qint32(10000))},
        {"Path", Variant(QCoreApplication::applicationDirPath())},
        {"PrevInstance", Variant(qint32(0))},
        {"ProductName", Variant(QStringLiteral("product"))},
        {"Revision", Variant(qint16(25))},
        {"StartMode", Variant(qint32(SMODE_STANDALONE))},
        {"TaskVisible", Variant(false)},
        {"ThreadID", Variant(qint32(::gettid()))},
        {"Title", Variant(QStringLiteral("RAZIVIRI60"))},
        {"UnattendedApp", Variant(false)},
        {"ProgramID", Variant(QStringLiteral("RAZIVIRI60 6.0"))},
        {"InDesign", Variant(false)},
    };
    // The expected values carry the types the members declare: 16-bit for Major, Minor and
    // Revision, 32-bit for the other numbers, and text for OleRequestPendingTimeout, although the
    // application holds that timeout as a number.
    for (const auto &c_ : cases) {
        const Variant got = get(c, c_.member);
        // displayText gives both values in readable form when a member answers wrongly.
        EXPECT_TRUE(got == c_.expected) << c_.member << ": " << got.displayText().toStdString()
                                        << " instead of " << c_.expected.displayText().toStdString();
    }
    // Another thread is told its own id, and the same instance.
    qint32 otherThread = 0, otherInstance = 0, otherKernelId = 0;
    // The thread is joined before its results are read, so the captured ids are fully written by
    // then.
    std::thread([&] {
        CApp there;
        // ThreadID is taken when the member is asked, so a CApp built on this thread reports this
        // thread's kernel id, not the id of the thread that ran Init.
        otherThread = there.ThreadID();
        otherInstance = there.hInstance();
        otherKernelId = qint32(::gettid());
    }).join();
    EXPECT_EQ(otherThread, otherKernelId);
    EXPECT_NE(otherThread, c.ThreadID());
    // hInstance is the process id, so every thread gets the same value.
    EXPECT_EQ(otherInstance, c.hInstance());
}

TEST(CAppForwarding, EveryWriteLandsOnTheApplicationAndReadsBack)
{
    // This test needs no calls of its own on the application; it reads the written values from the
    // pointer at the end.
    auto app = initWith(fullIdentity(QStringLiteral("RAZIVIRI60")));
    CApp c;
    const struct
    {
        const char *member;
        Variant written;
        Variant readBack;
        std::function<Variant(const Application &)> onApp;
    } cases[] = {
        {"OleRequestPendingMsgText", Variant(QStringLiteral("Bitte warten \u2026")),
         Variant(QStringLiteral("Bitte warten \u2026")),
         [](const Application &a) { return Variant(a.oleRequestPendingMsgText); }},
        {"OleRequestPendingMsgTitle", Variant(QStringLiteral("Busy title")),
         Variant(QStringLiteral("Busy title")),
         [](const Application &a) { return Variant(a.oleRequestPendingMsgTitle); }},
        {"OleRequestPendingTimeout", Variant(QStringLiteral("5000")), Variant(QStringLiteral("5000")),
         [](const Application &a) { return Variant(a.oleRequestPendingTimeout); }},
        {"OleServerBusyMsgText", Variant(QStringLiteral("Server busy")),
         Variant(QStringLiteral("Server busy")),
         [](const Application &a) { return Variant(a.oleServerBusyMsgText); }},
        {"OleServerBusyMsgTitle", Variant(QStringLiteral("Rejected")), Variant(QStringLiteral("Rejected")),
         [](const Application &a) { return Variant(a.oleServerBusyMsgTitle); }},
        {"OleServerBusyRaiseError", Variant(true), Variant(true),
         [](const Application &a) { return Variant(a.oleServerBusyRaiseError); }},
        {"OleServerBusyTimeout", Variant(qint32(-7)), Variant(qint32(-7)),
         [](const Application &a) { return Variant(a.oleServerBusyTimeout); }},
        {"Title", Variant(QStringLiteral("Another title")), Variant(QStringLiteral("Another title")),
         [](const Application &a) { return Variant(a.title()); }},
    };
    // Each member is written and then read back twice: once through the same CApp, and once
    // through a fresh one.
    for (const auto &c_ : cases) {
        let(c, c_.member, c_.written);
        EXPECT_TRUE(get(c, c_.member) == c_.readBack) << c_.member;
        // The application holds the value, not the CApp: a fresh CApp sees it as well.
        CApp other;
        // A fresh CApp that was never written to still sees the value, which proves the state
        // lives in the application.
        EXPECT_TRUE(get(other, c_.member) == c_.readBack) << c_.member;
    }
    EXPECT_EQ(app->oleRequestPendingMsgText, QStringLiteral("Bitte warten \u2026"));
    // The timeout was written as the text "5000", but the application stores it as the number
    // 5000.
    EXPECT_EQ(app->oleRequestPendingTimeout, 5000);
    EXPECT_TRUE(app->oleServerBusyRaiseError);
    // A negative busy timeout is stored unchanged; this member does no range check.
    EXPECT_EQ(app->oleServerBusyTimeout, -7);
    EXPECT_EQ(app->title(), QStringLiteral("Another title"));
}

TEST(CAppTimeout, TextIsReadAndWrittenAsA32BitNumber)
{
    // A separate title keeps this test from depending on any earlier application.
    auto app = initWith(fullIdentity(QStringLiteral("Timeouts")));
    CApp c;
    const struct
    {
        QString written;
        qint32 error;
        QString readBack; // the decimal text read afterwards
    } cases[] = {
        {QStringLiteral("5000"), 0, QStringLiteral("5000")},
        {QStringLiteral("0"), 0, QStringLiteral("0")},
        {QStringLiteral("-250"), 0, QStringLiteral("-250")},
        {QStringLiteral(" 42 "), 0, QStringLiteral("42")},
        {QStringLiteral("2147483647"), 0, QStringLiteral("2147483647")},
        {QStringLiteral("-2147483648"), 0, QStringLiteral("-2147483648")},
        {QStringLiteral("2.5"), 0, QStringLiteral("2")}, // halves to the even neighbour
        {QStringLiteral("3.5"), 0, QStringLiteral("4")},
        {QStringLiteral("&H10"), 0, QStringLiteral("16")},
        {QStringLiteral("1e3"), 0, QStringLiteral("1000")},
        // Failures keep the value written before.
        {QStringLiteral("2147483648"), err::Overflow, QStringLiteral("1000")},
        {QStringLiteral("-2147483649"), err::Overflow, QStringLiteral("1000")},
        {QStringLiteral("1e10"), err::Overflow, QStringLiteral("1000")},
        {QStringLiteral("five seconds"), err::TypeMismatch, QStringLiteral("1000")},
        {QString(), err::TypeMismatch, QStringLiteral("1000")},
        {QStringLiteral("12ms"), err::TypeMismatch, QStringLiteral("1000")},
    };
    // The cases run in order and share one application, so each failing write must leave 1000, the
    // value the "1e3" row wrote just before them.
    for (const auto &c_ : cases) {
        // errorOf gives 0 when nothing is raised, which is what the successful rows expect.
        EXPECT_EQ(errorOf([&] { c.setOleRequestPendingTimeout(c_.written); }), c_.error)
            << c_.written.toStdString();
        // The typed getter returns the stored number as decimal text, so " 42 " reads back as
        // "42", "&H10" as "16", and "3.5" as "4".
        EXPECT_EQ(c.OleRequestPendingTimeout(), c_.readBack) << c_.written.toStdString();
        // The application's own number must agree with the text, so a write cannot change only
        // what is read back.
        EXPECT_EQ(QString::number(app->oleRequestPendingTimeout), c_.readBack);
    }
    // By name the same conversion applies, and a by-name failure carries the same number.
    EXPECT_EQ(errorOf([&] { let(c, "OleRequestPendingTimeout", Variant(QStringLiteral("x"))); }),
              err::TypeMismatch);
    // "-1" converts the same way by name and reads back without change.
    let(c, "OleRequestPendingTimeout", Variant(QStringLiteral("-1")));
    EXPECT_TRUE(get(c, "OleRequestPendingTimeout") == Variant(QStringLiteral("-1")));
}

TEST(CAppLogging, StartLoggingAndLogEventGoToTheApplicationsLog)
{
    // The title "Logger" is the name the log lines end with before the level and the message.
    initWith(fullIdentity(QStringLiteral("Logger")));
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("events.log"));
    CApp c;
    // LOG_TO_FILE sends events to the given path, which lies in a temporary directory removed at
    // the end of the test.
    Args start{Variant(log), Variant(qint32(LOG_TO_FILE))};
    // No member kind is given for StartLogging; it is looked up as a method.
    c.invoke(QStringLiteral("StartLogging"), start);
    // Both arguments are by reference and come back as they went in.
    EXPECT_TRUE(start[0] == Variant(log));
    EXPECT_TRUE(start[1] == Variant(qint32(LOG_TO_FILE)));
    // The typed reads must agree with what StartLogging was given by name.
    EXPECT_EQ(c.LogPath(), log);
    EXPECT_EQ(c.LogMode(), LOG_TO_FILE);

    // One event goes by name and one goes through the typed call, and both must reach the same
    // file.
    Args event{Variant(QStringLiteral("novena day kept")), Variant(qint32(LOG_EVENT_WARNING))};
    c.invoke(QStringLiteral("LogEvent"), event);
    c.LogEvent(QStringLiteral("second entry"), LOG_EVENT_ERROR);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // trimmed drops the final newline so that split gives exactly one entry per event. The start
    // of each line is not checked, only its ending.
    const QList<QByteArray> lines = f.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("Logger\tWarning\tnovena day kept")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("Logger\tError\tsecond entry")) << lines[1].toStdString();
    f.close();

    // Logging is turned off on the same path. A later event must not reach the file, though the
    // earlier lines stay.
    c.StartLogging(log, LOG_OFF);
    c.LogEvent(QStringLiteral("dropped"), LOG_EVENT_ERROR);
    // The same QFile is opened again after being closed, to read what the file holds now.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("dropped"));
    EXPECT_EQ(c.LogMode(), LOG_OFF);
}

TEST(CAppLifecycle, ALaterInitSwitchesEveryCAppToTheNewApplication)
{
    auto first = initWith(fullIdentity(QStringLiteral("First")));
    CApp one;
    CApp two;
    // A write through one CApp is seen by another, because both forward to the first application.
    one.setOleServerBusyMsgText(QStringLiteral("kept by the first"));
    EXPECT_EQ(two.OleServerBusyMsgText(), QStringLiteral("kept by the first"));

    Application::Identity next = fullIdentity(QStringLiteral("Second"));
    next.major = 2;
    next.minor = 12;
    next.texts.comments = QStringLiteral("second comments");
    // A second Init replaces the application for every CApp, including those built before it.
    auto second = initWith(next);
    for (CApp *c : {&one, &two}) {
        EXPECT_EQ(c->Title(), QStringLiteral("Second"));
        EXPECT_EQ(c->Major(), 2);
        EXPECT_EQ(c->Minor(), 12);
        EXPECT_EQ(c->Comments(), QStringLiteral("second comments"));
        EXPECT_EQ(c->ProgramID(), QStringLiteral("Second 2.12"));
        // The busy text written earlier belongs to the first application, so it does not carry
        // over and the second one reads empty.
        EXPECT_EQ(c->OleServerBusyMsgText(), QString());
    }
    // Writes now reach only the second application. The first keeps its title and its busy text.
    two.setTitle(QStringLiteral("Renamed"));
    EXPECT_EQ(second->title(), QStringLiteral("Renamed"));
    EXPECT_EQ(first->title(), QStringLiteral("First"));
    EXPECT_EQ(first->oleServerBusyMsgText, QStringLiteral("kept by the first"));

    // An Init that refuses its argument leaves the application it had.
    CVEXL main;
    // A CApp is not an Application, so Init refuses it with TypeMismatch. The CApp objects still
    // forward to the second application, whose title was changed to "Renamed".
    EXPECT_EQ(errorOf([&] { main.Init(std::make_shared<CApp>()); }), err::TypeMismatch);
    EXPECT_EQ(one.Title(), QStringLiteral("Renamed"));
}

TEST(CAppLifecycle, ProgramIdStaysUntilTheNextInitAfterTheTitleIsWritten)
{
    // ProgramID is built from the title and the major.minor version.
    auto app = initWith(fullIdentity(QStringLiteral("RAZIVIRI60")));
    CApp c;
    EXPECT_EQ(c.ProgramID(), QStringLiteral("RAZIVIRI60 6.0"));
    // Writing Title changes Title at once, but ProgramID keeps the value built at Init.
    let(c, "Title", Variant(QStringLiteral("Renamed")));
    EXPECT_EQ(c.Title(), QStringLiteral("Renamed"));
    EXPECT_TRUE(get(c, "ProgramID") == Variant(QStringLiteral("RAZIVIRI60 6.0")));

    CVEXL main;
    // A new Init, even with the same application, builds ProgramID again from its current title:
    // "Renamed" plus "6.0".
    main.Init(app);
    EXPECT_EQ(c.ProgramID(), QStringLiteral("Renamed 6.0"));
}

// Runs the named test of this program in a child process with `marker` set, and answers what it
// printed; the test fails when the child did.
QByteArray runChild(const char *testName, const char *marker, const QProcessEnvironment &extra = {})
{
    QProcess child;
    // The child is this same test program, limited by --gtest_filter to the one named test.
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--gtest_filter=") + QString::fromLatin1(testName)});
    // The child starts from this process's environment plus the marker. Without the marker the
    // child half skips and checks nothing.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(marker), QStringLiteral("1"));
    // Entries in extra override inherited ones, so a test can point the child at its own runtime
    // directory.
    for (const QString &key : extra.keys())
        env.insert(key, extra.value(key));
    child.setProcessEnvironment(env);
    child.start();
    // After 60 seconds the child is killed and waited for again so it does not run on. The empty
    // result then fails the caller's checks on the output as well.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << testName << " did not finish";
        return {};
    }
    // Standard output holds the line the child printed with printf, which is what the caller
    // searches.
    const QByteArray out = child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    // Exit code 0 means every check in the child passed, so a child failure also fails this test.
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    return out;
}

// A library that no program has initialised has no application object: every member fails with
// the missing-object error. A fresh process is the only place that holds, so this runs in a child.
TEST(CAppBeforeInit, EveryMemberFailsWithTheMissingObjectError)
{
    const QByteArray out = runChild("CAppBeforeInit.ChildReportsEveryMember", "VEXL_CAPP_BEFORE_INIT");
    // 41 is the number of entries in kInterface, so every member in the dispatch table must have
    // been tried.
    EXPECT_TRUE(out.contains("members checked: 41")) << out.toStdString();
}

TEST(CAppBeforeInit, ChildReportsEveryMember)
{
    // In a normal run the marker is absent and this half skips; only runChild sets the marker.
    if (qEnvironmentVariableIsEmpty("VEXL_CAPP_BEFORE_INIT"))
        GTEST_SKIP() << "child half of the before-Init test";
    CApp c;
    int checked = 0;
    for (const Member &m : c.dispatchTable().members()) {
        Args args;
        // A text "1" converts to every parameter type these members declare.
        args.assign(static_cast<size_t>(m.params.size()), Variant(QStringLiteral("1")));
        // A placeholder that errorOf fills with the error it catches, so its description can be
        // checked.
        Error caught(0, {}, {});
        // Each member is called with its declared kind, so both the Get and the Let of a property
        // are tried.
        EXPECT_EQ(errorOf([&] { c.invoke(m.name, args, m.kind); }, &caught), err::ObjectNotSet)
            << m.name.toStdString();
        // The description must be the standard text for that number, not one built by the member.
        EXPECT_EQ(caught.description(), standardMessage(err::ObjectNotSet));
        ++checked;
    }
    // The typed interface fails the same way.
    EXPECT_EQ(errorOf([&] { c.setOleRequestPendingTimeout(QStringLiteral("5000")); }), err::ObjectNotSet);
    EXPECT_EQ(errorOf([&] { (void)c.ProgramID(); }), err::ObjectNotSet);
    // The parent reads this count from the child's standard output.
    std::printf("members checked: %d\n", checked);
}

// Another running instance of the same program answers -1; alone it answers 0.
TEST(CAppPrevInstance, ASecondRunningInstanceAnswersMinusOne)
{
    // A private runtime directory keeps other programs running on the machine out of the instance
    // check.
    QTemporaryDir runtime;
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    // The directory is set both here and in the child's environment, so parent and child look for
    // instances in the same place. The old value is saved and restored at the end.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

    // This process has not yet registered with detection, so the child finds itself alone and
    // reports 0.
    QByteArray out = runChild("CAppPrevInstance.ChildReportsPrevInstance", "VEXL_CAPP_PREV_INSTANCE", env);
    EXPECT_TRUE(out.contains("PrevInstance=0")) << out.toStdString();

    // With detection on, this process is the first instance: it reports 0 itself, and the child
    // started after it reports -1.
    auto first = initWith(fullIdentity(QStringLiteral("RAZIVIRI60")), true);
    EXPECT_EQ(CApp().PrevInstance(), 0);
    out = runChild("CAppPrevInstance.ChildReportsPrevInstance", "VEXL_CAPP_PREV_INSTANCE", env);
    EXPECT_TRUE(out.contains("PrevInstance=-1")) << out.toStdString();

    // Once the first instance has gone, the next one is alone again.
    initWith(fullIdentity(QStringLiteral("RAZIVIRI60")));
    // Init of a different application comes before the reset, so the library no longer forwards to
    // the first application when its pointer is released here; the next child is alone again.
    first.reset();
    out = runChild("CAppPrevInstance.ChildReportsPrevInstance", "VEXL_CAPP_PREV_INSTANCE", env);
    EXPECT_TRUE(out.contains("PrevInstance=0")) << out.toStdString();
    // The variable is restored or removed as it was, so later tests in this process do not use the
    // temporary directory.
    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

TEST(CAppPrevInstance, ChildReportsPrevInstance)
{
    if (qEnvironmentVariableIsEmpty("VEXL_CAPP_PREV_INSTANCE"))
        GTEST_SKIP() << "child half of the previous-instance test";
    // The child registers with detection on, just as the parent does.
    initWith(fullIdentity(QStringLiteral("RAZIVIRI60")), true);
    Args none;
    const Variant v = CApp().invoke(QStringLiteral("PrevInstance"), none, MemberKind::Get);
    // PrevInstance is a 32-bit Long, so it prints through %d as 0 or -1.
    EXPECT_EQ(v.type(), VarType::Long);
    std::printf("PrevInstance=%d\n", v.toLong());
}

} // namespace
