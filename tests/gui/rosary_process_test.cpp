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
#include <gtest/gtest.h>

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
    }
}

// Without its help file the program does not come up: it reports the missing file and ends. A
// logout while the report is up ends it as the report's OK does, with the error's status and no
// session written (the main window it would save from was never loaded).
TEST(RosaryProcess, WithoutItsHelpFileItEndsWithTheErrorAndSavesNothing)
{
    vexl::testing::TempStore store;
    QTemporaryDir runtime;
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("rosary"));
    ASSERT_TRUE(QFile::copy(kRosary, program));
    QProcess rosary;
    rosary.setProcessEnvironment(programEnvironment(store.path(), runtime.path()));
    rosary.start(program, {});
    ASSERT_TRUE(rosary.waitForStarted());
    // The signal is read only once an event loop runs, which here is the error report's.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return vexl::testing::handlesSignal(rosary.processId(), SIGTERM); }, 30000));
    ::kill(static_cast<pid_t>(rosary.processId()), SIGTERM);
    ASSERT_TRUE(rosary.waitForFinished(30000));
    EXPECT_EQ(rosary.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(rosary.exitCode(), 1);
    EXPECT_FALSE(vexl::testing::storedDefault(QStringLiteral("windowstates")).has_value());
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

} // namespace
