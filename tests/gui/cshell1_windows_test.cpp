// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clock/clock.h"
#include "platform/desktop/windowsystem.h"
#include "platform/process/process.h"
#include "support/fixtures.h"
#include "vexl/cshell1.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

using namespace vexl;

namespace {

const QString kHelper = QStringLiteral(VEXL_TEST_BINARY_DIR "/tests/shell_helper");

// A private X server, with a window manager when one is installed, for the whole suite. The
// programs the tests start find it through DISPLAY; this process's own windows stay offscreen.
class XServer
{
public:
    XServer()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return;
        // The server picks a free display itself and writes its number once it takes connections:
        // test programs running side by side cannot pick the same one (looking for a free number
        // first and starting a server on it after was a race between them).
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        QByteArray number;
        if (!m_server.waitForStarted() || !waitFor([&] {
                number += m_server.readAllStandardOutput();
                return number.contains('\n') || m_server.state() == QProcess::NotRunning;
            }))
            return;
        bool ok = false;
        const int d = number.trimmed().toInt(&ok);
        if (!ok) return;
        m_display = QStringLiteral(":%1").arg(d);
        qputenv("DISPLAY", m_display.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (!openbox.isEmpty()) {
            m_wm.start(openbox, {});
            // Windows mapped before it manages the screen would be adopted late.
            if (m_wm.waitForStarted()) waitFor([] { return WindowSystem::instance().hasWindowManager(); });
        }
    }
    ~XServer()
    {
        for (QProcess *p : {&m_wm, &m_server}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                p->waitForFinished(5000);
            }
        }
    }

    bool running() const { return !m_display.isEmpty() && WindowSystem::instance().available(); }

    // Spins the event loop until `done` holds; false when it still does not after a generous bound.
    static bool waitFor(const std::function<bool()> &done)
    {
        QDeadlineTimer deadline(20000);
        while (!done()) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(20);
        }
        return true;
    }

private:
    QString m_display;
    QProcess m_server;
    QProcess m_wm;
};

class ShellWindows : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_x = new XServer; }
    static void TearDownTestSuite()
    {
        delete s_x;
        s_x = nullptr;
    }

    void SetUp() override
    {
        if (!s_x->running()) GTEST_SKIP() << "no X server to show windows on";
        vexl::testing::initLibrary();
        launchState() = LaunchState{};
    }
    void TearDown() override
    {
        Clock::set(nullptr);
        // A program a failed check left open goes too (only while it is ours and still runs).
        if (process::exitCode(launchState().processHandle) == process::kStillActive)
            ::kill(launchState().processId, SIGTERM);
    }

    QString windowCommand(const QString &title) const
    {
        return u'"' + kHelper + QStringLiteral("\" window \"") + title + u'"';
    }

    static bool gone(qint32 pid)
    {
        return XServer::waitFor([pid] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); });
    }

    static XServer *s_x;
    vexl::testing::TempStore m_store;
    CShell1 shell;
};

XServer *ShellWindows::s_x = nullptr;

TEST_F(ShellWindows, StartedProgramsWindowIsFoundTitledRenamedAndClosed)
{
    auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0)));
    Clock::set(clock);
    ASSERT_TRUE(shell.Execute(EXECUTE_BY_COMMAND_LINE, QString(), windowCommand(QStringLiteral("Ave Maria")),
                              QString(), 1));
    const qint32 pid = shell.hProcess();
    ASSERT_TRUE(XServer::waitFor([&] { return shell.hWnd() != 0; })) << "the program's window never showed";
    EXPECT_EQ(shell.HwndFromShell(pid), shell.hWnd());
    EXPECT_EQ(shell.HwndFromShell(pid + 100000), 0);
    EXPECT_EQ(shell.GetTitle(), QStringLiteral("AVE MARIA"));
    shell.SetTitle(QStringLiteral("Gloria Patri"));
    EXPECT_EQ(WindowSystem::instance().title(static_cast<quint32>(shell.hWnd())),
              QStringLiteral("Gloria Patri"));
    EXPECT_EQ(shell.GetTitle(), QStringLiteral("GLORIA PATRI"));

    // Closed from an event handler while the caller waits for the program's end.
    clock->advanceSecs(3);
    QTimer::singleShot(0, [&] { shell.CloseApp(); });
    ASSERT_TRUE(vexl::testing::waitUntilAppClosesWithin(shell, 20000))
        << "the program was still running 20 s after it was asked to close";
    EXPECT_TRUE(gone(pid)) << "the program did not close";
    EXPECT_EQ(shell.AppTime(), 3);
    EXPECT_FALSE(shell.AppWasInstanced());
    EXPECT_EQ(shell.GetTitle(), QString());
}

TEST_F(ShellWindows, ASecondLaunchAsksTheFirstProgramToClose)
{
    ASSERT_TRUE(
        shell.ShellExecuteEx(EXECUTE_BY_COMMAND_LINE, windowCommand(QStringLiteral("First")), 1).toBool());
    const qint32 first = shell.hProcess();
    ASSERT_TRUE(XServer::waitFor([&] { return shell.hWnd() != 0; }));
    ASSERT_TRUE(
        shell.ShellExecuteEx(EXECUTE_BY_COMMAND_LINE, windowCommand(QStringLiteral("Second")), 4).toBool());
    EXPECT_NE(shell.hProcess(), first);
    EXPECT_TRUE(gone(first)) << "the first program is still running";
    ASSERT_TRUE(XServer::waitFor([&] { return shell.hWnd() != 0; }));
    EXPECT_EQ(shell.GetTitle(), QStringLiteral("SECOND"));
    const qint32 second = shell.hProcess();
    shell.CloseApp();
    EXPECT_TRUE(gone(second));
}

} // namespace
