// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program as a child process: logging out, `kill -TERM` and `kill -HUP` end it as closing
// its window does, with the session saved and the per-user lock given back.
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const QString kRosary = QStringLiteral(VEXL_TEST_BINARY_DIR "/app/rosary");

// The program's environment for a test: no display, the test's store, and `runtime` as the
// session's runtime folder (none when empty).
QProcessEnvironment programEnvironment(const QString &storePath, const QString &runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VEXL_REGISTRY"), storePath);
    if (runtime.isEmpty())
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env;
}

TEST(RosaryProcess, TerminationSignalsSaveTheSessionAndReleaseTheLock)
{
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        vexl::testing::TempStore store;
        QTemporaryDir runtime;
        QProcess rosary;
        rosary.setProcessEnvironment(programEnvironment(store.path(), runtime.path()));
        rosary.start(kRosary, {});
        ASSERT_TRUE(rosary.waitForStarted());
        // Up once it handles the signal itself (the greeting picture is open then).
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return vexl::testing::handlesSignal(rosary.processId(), signal); }, 30000));
        EXPECT_FALSE(vexl::testing::storedDefault(QStringLiteral("windowstates")).has_value());

        ::kill(static_cast<pid_t>(rosary.processId()), signal);
        ASSERT_TRUE(rosary.waitForFinished(30000));
        EXPECT_EQ(rosary.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(rosary.exitCode(), 0);
        for (const char *name : {"windowstates", "rosarystate", "lastbead", "whichmystery"})
            EXPECT_TRUE(vexl::testing::storedDefault(QString::fromLatin1(name)).has_value()) << name;
        EXPECT_TRUE(QDir(runtime.path())
                        .entryList({QStringLiteral("*.instance")}, QDir::Files | QDir::Hidden)
                        .isEmpty())
            << "the lock is given back";
        EXPECT_TRUE(QDir(runtime.path()).entryList({QStringLiteral("*.socket")}, QDir::System).isEmpty())
            << "the instance's socket is left behind";
        // Nothing of a speech engine is made while nobody prays aloud, so no sound system is asked.
        EXPECT_FALSE(rosary.readAllStandardError().contains("PulseAudio"));
    }
}

// A fatal error at start (here: no help file beside the program, a clock set to no date) ends the
// program with status 1 and the error on standard error, the missing file by its full path. Without
// a display there is nobody to answer the report's box, so none waits; nothing of the session is
// written, and the lock and socket are let go of.
TEST(RosaryProcess, AFatalErrorAtStartEndsWithStatusOneAndSaysWhy)
{
    QTemporaryDir folder;
    const QString lonely = folder.filePath(QStringLiteral("rosary"));
    ASSERT_TRUE(QFile::copy(kRosary, lonely));
    const struct
    {
        const char *what;
        QString program;
        const char *clock;
        QString expected;
    } cases[] = {
        {"missing help file", lonely, nullptr,
         QStringLiteral("A help file required for operation is missing (ZOZI.ZAR): ") +
             QDir(folder.path()).filePath(QStringLiteral("rosary.hlp"))},
        {"clock of no date", kRosary, "garbage", QStringLiteral("VEXL_CLOCK is not a date and time")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        vexl::testing::TempStore store;
        QTemporaryDir runtime;
        QProcessEnvironment env = programEnvironment(store.path(), runtime.path());
        if (c.clock) env.insert(QStringLiteral("VEXL_CLOCK"), QString::fromLatin1(c.clock));
        QProcess rosary;
        rosary.setProcessEnvironment(env);
        rosary.start(c.program, {});
        ASSERT_TRUE(rosary.waitForStarted());
        // Far longer than a start takes: only a wait for an answer that never comes runs into it.
        const bool ended = rosary.waitForFinished(60000);
        if (!ended) rosary.kill();
        ASSERT_TRUE(ended) << "the program waits with nobody to answer";
        EXPECT_EQ(rosary.exitStatus(), QProcess::NormalExit) << "it crashed";
        EXPECT_EQ(rosary.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(rosary.readAllStandardError());
        EXPECT_TRUE(errors.contains(c.expected)) << errors.toStdString();
        EXPECT_FALSE(vexl::testing::storedDefault(QStringLiteral("windowstates")).has_value());
        EXPECT_TRUE(QDir(runtime.path()).entryList({QStringLiteral("*.socket")}, QDir::System).isEmpty());
    }
}

// `--help` and `--version` answer on standard output and end: no window, no settings, no lock.
TEST(RosaryProcess, HelpAndVersionAnswerWithoutStarting)
{
    const struct
    {
        const char *option;
        const char *expected;
    } cases[] = {{"--help", "Usage: rosary"}, {"-h", "Usage: rosary"}, {"--version", "rosary 6.0.25\n"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        QTemporaryDir home;
        const QString storePath = home.filePath(QStringLiteral("store.sqlite3"));
        QTemporaryDir runtime;
        QProcess rosary;
        rosary.setProcessEnvironment(programEnvironment(storePath, runtime.path()));
        rosary.start(kRosary, {QString::fromLatin1(c.option)});
        ASSERT_TRUE(rosary.waitForStarted());
        const bool ended = rosary.waitForFinished(60000);
        if (!ended) rosary.kill();
        ASSERT_TRUE(ended) << "the program started instead of answering";
        EXPECT_EQ(rosary.exitCode(), 0);
        EXPECT_TRUE(rosary.readAllStandardOutput().contains(c.expected));
        EXPECT_FALSE(QFile::exists(storePath)) << "the settings store was opened";
        EXPECT_TRUE(QDir(runtime.path()).isEmpty()) << "a lock or socket was made";
    }
}

// A session without a runtime folder (a console login, a service) starts without Qt's warning about
// it: the program takes a private folder of its own, where its lock and socket go.
TEST(RosaryProcess, StartsQuietlyWithoutARuntimeFolder)
{
    vexl::testing::TempStore store;
    QTemporaryDir temp;
    QProcessEnvironment env = programEnvironment(store.path(), QString());
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    QProcess rosary;
    rosary.setProcessEnvironment(env);
    rosary.start(kRosary, {});
    ASSERT_TRUE(rosary.waitForStarted());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return vexl::testing::handlesSignal(rosary.processId(), SIGTERM); }, 30000));
    ::kill(static_cast<pid_t>(rosary.processId()), SIGTERM);
    ASSERT_TRUE(rosary.waitForFinished(30000));
    EXPECT_EQ(rosary.exitCode(), 0);
    EXPECT_FALSE(rosary.readAllStandardError().contains("XDG_RUNTIME_DIR"));
}

// A second start for the same user hands over to the running program and ends at once, without
// reading or writing the session the running one owns.
TEST(RosaryProcess, SecondStartHandsOverToTheRunningOne)
{
    vexl::testing::TempStore store;
    QTemporaryDir runtime;
    const QProcessEnvironment env = programEnvironment(store.path(), runtime.path());
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(kRosary, {});
    ASSERT_TRUE(first.waitForStarted());
    // Listening once its socket is in the runtime folder.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !QDir(runtime.path()).entryList({QStringLiteral("*.socket")}, QDir::System).isEmpty(); },
        30000));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(kRosary, {});
    ASSERT_TRUE(second.waitForStarted());
    const bool ended = second.waitForFinished(30000);
    EXPECT_TRUE(ended) << "the second start keeps running";
    if (ended) {
        EXPECT_EQ(second.exitCode(), 0);
    }
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_FALSE(vexl::testing::storedDefault(QStringLiteral("windowstates")).has_value())
        << "nothing of a session was saved by the second start";

    if (!ended) second.kill();
    second.waitForFinished();
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitCode(), 0);
}

// A child started with a fork, so that two of them can be let go at the same instant.
class Child
{
public:
    // Forks a child that waits until the write end of the pipe `gate` is closed everywhere, then
    // runs the program with `env`.
    Child(const int (&gate)[2], const QProcessEnvironment &env)
    {
        std::vector<std::string> strings;
        for (const QString &entry : env.toStringList())
            strings.push_back(entry.toStdString());
        std::vector<char *> envp;
        for (std::string &entry : strings)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        const QByteArray program = QFile::encodeName(kRosary);
        char *argv[] = {const_cast<char *>(program.constData()), nullptr};
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(gate[1]);
            char byte;
            while (::read(gate[0], &byte, 1) > 0) {
            }
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            ::execve(argv[0], argv, envp.data());
            ::_exit(127);
        }
    }
    ~Child()
    {
        if (running()) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &m_status, 0);
        }
    }
    pid_t pid() const { return m_pid; }
    bool running()
    {
        if (m_pid <= 0 || m_status >= 0) return false;
        int status = 0;
        const pid_t answer = ::waitpid(m_pid, &status, WNOHANG);
        if (answer == 0) return true;
        m_status = answer == m_pid ? status : 0;
        return false;
    }
    // The exit code, or -1 for a child that did not exit by itself.
    int exitCode() const { return m_status >= 0 && WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1; }

private:
    pid_t m_pid = -1;
    int m_status = -1;
};

// Two starts let go at the same instant, many times over: one runs, the other hands over to it (or,
// when it cannot, ends with a message), and only the one that runs writes the session.
TEST(RosaryProcess, TwoStartsAtTheSameInstantRunOneInstance)
{
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        vexl::testing::TempStore store;
        QTemporaryDir runtime;
        const QProcessEnvironment env = programEnvironment(store.path(), runtime.path());
        int gate[2];
        ASSERT_EQ(::pipe2(gate, O_CLOEXEC), 0);
        Child first(gate, env);
        Child second(gate, env);
        ::close(gate[0]);
        ::close(gate[1]);
        ASSERT_GT(first.pid(), 0);
        ASSERT_GT(second.pid(), 0);

        // Far longer than a start takes; two instances side by side never end by themselves.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !first.running() || !second.running(); }, 60000))
            << "both starts run side by side";
        Child &ended = first.running() ? second : first;
        Child &runs = first.running() ? first : second;
        EXPECT_EQ(ended.exitCode(), 0);
        ASSERT_TRUE(runs.running()) << "neither start runs";
        EXPECT_FALSE(vexl::testing::storedDefault(QStringLiteral("windowstates")).has_value())
            << "the start that ended wrote a session";

        ASSERT_TRUE(
            QTest::qWaitFor([&] { return vexl::testing::handlesSignal(runs.pid(), SIGTERM); }, 60000));
        ::kill(runs.pid(), SIGTERM);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !runs.running(); }, 60000));
        EXPECT_EQ(runs.exitCode(), 0);
        EXPECT_TRUE(vexl::testing::storedDefault(QStringLiteral("windowstates")).has_value());
    }
}

} // namespace
