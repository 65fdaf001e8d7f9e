// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window members where no X server can be reached (a Wayland session without XWayland, a console
// login): a started program's window is not found, and nothing fails.
#include "support/fixtures.h"
#include "vexl/cshell1.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

using namespace vexl;

namespace {

const QString kHelper = QStringLiteral(VEXL_TEST_BINARY_DIR "/tests/shell_helper");

TEST(ShellWithoutX, WindowMembersAnswerNotFound)
{
    // A display no server answers on: the library's one connection attempt fails for the whole run.
    qputenv("DISPLAY", ":65000");
    vexl::testing::TempStore store;
    CShell1 shell;
    // The helper shows a real window, on a display the library does not see.
    ASSERT_TRUE(shell.Execute(EXECUTE_BY_COMMAND_LINE, QString(),
                              u'"' + kHelper + QStringLiteral("\" window \"Ave Maria\""), QString(), 1));
    const qint32 pid = shell.hProcess();
    ASSERT_NE(pid, 0);
    EXPECT_TRUE(shell.AppWasInstanced());
    EXPECT_EQ(shell.HwndFromShell(pid), 0);
    EXPECT_EQ(shell.hWnd(), 0);
    EXPECT_EQ(shell.GetTitle(), QString());
    shell.SetTitle(QStringLiteral("Gloria Patri"));
    EXPECT_EQ(shell.GetTitle(), QString());
    // No window to ask: the launch is forgotten and the program left running, as with a program
    // that never showed one.
    shell.CloseApp();
    EXPECT_FALSE(shell.AppWasInstanced());
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    ::kill(pid, SIGKILL);
}

} // namespace
