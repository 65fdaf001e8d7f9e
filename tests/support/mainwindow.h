// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's tests start the program as it starts itself: the library with the program's
// identity and empty session values, a clock that stands still and chance that is known, over a
// store of the test's own; and the window loaded as the start-up loads it. Header only: the window
// code is linked into the window tests alone.

#include "platform/app/application.h"
#include "platform/clock/clock.h"
#include "session/identity.h"
#include "session/module1.h"
#include "support/fixtures.h"
#include "support/sequence_random.h"
#include "windows/frmmain.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vexl::testing {

// The library started at `now`, every random draw answering 0.3, over a fresh store.
class ProgramTest : public ::testing::Test
{
protected:
    explicit ProgramTest(const QDateTime &now) : m_now(now) {}

    void SetUp() override
    {
        Clock::set(std::make_shared<FixedClock>(m_now));
        Random::set(std::make_shared<SequenceRandom>(std::vector<double>{0.3}));
        rosary::Module1::StartLibrary(std::make_shared<Application>(rosary::programIdentity()));
        rosary::Module1::Settings = {};
        rosary::Module1::Options = {};
    }
    void TearDown() override
    {
        rosary::Module1::ReleaseLibraryObjects();
        Random::set(nullptr);
        Clock::set(nullptr);
    }

    TempStore m_store;

private:
    QDateTime m_now;
};

// Loads the stored session and shows the window as the start-up does, closing the greeting
// picture as soon as it is up.
inline void showMainWindow(rosary::frmMain &window)
{
    rosary::Module1::LoadSettings();
    QTimer::singleShot(0, &window, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
    });
    window.show();
}

// Shows the window and waits for its first activation, which may itself start a novena's rosary.
inline void openMainWindow(rosary::frmMain &window)
{
    showMainWindow(window);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Activated(); }));
}

} // namespace vexl::testing
