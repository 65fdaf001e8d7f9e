// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's folder without its help file (this test runs from a folder of its own): loading the
// main window raises the library's error 107 before anything of it shows, and nothing of the
// session is written.
#include "platform/app/application.h"
#include "session/identity.h"
#include "session/module1.h"
#include "support/fixtures.h"
#include "vexl/chelp.h"
#include "windows/frmmain.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rosary;

namespace {

TEST(MissingHelpFile, LoadingTheMainWindowRaisesError107AndSavesNothing)
{
    ASSERT_FALSE(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/rosary.hlp")))
        << "this test must run from a folder without the help file";
    vexl::testing::TempStore store;
    Module1::StartLibrary(std::make_shared<vexl::Application>(rosary::programIdentity()));
    Module1::Settings = {};
    Module1::LoadSettings();
    // Should the load go on to the greeting picture, it is closed rather than waited for.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, &closer, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start();

    {
        frmMain window;
        vexl::Error error(0, {}, {});
        EXPECT_EQ(vexl::testing::errorOf([&] { window.show(); }, &error), -2147221397);
        EXPECT_EQ(error.description(),
                  QStringLiteral("A help file required for operation is missing (ZOZI.ZAR)"));
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.pictureWindow(), nullptr) << "the greeting picture came up";
    }
    // The application object was given the file's name; the help object kept none.
    EXPECT_EQ(vexl::Application::current()->helpFile(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/rosary.hlp"));
    EXPECT_TRUE(Module1::Help().Helpfile().isEmpty());
    EXPECT_FALSE(vexl::testing::storedDefault(QStringLiteral("windowstates")).has_value());
    Module1::ReleaseLibraryObjects();
}

} // namespace
