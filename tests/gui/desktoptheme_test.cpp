// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// High Contrast follows a dark or high-contrast desktop until the user has chosen.
#include "session/module1.h"
#include "support/fixtures.h"
#include "support/mainwindow.h"
#include "windows/desktoptheme.h"
#include "windows/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace rosary;
using vexl::testing::showMainWindow;

namespace {

QPalette withWindow(QColor colour)
{
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    return palette;
}

// Each case pairs a desktop Window colour with a GTK theme name. On the light grey 239,239,239
// window, only the ":dark" variant and the two HighContrast themes ask for contrast. The darker
// windows, 53,53,53 with no theme and black with Adwaita, ask for it whatever the theme name is.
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

// Every case in this fixture starts at the same fixed moment on a dark desktop. SetUp saves the
// application's palette and TearDown puts it back.
class FirstRunContrast : public vexl::testing::ProgramTest
{
protected:
    FirstRunContrast() : ProgramTest(QDateTime(QDate(2023, 3, 15), QTime(9, 0))) {}
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The palette set in SetUp applies to the whole application, so it is saved here and
        // restored in TearDown; otherwise later tests in the same process would start on a dark
        // desktop.
        m_palette = QApplication::palette();
        // A dark desktop.
        QApplication::setPalette(withWindow(QColor(30, 30, 30)));
    }
    void TearDown() override
    {
        QApplication::setPalette(m_palette);
        ProgramTest::TearDown();
    }

    QPalette m_palette;
};

TEST_F(FirstRunContrast, WithNoChoiceStoredTheWindowFollowsTheDarkDesktopAndKeepsIt)
{
    {
        frmMain window;
        showMainWindow(window);
        // No choice is stored yet, so the dark palette set in SetUp is what turns high contrast
        // on.
        EXPECT_TRUE(Module1::Options.highContrast);
        EXPECT_TRUE(window.mnuWindow(MenuState::ContrastItem)->isChecked());
        EXPECT_EQ(window.contrast(), Contrast::Dark) << "white on black, as the item means on a dark desktop";
        window.close();
    }
    // Saved as the choice: a later run on a light desktop keeps it until the user changes it.
    QApplication::setPalette(withWindow(QColor(239, 239, 239)));
    // Options are cleared so that the second window reads the stored choice instead of reusing the
    // value still in memory from the first window.
    Module1::Options = {};
    frmMain again;
    showMainWindow(again);
    EXPECT_TRUE(Module1::Options.highContrast);
    // The on/off choice is kept from the first run. The kind of contrast now follows the light
    // desktop: Light here, where the dark desktop gave Dark.
    EXPECT_EQ(again.contrast(), Contrast::Light);
}

TEST_F(FirstRunContrast, AUserWhoTurnedItOffStaysWithThatOnADarkDesktop)
{
    // A stored zero for "highcontrast" is the user's own choice of off, made before the window
    // first reads its settings.
    ASSERT_TRUE(vexl::testing::storeDefault(QStringLiteral("highcontrast"), vexl::store::ValueType(4),
                                            QByteArray::fromHex("00000000")));
    frmMain window;
    showMainWindow(window);
    EXPECT_FALSE(Module1::Options.highContrast);
    EXPECT_FALSE(window.mnuWindow(MenuState::ContrastItem)->isChecked());
    EXPECT_EQ(window.contrast(), Contrast::Normal);
}

} // namespace
