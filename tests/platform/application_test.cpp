// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/app/application.h"
#include "platform/clock/clock.h"
#include "support/sequence_random.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace vexl;

namespace {

Application::Identity identity(const QString &title)
{
    return Application::Identity{title, 6, 0, 25, {}, {}};
}

TEST(ApplicationObject, ReportsItsIdentityAndTheRunningExecutable)
{
    Application app(identity(QStringLiteral("RAZIVIRI60")));
    EXPECT_EQ(app.title(), QStringLiteral("RAZIVIRI60"));
    EXPECT_EQ(app.major(), 6);
    EXPECT_EQ(app.revision(), 25);
    EXPECT_EQ(app.exeName(), QStringLiteral("platform_application_test"));
    EXPECT_TRUE(QFile::exists(app.path() + QStringLiteral("/platform_application_test")));
    EXPECT_FALSE(app.prevInstance());
}

// What a child started from this test binary says of the lock in `runtime`.
QByteArray childReport(const QString &runtime)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--gtest_filter=ApplicationObject.ReportPrevInstanceForParent")});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VEXL_REPORT_PREV_INSTANCE"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    child.setProcessEnvironment(env);
    child.start();
    if (!child.waitForFinished(30000)) return {};
    return child.readAllStandardOutput();
}

TEST(ApplicationObject, ASecondInstanceOfTheSameProgramSeesTheFirst)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    auto first = std::make_unique<Application>(identity(QStringLiteral("A")), true);
    EXPECT_FALSE(first->prevInstance());
    // Another process of the same executable sees the lock held by this one.
    EXPECT_TRUE(childReport(runtime.path()).contains("prev=1"));
    // Once the first instance ends, a new one is alone again.
    first.reset();
    EXPECT_TRUE(childReport(runtime.path()).contains("prev=0"));
    qunsetenv("XDG_RUNTIME_DIR");
}

// A lock file left behind by an instance that ended without letting it go (a crash, a power cut)
// keeps nobody out: the next instance is alone, holds the lock from then on, and gives the file
// back when it ends.
TEST(ApplicationObject, ALockFileLeftBehindIsTakenOver)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    const QString lock =
        runtime.filePath(QStringLiteral("platform_application_test-%1.instance").arg(getuid()));
    QFile left(lock);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("999999\nplatform_application_test\nsomewhere\n");
    left.close();

    auto app = std::make_unique<Application>(identity(QStringLiteral("A")), true);
    EXPECT_FALSE(app->prevInstance());
    EXPECT_TRUE(childReport(runtime.path()).contains("prev=1"));
    app->releaseInstanceLock();
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_TRUE(childReport(runtime.path()).contains("prev=0"));
    qunsetenv("XDG_RUNTIME_DIR");
}

// Runs only as the child of the tests above.
TEST(ApplicationObject, ReportPrevInstanceForParent)
{
    if (qEnvironmentVariableIsEmpty("VEXL_REPORT_PREV_INSTANCE"))
        GTEST_SKIP() << "child half of the previous-instance test";
    Application app(identity(QStringLiteral("A")), true);
    std::printf("prev=%d\n", app.prevInstance() ? 1 : 0);
}

// Sets or unsets an environment variable for one test and restores what was there.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char *name, const std::optional<QByteArray> &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvironmentVariable()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_previous;
};

QStringList g_warnings;
void recordWarning(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_warnings << message;
}

// Without a session runtime folder (a console login, a service, a container) the lock goes into a
// private folder of our own, made quietly, that only we may use.
TEST(ApplicationObject, RuntimeFolderWithoutASessionOneIsPrivateAndQuiet)
{
    QTemporaryDir tmp;
    EnvironmentVariable tmpdir("TMPDIR", tmp.path().toUtf8());
    EnvironmentVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
    const QString expected = tmp.filePath(QStringLiteral("vexl-runtime-%1").arg(getuid()));
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);

    EXPECT_EQ(Application::runtimeFolder(), expected);
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(expected).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // One left open to others is closed again.
    chmod(QFile::encodeName(expected).constData(), 0777);
    EXPECT_EQ(Application::runtimeFolder(), expected);
    ASSERT_EQ(stat(QFile::encodeName(expected).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    {
        auto app = std::make_unique<Application>(identity(QStringLiteral("Quiet")), true);
        EXPECT_FALSE(app->prevInstance());
        EXPECT_TRUE(
            QFile::exists(expected + QStringLiteral("/platform_application_test-%1.instance").arg(getuid())));
    }
    Application::provideRuntimeFolder();
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), expected);
    qunsetenv("XDG_RUNTIME_DIR");

    // Someone else's thing in its place (here a link to elsewhere) is never used.
    QDir(expected).removeRecursively();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), expected));
    EXPECT_EQ(Application::runtimeFolder(), QString());

    qInstallMessageHandler(previous);
    EXPECT_EQ(g_warnings, QStringList());
}

TEST(ApplicationObject, LogsEventsToItsFileAndOverwritesOnRequest)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("app.log"));
    Application app(identity(QStringLiteral("Logger")));
    app.startLogging(log, logmode::ToFile);
    app.logEvent(QStringLiteral("first"), 1);
    app.logEvent(QStringLiteral("second"), 4);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("Logger\tError\tfirst"));
    EXPECT_TRUE(lines[1].endsWith("Logger\tInformation\tsecond"));
    f.close();

    app.startLogging(log, logmode::ToFile | logmode::Overwrite);
    app.logEvent(QStringLiteral("third"), 2);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    EXPECT_FALSE(all.contains("first"));
    EXPECT_TRUE(all.contains("Warning\tthird"));
    f.close();

    app.startLogging(log, logmode::Off);
    app.logEvent(QStringLiteral("dropped"), 1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("dropped"));
}

TEST(ClockSeam, TestsCanFixTheInstantAndTheRandomSequence)
{
    auto fixed = std::make_shared<FixedClock>(QDateTime(QDate(2000, 4, 23), QTime(6, 30, 15)));
    Clock::set(fixed);
    EXPECT_EQ(Clock::instance().now().date(), QDate(2000, 4, 23));
    EXPECT_DOUBLE_EQ(Clock::instance().timer(), 6 * 3600 + 30 * 60 + 15);
    fixed->advanceSecs(86400);
    EXPECT_EQ(Clock::instance().now().date(), QDate(2000, 4, 24));
    Clock::set(nullptr);
    EXPECT_GT(Clock::instance().now().date().year(), 2000);

    Random::set(std::make_shared<SequenceRandom>(std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(Random::instance().next(), 0.25);
    EXPECT_EQ(Random::instance().next(), 0.75);
    EXPECT_EQ(Random::instance().next(), 0.25);
    Random::set(nullptr);
    const double r = Random::instance().next();
    EXPECT_TRUE(r >= 0 && r < 1);
}

} // namespace
