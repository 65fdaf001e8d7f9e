// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clock/clock.h"
#include "platform/errors/errors.h"
#include "support/errorlog_fixture.h"
#include "support/fixtures.h"
#include "vexl/cerr.h"
#include "vexl/creg.h"
#include "vexl/cvexl.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace vexl;
using vexl::testing::errorOf;

namespace {

const QDateTime kPushedAt(QDate(1999, 3, 12), QTime(14, 5, 42));

// Takes from this thread the right to write files whatever their permissions say, so a read-only
// file is read-only to the test also when it runs as root; given back at the end.
class WithoutFileOverride
{
public:
    WithoutFileOverride()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_ok = syscall(SYS_capget, &m_header, m_saved) == 0;
        if (!m_ok) return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_FOWNER));
        m_ok = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutFileOverride()
    {
        if (m_ok) syscall(SYS_capset, &m_header, m_saved);
    }
    bool ok() const { return m_ok; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false;
};

// Lets no file of this process grow past `bytes`; a write beyond fails with EFBIG instead of the
// signal that would end the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_saved{};
    void (*m_signal)(int) = SIG_DFL;
    bool m_ok = false;
};

class ErrorLogTest : public vexl::testing::ErrorLogFixture
{
protected:
    ErrorLogTest() : ErrorLogFixture(kPushedAt) {}

    static QByteArray contents(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    // Pushes an error with the given number and note and writes it to the log.
    void logError(CErr &e, qint32 number, const QString &note)
    {
        currentError().number = number;
        currentError().source = QStringLiteral("Module1.Main");
        e.Push(note);
        e.WriteLog();
    }
    static QString viewed(CErr &e, bool purge = false)
    {
        QPlainTextEdit box;
        box.setPlainText(QStringLiteral("untouched"));
        e.ViewLog(purge, &box);
        return box.toPlainText();
    }
    // With `file` made read-only, the next entry raises the permission error.
    void expectRefusedWhileReadOnly(const QString &file)
    {
        WithoutFileOverride noOverride;
        ASSERT_TRUE(noOverride.ok());
        ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0444), 0);
        EXPECT_EQ(errorOf([&] { logError(err, 6, QStringLiteral("read-only")); }), err::PermissionDenied);
        chmod(QFile::encodeName(file).constData(), 0644);
    }
};

TEST_F(ErrorLogTest, TextEntriesHaveTheirExactBytesInAnyLocale)
{
    const struct
    {
        qint32 number;
        qint32 erl;
        QString source;
        QString note;
        QDateTime at;
        QByteArray bytes;
    } cases[] = {
        {53, 0, QStringLiteral("Module1.Main"), QStringLiteral("opening the file"), kPushedAt,
         "12 Mar 1999 14:05 - Erl:  0 ; Number:  53 ; Description: \"File not found\"\r\n"
         "Source: Module1.Main; Program context: \"opening the file\"\r\n\r\n"},
        // A library error has no platform message of its own; negative numbers carry their sign.
        {-2147221398, -3, QStringLiteral("ZODO_Dirivir.RegEdit.Save"), QStringLiteral("say \"hi\""),
         QDateTime(QDate(2026, 12, 1), QTime(0, 0, 59)),
         "01 Dec 2026 00:00 - Erl: -3 ; Number: -2147221398 ; Description: \"Application-defined or "
         "object-defined "
         "error\"\r\nSource: ZODO_Dirivir.RegEdit.Save; Program context: \"say \"hi\"\"\r\n\r\n"},
        {0, 120, QString(), QStringLiteral("Gr\u00fc\u00dfe"), QDateTime(QDate(2000, 5, 9), QTime(23, 7)),
         "09 May 2000 23:07 - Erl:  120 ; Number:  0 ; Description: \"Application-defined or object-defined "
         "error\"\r\nSource: ; Program context: \"Gr\xc3\xbc\xc3\x9f"
         "e\"\r\n\r\n"},
        // Halves of a surrogate pair in two fields stay two broken characters, never one whole.
        {5, 0, QStringLiteral("Main") + QChar(0xD83D), QChar(0xDE00) + QStringLiteral("x"),
         QDateTime(QDate(2000, 5, 9), QTime(9, 7, 5)),
         "09 May 2000 09:07 - Erl:  0 ; Number:  5 ; Description: \"Invalid procedure call or argument\"\r\n"
         "Source: Main\xef\xbf\xbd; Program context: \"\xef\xbf\xbdx\"\r\n\r\n"},
    };
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString file = path(QStringLiteral("errors.log"));
    err.setLogfile(file);
    QByteArray expected;
    for (const auto &c : cases) {
        Clock::set(std::make_shared<FixedClock>(c.at));
        ErrorState &s = currentError();
        s.number = c.number;
        s.erl = c.erl;
        s.source = c.source;
        err.Push(c.note);
        err.WriteLog();
        expected += c.bytes;
        // Each entry is in the file as WriteLog returns, after the ones before it.
        EXPECT_EQ(contents(file), expected) << c.number;
    }
    QLocale::setDefault(saved);
}

TEST_F(ErrorLogTest, TheLogAppendsToAnExistingFileAndViewLogShowsItWithItsHeader)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    // A name as the caller gives it: here one with a colon and a backslash in it.
    const QString name = QStringLiteral("C:\\e.txt");
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an earlier line\r\n");
    }
    err.setLogfile(name);
    EXPECT_EQ(err.Logfile(), name);
    logError(err, 53, QStringLiteral("first"));
    EXPECT_EQ(viewed(err),
              QStringLiteral("Log file: C:\\e.txt\n"
                             "==================\n"
                             "an earlier line\n"
                             "12 Mar 1999 14:05 - Erl:  0 ; Number:  53 ; Description: \"File not found\"\n"
                             "Source: Module1.Main; Program context: \"first\"\n"
                             "\n"));
    QDir::setCurrent(previous);
}

TEST_F(ErrorLogTest, ViewLogWithoutALogSaysSoAndIgnoresWhatIsNoTextBox)
{
    EXPECT_EQ(viewed(err), QStringLiteral("No error log file specified."));
    const QString file = path(QStringLiteral("kept.txt"));
    err.setLogfile(file);
    logError(err, 5, QStringLiteral("kept"));
    const QByteArray before = contents(file);
    QPushButton button(QStringLiteral("not a text box"));
    err.ViewLog(true, &button);
    EXPECT_EQ(button.text(), QStringLiteral("not a text box"));
    // By name no text box can be passed: any value given for it makes ViewLog do nothing.
    Args args{Variant(true), Variant(QStringLiteral("Text1"))};
    err.invoke(QStringLiteral("ViewLog"), args);
    EXPECT_EQ(contents(file), before) << "nothing purged";
}

TEST_F(ErrorLogTest, PurgingEmptiesTheTextLogAndLoggingGoesOn)
{
    const QString file = path(QStringLiteral("purged.txt"));
    err.setLogfile(file);
    logError(err, 53, QStringLiteral("old"));
    EXPECT_TRUE(viewed(err, true).contains(QStringLiteral("\"old\"")));
    EXPECT_EQ(contents(file), QByteArray());
    logError(err, 61, QStringLiteral("new"));
    EXPECT_EQ(contents(file), "12 Mar 1999 14:05 - Erl:  0 ; Number:  61 ; Description: \"Disk full\"\r\n"
                              "Source: Module1.Main; Program context: \"new\"\r\n\r\n");
}

// The log belongs to the process: objects created later, the library's own error object made anew
// for a raised error, and the release of the object that opened it all leave it open.
TEST_F(ErrorLogTest, TheLogStaysOpenAcrossNewErrorObjectsAndRaisedLibraryErrors)
{
    const QString file = path(QStringLiteral("shared.txt"));
    {
        CErr opener;
        opener.setLogfile(file);
        opener.setAutoLog(true);
    }
    CVEXL main; // releases the library's shared instances
    CErr later;
    EXPECT_EQ(later.Logfile(), file);
    // A library error: the registry object raises through the shared error object, made anew.
    EXPECT_EQ(errorOf([] { CErr().RaiseUDErr(106, QStringLiteral("ZODO_Dirivir.RegEdit.Save")); }),
              -2147221398);
    later.Push(QStringLiteral("after the raise"));
    EXPECT_TRUE(
        contents(file).contains("Number: -2147221398 ; Description: \"Application-defined or object-defined "
                                "error\"\r\nSource: ZODO_Dirivir.RegEdit.Save; Program context: \"after the "
                                "raise\""))
        << contents(file).toStdString();
}

TEST_F(ErrorLogTest, AutoLogOnOneObjectLogsEveryObjectsPush)
{
    const QString file = path(QStringLiteral("auto.txt"));
    CErr first, second;
    first.setLogfile(file);
    second.Push(QStringLiteral("not logged"));
    first.setAutoLog(true);
    EXPECT_TRUE(second.AutoLog());
    second.Push(QStringLiteral("logged"));
    const QByteArray text = contents(file);
    EXPECT_TRUE(text.contains("\"logged\"")) << text.toStdString();
    EXPECT_FALSE(text.contains("not logged"));
}

TEST_F(ErrorLogTest, ANewLogfileClosesTheOldAndAnEmptyNameLeavesTheLogClosed)
{
    const QString a = path(QStringLiteral("a.txt")), b = path(QStringLiteral("b.txt"));
    err.setLogfile(a);
    logError(err, 5, QStringLiteral("to a"));
    const QByteArray aBefore = contents(a);
    err.setLogfile(b);
    logError(err, 6, QStringLiteral("to b"));
    EXPECT_EQ(contents(a), aBefore);
    EXPECT_TRUE(contents(b).contains("\"to b\""));
    err.setLogfile(QString());
    EXPECT_EQ(err.Logfile(), b) << "the name stays; the log is closed";
    logError(err, 7, QStringLiteral("nowhere"));
    EXPECT_FALSE(contents(b).contains("nowhere"));
    EXPECT_EQ(viewed(err), QStringLiteral("No error log file specified."));
}

// A name that cannot be a log is taken without a word and nothing waits on it, but no entry for it
// vanishes: WriteLog, and Push with AutoLog on, raise the reason, the entry stays saved on the
// stack, and nothing is made at the name.
TEST_F(ErrorLogTest, EntriesForALogThatCannotBeWrittenFailWithTheReason)
{
    const QString fifo = path(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString readOnly = path(QStringLiteral("read-only.txt"));
    {
        QFile f(readOnly);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept\r\n");
    }
    ASSERT_EQ(chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    const QString dangling = path(QStringLiteral("dangling.txt"));
    ASSERT_EQ(::symlink(QFile::encodeName(path(QStringLiteral("gone/x.txt"))).constData(),
                        QFile::encodeName(dangling).constData()),
              0);
    const struct
    {
        QString name;
        qint32 error;
    } cases[] = {
        {m_dir.path(), err::PathFileAccess},
        {QStringLiteral("/dev/null"), err::PathFileAccess},
        {QStringLiteral("/dev/full"), err::PathFileAccess},
        {fifo, err::PathFileAccess},
        {path(QStringLiteral("missing/errors.txt")), err::FileNotFound},
        {dangling, err::FileNotFound},
        {readOnly, err::PermissionDenied},
    };
    WithoutFileOverride noOverride;
    ASSERT_TRUE(noOverride.ok());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        err.setLogfile(c.name);
        EXPECT_EQ(err.Logfile(), c.name);
        currentError().number = 53;
        err.Push(QStringLiteral("x"));
        EXPECT_EQ(errorOf([&] { err.WriteLog(); }), c.error);
        err.setAutoLog(true);
        clearError();
        currentError().number = 6;
        EXPECT_EQ(errorOf([&] { err.Push(QStringLiteral("y")); }), c.error);
        err.setAutoLog(false);
        clearError();
        err.Pop();
        EXPECT_EQ(err.Number(), 6) << "the entry is saved although it could not be logged";
        err.Pop();
        EXPECT_EQ(viewed(err), QStringLiteral("No error log file specified."));
        // A reader on the pipe makes it no file either.
        if (c.name == fifo) {
            const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
            ASSERT_GE(reader, 0);
            err.setLogfile(fifo);
            err.Push(QStringLiteral("z"));
            EXPECT_EQ(errorOf([&] { err.WriteLog(); }), err::PathFileAccess);
            err.Pop();
            char byte;
            EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing was written into the pipe";
            ::close(reader);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("gone"))));
    EXPECT_EQ(contents(readOnly), QByteArray("kept\r\n"));

    // Once the name leads somewhere it can write, the next entry goes there; an empty name closes
    // the log and entries go nowhere again, quietly.
    err.setLogfile(dangling);
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("gone"))));
    logError(err, 5, QStringLiteral("arrived"));
    EXPECT_TRUE(contents(path(QStringLiteral("gone/x.txt"))).contains("\"arrived\""));
    EXPECT_TRUE(viewed(err).contains(QStringLiteral("arrived")));
    err.setLogfile(QString());
    EXPECT_EQ(errorOf([&] { logError(err, 5, QStringLiteral("nowhere")); }), 0);
}

TEST_F(ErrorLogTest, WriteLogWithAnEmptyStackFailsWithSubscriptOutOfRange)
{
    err.setLogfile(path(QStringLiteral("e.txt")));
    EXPECT_EQ(errorOf([&] { err.WriteLog(); }), err::SubscriptOutOfRange);
    // With no log open there is nothing to write and nothing fails.
    err.setLogfile(QString());
    EXPECT_EQ(errorOf([&] { err.WriteLog(); }), 0);
}

// The log keeps its file open between entries, yet each entry goes to the file found at the name
// when it is written: after the file was moved away, deleted or replaced by another, the entry is
// in the file now at the name and the file that left it is untouched.
TEST_F(ErrorLogTest, EachEntryGoesToTheFileAtTheNameAfterTheFileWasMovedDeletedOrReplaced)
{
    const struct
    {
        const char *what;
        std::function<void(const QString &file, const QString &aside)> change;
    } cases[] = {
        {"moved away",
         [](const QString &file, const QString &aside) { ASSERT_TRUE(QFile::rename(file, aside)); }},
        {"deleted", [](const QString &file, const QString &) { ASSERT_TRUE(QFile::remove(file)); }},
        {"replaced",
         [](const QString &file, const QString &aside) {
             ASSERT_TRUE(QFile::copy(file, aside));
             const QString fresh = file + QStringLiteral(".new");
             QFile f(fresh);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("fresh\r\n");
             f.close();
             ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(file).constData()),
                       0);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(QStringLiteral("moving.txt")), aside = path(QStringLiteral("aside.txt"));
        QFile::remove(file);
        QFile::remove(aside);
        err.setLogfile(file);
        logError(err, 53, QStringLiteral("before"));
        const QByteArray before = contents(file);
        c.change(file, aside);
        const QByteArray asideBefore = contents(aside);
        const QByteArray atName = QFileInfo::exists(file) ? contents(file) : QByteArray();
        logError(err, 6, QStringLiteral("after"));
        EXPECT_EQ(contents(file),
                  atName + "12 Mar 1999 14:05 - Erl:  0 ; Number:  6 ; Description: \"Overflow\"\r\n"
                           "Source: Module1.Main; Program context: \"after\"\r\n\r\n");
        EXPECT_EQ(contents(aside), asideBefore);
        if (QFileInfo::exists(aside)) {
            EXPECT_EQ(asideBefore, before);
        }
        err.Pop();
        err.Pop();
    }
}

// A log named through a symbolic link: the file it leads to made read-only is noticed like the
// log itself made read-only.
TEST_F(ErrorLogTest, ALogNamedThroughALinkNoticesItsFileMadeReadOnly)
{
    const QString target = path(QStringLiteral("real.txt")), link = path(QStringLiteral("link.txt"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    err.setLogfile(link);
    logError(err, 53, QStringLiteral("through the link"));
    const QByteArray before = contents(target);
    ASSERT_FALSE(before.isEmpty());
    expectRefusedWhileReadOnly(target);
    EXPECT_EQ(contents(target), before);
}

// The open file is the log's own: closing the log (an empty name, or another log) lets go of it.
TEST_F(ErrorLogTest, ClosingTheLogClosesItsFile)
{
    const auto heldOpen = [](const QString &file) {
        const QString target = QFileInfo(file).canonicalFilePath();
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System))
            if (fd.symLinkTarget() == target) return true;
        return false;
    };
    const QString a = path(QStringLiteral("a.txt")), b = path(QStringLiteral("b.txt"));
    err.setLogfile(a);
    logError(err, 5, QStringLiteral("to a"));
    EXPECT_TRUE(heldOpen(a));
    err.setLogfile(b);
    EXPECT_FALSE(heldOpen(a));
    EXPECT_TRUE(heldOpen(b));
    err.setLogfile(QString());
    EXPECT_FALSE(heldOpen(b));
}

// A full disk (here: the file's size limit) or a file that can no longer be written reaches the
// caller as the platform's file error, and what was logged before stays whole and readable.
TEST_F(ErrorLogTest, WriteFailuresRaiseTheFileErrorAndKeepEarlierEntriesIntact)
{
    const QString file = path(QStringLiteral("full.txt"));
    err.setLogfile(file);
    logError(err, 53, QStringLiteral("before"));
    const QByteArray before = contents(file);
    {
        // Room for part of an entry only: the part written must not stay behind.
        FileSizeLimit limit(static_cast<rlim_t>(before.size() + 40));
        ASSERT_TRUE(limit.ok());
        Error caught(0, {}, {});
        EXPECT_EQ(errorOf([&] { logError(err, 5, QStringLiteral("too much")); }, &caught), err::DiskFull);
        EXPECT_EQ(caught.description(), QStringLiteral("Disk full"));
        EXPECT_EQ(caught.source(), QStringLiteral("RAZIVIRI60"));
    }
    EXPECT_EQ(contents(file), before);

    expectRefusedWhileReadOnly(file);
    EXPECT_EQ(contents(file), before);

    // With AutoLog on, Push fails the same way after the entry is saved and counted.
    ASSERT_TRUE(QFile::rename(file, file + QStringLiteral(".kept")));
    ASSERT_TRUE(QDir().mkdir(file));
    err.setAutoLog(true);
    currentError().number = 11;
    EXPECT_EQ(errorOf([&] { err.Push(QStringLiteral("into a folder")); }), err::PathFileAccess);
    clearError();
    err.Pop();
    EXPECT_EQ(err.Number(), 11);
    EXPECT_EQ(contents(file + QStringLiteral(".kept")), before);
}

} // namespace
