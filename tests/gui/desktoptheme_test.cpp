// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// High Contrast follows a dark or high-contrast desktop until the user has chosen.
#include "platform/app/application.h"
#include "platform/clock/clock.h"
#include "session/identity.h"
#include "session/module1.h"
#include "support/fixtures.h"
#include "support/sequence_random.h"
#include "windows/desktoptheme.h"
#include "windows/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rosary;

namespace {

QPalette withWindow(QColor colour)
{
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    return palette;
}

TEST(DesktopTheme, ADarkPaletteOrADarkOrHighContrastThemeAsksForContrast)
{
    struct Case
    {
        QColor window;
        const char *gtkTheme;
        bool asks;
    };
    const Case cases[] = {
        {QColor(239, 239, 239), "", false},
        {QColor(239, 239, 239), "Adwaita", false},
        {QColor(239, 239, 239), "Adwaita:light", false},
        {QColor(239, 239, 239), "Adwaita:dark", true},
        {QColor(239, 239, 239), "HighContrast", true},
        {QColor(239, 239, 239), "HighContrastInverse", true},
        // A theme merely named with the word is no dark variant.
        {QColor(239, 239, 239), "Darkwood", false},
        {QColor(53, 53, 53), "", true},
        {QColor(0, 0, 0), "Adwaita", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DesktopAsksForContrast(withWindow(c.window), QString::fromLatin1(c.gtkTheme)), c.asks)
            << c.window.name().toStdString() << " " << c.gtkTheme;
}

class FirstRunContrast : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vexl::Clock::set(std::make_shared<vexl::FixedClock>(QDateTime(QDate(2023, 3, 15), QTime(9, 0))));
        vexl::Random::set(std::make_shared<vexl::SequenceRandom>(std::vector<double>{0.3}));
        Module1::StartLibrary(std::make_shared<vexl::Application>(rosary::programIdentity()));
        Module1::Settings = {};
        Module1::Options = {};
        m_palette = QApplication::palette();
        // A dark desktop.
        QApplication::setPalette(withWindow(QColor(30, 30, 30)));
    }
    void TearDown() override
    {
        QApplication::setPalette(m_palette);
        Module1::ReleaseLibraryObjects();
        vexl::Random::set(nullptr);
        vexl::Clock::set(nullptr);
    }

    // Loads the window as the start-up does, closing the greeting picture.
    static void open(frmMain &window)
    {
        Module1::LoadSettings();
        QTimer::singleShot(0, &window, [] {
            if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
        });
        window.show();
    }

    QPalette m_palette;
    vexl::testing::TempStore m_store;
};

TEST_F(FirstRunContrast, WithNoChoiceStoredTheWindowFollowsTheDarkDesktopAndKeepsIt)
{
    {
        frmMain window;
        open(window);
        EXPECT_TRUE(Module1::Options.highContrast);
        EXPECT_TRUE(window.mnuWindow(frmMain::ContrastItem)->isChecked());
        EXPECT_EQ(window.contrast(), Contrast::Dark) << "white on black, as the item means on a dark desktop";
        window.close();
    }
    // Saved as the choice: a later run on a light desktop keeps it until the user changes it.
    QApplication::setPalette(withWindow(QColor(239, 239, 239)));
    Module1::Options = {};
    frmMain again;
    open(again);
    EXPECT_TRUE(Module1::Options.highContrast);
    EXPECT_EQ(again.contrast(), Contrast::Light);
}

TEST_F(FirstRunContrast, AUserWhoTurnedItOffStaysWithThatOnADarkDesktop)
{
    ASSERT_TRUE(vexl::testing::storeDefault(QStringLiteral("highcontrast"), vexl::store::ValueType(4),
                                            QByteArray::fromHex("00000000")));
    frmMain window;
    open(window);
    EXPECT_FALSE(Module1::Options.highContrast);
    EXPECT_FALSE(window.mnuWindow(frmMain::ContrastItem)->isChecked());
    EXPECT_EQ(window.contrast(), Contrast::Normal);
}

} // namespace
