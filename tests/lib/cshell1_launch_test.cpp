// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clock/clock.h"
#include "platform/process/process.h"
#include "support/fixtures.h"
#include "vexl/creg.h"
#include "vexl/cshell1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

using namespace vexl;

// Readable failures for texts and lists of texts.
void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']';
}

namespace {

const QString kHelper = QStringLiteral(VEXL_TEST_BINARY_DIR "/tests/shell_helper");

// Runs the shell with its associations and desktop folders in a temporary folder: the store, the
// XDG folders and a PATH that holds no opener of its own.
class ShellLaunch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vexl::testing::initLibrary();
        ASSERT_TRUE(m_dir.isValid());
        for (const char *name :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "PATH"})
            m_saved.append({name, qgetenv(name)});
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_dir.filePath(QStringLiteral("sysconfig"))));
        // The system's folder stays last: the MIME database lives there.
        qputenv("XDG_DATA_DIRS",
                QFile::encodeName(m_dir.filePath(QStringLiteral("sysdata"))) + ":/usr/share");
        qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("bin"))));
        launchState() = LaunchState{};
    }

    void TearDown() override
    {
        Clock::set(nullptr);
        for (const auto &[name, value] : m_saved)
            qputenv(name, value);
    }

    void registerClass(const QString &key, const QString &value)
    {
        // Stored as registration tools store a text: with its terminating zero.
        ASSERT_TRUE(
            m_reg.Save(HKEY_CLASSES_ROOT, key, QString(), QString(), Variant(value + QChar(u'\0')), 1));
    }

    QString recordCommand(const QString &argument = QStringLiteral("\"%1\"")) const
    {
        return u'"' + kHelper + QStringLiteral("\" record \"") + out() + QStringLiteral("\" ") + argument;
    }

    QString out() const { return m_dir.filePath(QStringLiteral("args")); }

    // The arguments the helper received, after waiting for it to end.
    QStringList recorded()
    {
        shell.WaitUntilAppCloses();
        QFile f(out());
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<nothing recorded>")};
        QStringList args;
        for (const QByteArray &a : f.readAll().split('\0'))
            args.append(QString::fromUtf8(a));
        args.removeLast();
        f.close();
        f.remove();
        return args;
    }

    void writeFile(const QString &relative, const QByteArray &text)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    vexl::testing::TempStore m_store;
    QTemporaryDir m_dir;
    QList<std::pair<const char *, QByteArray>> m_saved;
    CReg m_reg;
    CShell1 shell;
};

TEST_F(ShellLaunch, AssociatedRunCommandReadsTheClassesRoot)
{
    registerClass(QStringLiteral(".tst"), QStringLiteral("tstfile"));
    registerClass(QStringLiteral("tstfile\\shell\\open\\command"), QStringLiteral("viewer \"%1\""));
    registerClass(QStringLiteral("tstfile\\shell\\print\\command"), QStringLiteral("printer %1"));
    registerClass(QStringLiteral("mailto"), QStringLiteral("URL:MailTo Protocol"));
    registerClass(QStringLiteral("mailto\\shell\\open\\command"), QStringLiteral("mailer %1"));
    registerClass(QStringLiteral("ile"), QStringLiteral("piece of the list"));
    registerClass(QStringLiteral("ile\\shell\\open\\command"), QStringLiteral("piece %1"));
    registerClass(QStringLiteral(".com:x"), QStringLiteral("tstfile"));
    registerClass(QStringLiteral("gemini"), QStringLiteral("not in the list"));
    registerClass(QStringLiteral("https"), QStringLiteral("URL:HyperText Transfer Protocol with Privacy"));
    registerClass(QStringLiteral("https\\shell\\open\\command"), QStringLiteral("browser \"%1\""));
    struct Case
    {
        QString file;
        QString verb;
        QString command;
    } cases[] = {
        {QStringLiteral("C:\\docs\\a.tst"), QStringLiteral("open"), QStringLiteral("viewer \"%1\"")},
        {QStringLiteral("C:\\docs\\a.tst"), QStringLiteral("print"), QStringLiteral("printer %1")},
        {QStringLiteral("C:\\docs\\a.tst"), QStringLiteral("play"), QString()},
        {QStringLiteral("mailto:ann@example.org?subject=Hi"), QStringLiteral("open"),
         QStringLiteral("mailer %1")},
        {QStringLiteral("MAILTO:ann@example.org"), QStringLiteral("open"), QStringLiteral("mailer %1")},
        {QStringLiteral("ile:x"), QStringLiteral("open"), QStringLiteral("piece %1")},
        {QStringLiteral("www.example.com:x"), QStringLiteral("open"), QStringLiteral("viewer \"%1\"")},
        {QStringLiteral("C:\\dir.tst\\noext"), QStringLiteral("open"), QString()},
        {QStringLiteral("gemini:x.tst"), QStringLiteral("open"), QStringLiteral("viewer \"%1\"")},
        {QStringLiteral("C:\\docs\\a.unknown"), QStringLiteral("open"), QString()},
        {QStringLiteral("http://example.org/"), QStringLiteral("open"), QString()},
        {QStringLiteral("https://example.org/rosary"), QStringLiteral("open"),
         QStringLiteral("browser \"%1\"")},
        {QStringLiteral("HTTPS://example.org/"), QStringLiteral("open"), QStringLiteral("browser \"%1\"")},
        // Only https itself joins the list, not the pieces of its name.
        {QStringLiteral("ttps://example.org/a.tst"), QStringLiteral("open"), QStringLiteral("viewer \"%1\"")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shell.AssociatedRunCommand(c.file, c.verb), c.command) << c.file.toStdString();
}

TEST_F(ShellLaunch, DesktopAssociationsAndTheOpenerStandInWhenTheStoreHasNothing)
{
    writeFile(QStringLiteral("data/applications/mail.desktop"),
              "[Desktop Entry]\nType=Application\nName=Mail\nExec=mailer --compose %u\n");
    writeFile(
        QStringLiteral("sysdata/applications/vendor/viewer.desktop"),
        "[Desktop Entry]\nType=Application\nName=View \"it\"\nExec=\"/opt/view er\" %F --title %c %i\n");
    writeFile(QStringLiteral("data/applications/web.desktop"),
              "[Desktop Entry]\nType=Application\nName=Web\nExec=browser --new-tab %U\n");
    writeFile(QStringLiteral("config/mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/mailto=missing.desktop;mail.desktop\n"
              "x-scheme-handler/https=web.desktop\ntext/plain=vendor-viewer.desktop\n");
    EXPECT_EQ(shell.AssociatedRunCommand(QStringLiteral("mailto:ann@example.org"), QStringLiteral("open")),
              QStringLiteral("mailer --compose %1"));
    EXPECT_EQ(
        shell.AssociatedRunCommand(QStringLiteral("https://example.org/rosary"), QStringLiteral("open")),
        QStringLiteral("browser --new-tab %1"));
    // A C source is a kind of plain text: the plain text application opens it.
    EXPECT_EQ(shell.AssociatedRunCommand(QStringLiteral("/src/x.c"), QStringLiteral("open")),
              QStringLiteral("\"/opt/view er\" %1 --title \"View \\\"it\\\"\""));
    EXPECT_EQ(shell.AssociatedRunCommand(QStringLiteral("/src/x.c"), QStringLiteral("print")), QString());
    EXPECT_EQ(shell.AssociatedRunCommand(QStringLiteral("/src/x.png"), QStringLiteral("open")), QString());
    writeFile(QStringLiteral("bin/xdg-open"), "#!/bin/sh\n");
    QFile::setPermissions(m_dir.filePath(QStringLiteral("bin/xdg-open")),
                          QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    EXPECT_EQ(shell.AssociatedRunCommand(QStringLiteral("/src/x.png"), QStringLiteral("open")),
              QStringLiteral("xdg-open \"%1\""));
}

TEST_F(ShellLaunch, HostileNamesReachTheProgramAsOneArgumentAndRunNothing)
{
    registerClass(QStringLiteral(".tst"), QStringLiteral("tstfile"));
    registerClass(QStringLiteral("tstfile\\shell\\open\\command"), recordCommand());
    registerClass(QStringLiteral("tstfile\\shell\\edit\\command"),
                  recordCommand(QStringLiteral("--file=%1")));
    registerClass(QStringLiteral("tstfile\\shell\\view\\command"), recordCommand(QString()));
    const QString names[] = {
        QStringLiteral("a; touch PWNED.tst"),
        QStringLiteral("a && touch PWNED.tst"),
        QStringLiteral("a | touch PWNED.tst"),
        QStringLiteral("$(touch PWNED).tst"),
        QStringLiteral("`touch PWNED`.tst"),
        QStringLiteral("quote\" \"touch PWNED.tst"),
        QStringLiteral("it's.tst"),
        QStringLiteral("two  spaces .tst"),
        QStringLiteral("new\nline.tst"),
        QStringLiteral("-rf.tst"),
        QStringLiteral("back\\\"slash.tst"),
        QStringLiteral("%1 and %2.tst"),
    };
    for (const QString &name : names) {
        ASSERT_TRUE(shell.Execute(EXECUTE_BY_ASSOCIATION, QStringLiteral("open"), name, m_dir.path(), 1))
            << name.toStdString();
        EXPECT_EQ(recorded(), (QStringList{QStringLiteral("record"), out(), name})) << name.toStdString();
        ASSERT_TRUE(shell.Execute(EXECUTE_BY_ASSOCIATION, QStringLiteral("edit"), name, m_dir.path(), 1));
        EXPECT_EQ(recorded(),
                  (QStringList{QStringLiteral("record"), out(), QStringLiteral("--file=") + name}));
        ASSERT_TRUE(shell.Execute(EXECUTE_BY_ASSOCIATION, QStringLiteral("view"), name, m_dir.path(), 1));
        EXPECT_EQ(recorded(), (QStringList{QStringLiteral("record"), out(), name}));
        EXPECT_EQ(shell.CommandLine(), recordCommand(QString()) + QStringLiteral(" \"") + name + u'"');
        // Neither method: the previous command starts again with the same arguments, not with
        // the recorded line split anew.
        ASSERT_TRUE(shell.Execute(7, QString(), QString(), m_dir.path(), 1));
        EXPECT_EQ(recorded(), (QStringList{QStringLiteral("record"), out(), name})) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("PWNED"))));
}

// A desktop entry that puts the address inside a quoted argument with other text breaks the
// desktop-entry rules, and behind it may stand a shell: it is not used, so no address runs anything
// there. The address quoted on its own still reaches the program as one argument.
TEST_F(ShellLaunch, DesktopEntriesQuotingTheAddressWithOtherTextAreNotUsed)
{
    const QByteArray helper = QFile::encodeName(kHelper);
    const QByteArray args = QFile::encodeName(out());
    const QByteArray refused[] = {
        "/bin/sh -c \"'" + helper + "' record '" + args + "' %u\"",
        "/bin/sh -c \"'" + helper + "' record '" + args + "' \\\\\"%u\\\\\"\"",
        "/bin/sh -c \"'" + helper + "' record '" + args + "' %U\"",
        "/bin/sh -c \"'" + helper + "' record '" + args + "' '%f'\"",
        "/bin/sh -c \"'" + helper + "' record '" + args + "' --url=\"%u",
        "/bin/sh -c \"unterminated %u",
    };
    const QString addresses[] = {
        QStringLiteral("http://example.org/$(echo>PWNED)"),
        QStringLiteral("http://example.org/`echo>PWNED`"),
        QStringLiteral("http://example.org/;echo>PWNED"),
        QStringLiteral("http://example.org/'$(echo>PWNED)'"),
        QStringLiteral("http://example.org/\"$(echo>PWNED)\""),
    };
    writeFile(QStringLiteral("config/mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/http=handler.desktop\n");
    for (const QByteArray &exec : refused) {
        writeFile(QStringLiteral("data/applications/handler.desktop"),
                  "[Desktop Entry]\nType=Application\nName=H\nExec=" + exec + "\n");
        for (const QString &address : addresses) {
            EXPECT_EQ(shell.AssociatedRunCommand(address, QStringLiteral("open")), QString())
                << exec.constData();
            EXPECT_FALSE(
                shell.Execute(EXECUTE_BY_ASSOCIATION, QStringLiteral("open"), address, m_dir.path(), 1))
                << exec.constData();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("PWNED"))));
    EXPECT_FALSE(QFileInfo::exists(out()));

    // The code alone in quotes is one argument whatever it holds.
    writeFile(QStringLiteral("data/applications/handler.desktop"),
              "[Desktop Entry]\nType=Application\nName=H\nExec=\"" + helper + "\" record \"" + args +
                  "\" \"%u\"\n");
    for (const QString &address : addresses) {
        ASSERT_TRUE(shell.Execute(EXECUTE_BY_ASSOCIATION, QStringLiteral("open"), address, m_dir.path(), 1));
        EXPECT_EQ(recorded(), (QStringList{QStringLiteral("record"), out(), address}));
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("PWNED"))));
}

TEST_F(ShellLaunch, ACommandLineIsSplitIntoArgumentsAndStartedWithoutAShell)
{
    struct Case
    {
        QString tail;
        QStringList args;
    } cases[] = {
        {QStringLiteral("a;b $(touch PWNED) `touch PWNED` | && >x"),
         {QStringLiteral("a;b"), QStringLiteral("$(touch"), QStringLiteral("PWNED)"),
          QStringLiteral("`touch"), QStringLiteral("PWNED`"), QStringLiteral("|"), QStringLiteral("&&"),
          QStringLiteral(">x")}},
        {QStringLiteral("\"two words\" 'single' \"q\\\"uote\" \"\\$HOME\" C:\\dir"),
         {QStringLiteral("two words"), QStringLiteral("'single'"), QStringLiteral("q\"uote"),
          QStringLiteral("$HOME"), QStringLiteral("C:\\dir")}},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(
            shell.Execute(EXECUTE_BY_COMMAND_LINE, QString(), recordCommand(c.tail), m_dir.path(), 4));
        EXPECT_EQ(recorded(), QStringList({QStringLiteral("record"), out()}) + c.args)
            << c.tail.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("PWNED"))));
    // An unterminated quote starts nothing.
    EXPECT_FALSE(shell.Execute(EXECUTE_BY_COMMAND_LINE, QString(), recordCommand(QStringLiteral("\"open")),
                               QString(), 1));
    EXPECT_FALSE(shell.AppWasInstanced());
}

TEST_F(ShellLaunch, MailToAddressStartsTheHandlerWithTheWholeAddressAndReturnsAtOnce)
{
    const QString address = QStringLiteral("mailto:ann@example.org?subject=Ruvovodi v6.0");
    struct Route
    {
        const char *what;
        std::function<void()> setUp;
        QString commandLine;
    } routes[] = {
        {"desktop",
         [&] {
             writeFile(QStringLiteral("data/applications/mail.desktop"),
                       "[Desktop Entry]\nType=Application\nName=Mail\nExec=\"" + QFile::encodeName(kHelper) +
                           "\" record \"" + QFile::encodeName(out()) + "\" %u\n");
             writeFile(QStringLiteral("config/mimeapps.list"),
                       "[Default Applications]\nx-scheme-handler/mailto=mail.desktop\n");
         },
         recordCommand(address)},
        {"store",
         [&] {
             registerClass(QStringLiteral("mailto"), QStringLiteral("URL:MailTo Protocol"));
             registerClass(QStringLiteral("mailto\\shell\\open\\command"),
                           recordCommand(QStringLiteral("%1")));
         },
         recordCommand(address)},
    };
    // The desktop's association first: once the store has one, the store's wins.
    for (const Route &r : routes) {
        r.setUp();
        const Variant started = shell.ShellExecuteEx(EXECUTE_BY_ASSOCIATION, address, 1, false);
        EXPECT_EQ(started.type(), VarType::Boolean) << r.what;
        EXPECT_TRUE(started.toBool()) << r.what;
        // It returned without waiting: the program's end is still to be told.
        EXPECT_TRUE(shell.AppWasInstanced());
        EXPECT_EQ(shell.CommandLine(), r.commandLine) << r.what;
        EXPECT_EQ(recorded(), (QStringList{QStringLiteral("record"), out(), address})) << r.what;
    }
}

TEST_F(ShellLaunch, WhatIsNotRegisteredOrCannotStartGivesFalse)
{
    registerClass(QStringLiteral(".ply"), QStringLiteral("plyfile"));
    registerClass(QStringLiteral("plyfile\\shell\\play\\command"), recordCommand());
    registerClass(QStringLiteral(".bad"), QStringLiteral("badfile"));
    registerClass(QStringLiteral("badfile\\shell\\open\\command"), QStringLiteral("/no/such/program %1"));
    EXPECT_FALSE(shell.ShellExecuteEx(EXECUTE_BY_ASSOCIATION, QStringLiteral("x.unregistered"), 1).toBool());
    EXPECT_FALSE(shell.AppWasInstanced());
    EXPECT_FALSE(shell.ShellExecuteEx(EXECUTE_BY_ASSOCIATION, QStringLiteral("x.bad"), 1).toBool());
    EXPECT_FALSE(shell.Execute(EXECUTE_BY_COMMAND_LINE, QString(), QString(), QString(), 1));
    EXPECT_FALSE(shell.Execute(EXECUTE_BY_COMMAND_LINE, QString(), recordCommand(), QString(), 5));
    EXPECT_FALSE(shell.Execute(EXECUTE_BY_COMMAND_LINE, QString(), recordCommand(),
                               m_dir.filePath(QStringLiteral("nowhere")), 1));
    EXPECT_FALSE(shell.AppWasInstanced());
    // "open" is not registered for this kind, "play" is: the second try starts it.
    EXPECT_TRUE(shell.ShellExecuteEx(EXECUTE_BY_ASSOCIATION, QStringLiteral("song.ply"), 1).toBool());
    EXPECT_EQ(recorded(), (QStringList{QStringLiteral("record"), out(), QStringLiteral("song.ply")}));
}

// With nothing associated the desktop's opener is started, and what it says counts: it ends with
// a failure status when nothing can open the address, and then nothing was started. An opener that
// hands over and ends well, or that is still running the program itself, started something.
TEST_F(ShellLaunch, TheOpenersFailureStatusIsAFailedStart)
{
    const QString address = QStringLiteral("https://example.org/rosary");
    const QString opener = m_dir.filePath(QStringLiteral("bin/xdg-open"));
    struct Case
    {
        const char *tail; // what the opener does after recording its arguments
        bool started;
    } cases[] = {{"exit 0", true}, {"exit 3", false}, {"exit 4", false}, {"exec /bin/sleep 60", true}};
    for (const Case &c : cases) {
        writeFile(QStringLiteral("bin/xdg-open"), "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"" +
                                                      QFile::encodeName(out()) + "\"\n" + c.tail + "\n");
        QFile::setPermissions(opener, QFileDevice::ExeOwner | QFileDevice::ReadOwner);
        EXPECT_EQ(shell.ShellExecuteEx(EXECUTE_BY_ASSOCIATION, address, 1).toBool(), c.started) << c.tail;
        EXPECT_EQ(shell.AppWasInstanced(), c.started) << c.tail;
        // Started once: the failure is not tried again with another verb.
        QFile f(out());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.tail;
        EXPECT_EQ(f.readAll(), address.toUtf8() + '\0') << c.tail;
        f.close();
        f.remove();
        if (c.started && shell.hProcess() > 0) ::kill(shell.hProcess(), SIGKILL);
    }
}

class ShellWait : public ShellLaunch
{
protected:
    QString sleeper(int ms, int code) const
    {
        return u'"' + kHelper + QStringLiteral("\" sleep ") + QString::number(ms) + u' ' +
               QString::number(code);
    }
};

TEST_F(ShellWait, TheExitCodeReads259WhileRunningAndStaysReadableAfterTheProcessIsReaped)
{
    ASSERT_TRUE(shell.Execute(EXECUTE_BY_COMMAND_LINE, QString(), sleeper(300, 7), QString(), 0));
    const qint32 handle = shell.hProcessId();
    const qint32 pid = shell.hProcess();
    ASSERT_GE(handle, 1);
    EXPECT_EQ(process::exitCode(handle), process::kStillActive);
    // Nobody waits: once the process ends, the event loop reaps it and no zombie stays behind.
    pollfd p{handle, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/") + QString::number(pid)));
    EXPECT_EQ(process::exitCode(handle), 7);
    shell.WaitUntilAppCloses();
    EXPECT_EQ(process::exitCode(handle), 7);
}

// A script runs no event loop: a program started and then let go (the next start lets go of the
// one before) is reaped when it ends all the same, and stays no zombie until the caller ends.
TEST_F(ShellWait, AProgramLetGoIsReapedWithoutAnEventLoop)
{
    ASSERT_TRUE(shell.ShellExecuteEx(EXECUTE_BY_COMMAND_LINE, sleeper(100, 0), 0).toBool());
    const qint32 first = shell.hProcess();
    ASSERT_TRUE(shell.ShellExecuteEx(EXECUTE_BY_COMMAND_LINE, sleeper(60000, 0), 0).toBool());
    ASSERT_NE(shell.hProcess(), first);
    // No events are handled from here on; the first program ends by itself and must vanish.
    const QString proc = QStringLiteral("/proc/") + QString::number(first);
    for (int i = 0; i < 3000 && QFileInfo::exists(proc); ++i)
        ::usleep(10000);
    EXPECT_FALSE(QFileInfo::exists(proc)) << "still a zombie";
    ::kill(shell.hProcess(), SIGKILL);
}

// Closing the program from a handler lets its handle go while the caller still waits on it: the
// wait must still end when the program does (it once lost the end and waited for ever), and the
// handle is closed after it.
TEST_F(ShellWait, AHandleLetGoDuringTheWaitStillEndsTheWait)
{
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(shell.Execute(EXECUTE_BY_COMMAND_LINE, QString(), sleeper(20, 0), QString(), 0));
        const qint32 handle = shell.hProcessId();
        const qint32 pid = shell.hProcess();
        QTimer::singleShot(0, [handle] { process::release(handle); });
        ASSERT_TRUE(vexl::testing::waitUntilAppClosesWithin(shell, 20000))
            << "the wait missed the program's end in round " << round;
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/") + QString::number(pid))) << "left a zombie";
        EXPECT_EQ(process::exitCode(handle), std::nullopt) << "the handle was not let go";
        EXPECT_EQ(::fcntl(handle, F_GETFD), -1) << "the pidfd stayed open";
    }
}

TEST_F(ShellWait, WaitReturnsWhenTheProgramEndsOrAHandlerCancelsAndRecordsTheTime)
{
    auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0)));
    Clock::set(clock);
    ASSERT_TRUE(shell.Execute(EXECUTE_BY_COMMAND_LINE, QString(), sleeper(200, 0), QString(), 0));
    clock->advanceSecs(5);
    shell.WaitUntilAppCloses();
    EXPECT_NE(process::exitCode(shell.hProcessId()), process::kStillActive);
    EXPECT_EQ(shell.AppTime(), 5);

    ASSERT_TRUE(shell.Execute(EXECUTE_BY_COMMAND_LINE, QString(), sleeper(60000, 0), QString(), 0));
    bool handled = false;
    QTimer::singleShot(50, [&] {
        handled = true;
        shell.Cancel();
    });
    shell.WaitUntilAppCloses();
    EXPECT_TRUE(handled);
    EXPECT_EQ(process::exitCode(shell.hProcessId()), process::kStillActive);
    ::kill(shell.hProcess(), SIGTERM);

    // With the launched flag clear the wait does nothing, not even record the time.
    launchState().launched = false;
    launchState().endTime = 12345;
    shell.WaitUntilAppCloses();
    EXPECT_EQ(launchState().endTime, 12345);
}

} // namespace
