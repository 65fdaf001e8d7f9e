// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options of the main window's menus as the session keeps them, without a window: the weekly
// schedule, the reading size and look, and the choices of praying aloud.

#include "engine/session.h"
#include "support/recording.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace rosary {
namespace {

struct NoNovenaWindow : NovenaWindow
{
    void showNovena(const QString &, const QString &) override {}
    void hideNovena() override {}
    bool novenaShown() const override { return false; }
};

// A session on preferences of its own, so the program's stay untouched.
struct OptionsSession
{
    SessionSettings settings;
    SessionSettings start;
    Preferences options;
    recorder::RecordingView view;
    NoNovenaWindow novenaWindow;
    Session session{view, novenaWindow, settings, start, options};
};

DayVariables dayOf(int year, int month, int day)
{
    return InitVars(QDateTime(QDate(year, month, day), QTime(9, 30)));
}

// Turned on, the set of the day follows the weekly schedule at once; turned off, the program's
// own rule returns. The option, its mark and the set move together.
TEST(SessionOptions, TheWeeklyScheduleSetsTheMysteriesOfTheDay)
{
    const struct
    {
        const char *day;
        DayVariables vars;
        qint16 withSchedule;
        qint16 without;
    } cases[] = {
        {"a Thursday", dayOf(2023, 3, 16), mysteries::Luminous, mysteries::Joyful},
        {"a Saturday", dayOf(2023, 3, 18), mysteries::Joyful, mysteries::Glorious},
        {"a Sunday of Advent", dayOf(2023, 12, 3), mysteries::Joyful, mysteries::Joyful},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day);
        OptionsSession s;
        s.session.SetMysterySchedule(true, c.vars);
        EXPECT_TRUE(s.options.luminousSchedule);
        EXPECT_EQ(s.session.mysterySchedule(), MysterySchedule::WithLuminous);
        EXPECT_EQ(s.session.engine().whichmystery(), c.withSchedule);
        EXPECT_TRUE(s.view.menus.beginChecked[MenuState::ScheduleItem]);
        EXPECT_TRUE(s.view.menus.beginChecked[MenuState::MysteryItem(c.withSchedule)]);

        s.session.SetMysterySchedule(false, c.vars);
        EXPECT_FALSE(s.options.luminousSchedule);
        EXPECT_EQ(s.session.engine().whichmystery(), c.without);
        EXPECT_FALSE(s.view.menus.beginChecked[MenuState::ScheduleItem]);
        EXPECT_FALSE(s.view.menus.beginChecked[MenuState::LuminousItem]);
    }
}

// The zoom takes only its steps, 100 to 300 by 25; Larger and Smaller stop at the ends.
TEST(SessionOptions, TheZoomTakesOnlyItsSteps)
{
    OptionsSession s;
    const struct
    {
        qint16 asked;
        bool changed;
        qint16 kept;
    } steps[] = {
        {150, true, 150}, {150, false, 150}, {130, false, 150}, {325, false, 150},
        {75, false, 150}, {300, true, 300},  {100, true, 100},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.asked);
        EXPECT_EQ(s.session.SetZoom(step.asked), step.changed);
        EXPECT_EQ(s.options.zoom, step.kept);
    }
    EXPECT_EQ(s.session.nextZoom(-1), 100);
    EXPECT_EQ(s.session.nextZoom(1), 125);
    s.session.SetZoom(300);
    EXPECT_EQ(s.session.nextZoom(1), 300);
    EXPECT_EQ(s.session.nextZoom(-1), 275);
}

TEST(SessionOptions, FitAndContrastSayWhetherTheyChanged)
{
    OptionsSession s;
    EXPECT_TRUE(s.session.SetFitToWindow(true));
    EXPECT_FALSE(s.session.SetFitToWindow(true));
    EXPECT_TRUE(s.options.fitToWindow);
    EXPECT_FALSE(s.options.highContrast);
    EXPECT_TRUE(s.session.SetHighContrast(true));
    EXPECT_TRUE(s.options.highContrast);
    EXPECT_TRUE(s.session.SetFitToWindow(false));
    EXPECT_FALSE(s.options.fitToWindow);
    EXPECT_TRUE(s.options.highContrast);
}

// What the reader is told is what was chosen, each choice on its own.
TEST(SessionOptions, SpeechChoicesReachTheReader)
{
    OptionsSession s;
    EXPECT_EQ(s.session.speechChoices(), (PrayAloud::Choices{false, false, QString(), 0, 2000}));
    s.session.SetPrayAloud(true);
    EXPECT_EQ(s.session.speechChoices(), (PrayAloud::Choices{true, false, QString(), 0, 2000}));
    s.session.SetAdvanceAutomatically(true);
    s.session.SetSpeechSettings(QStringLiteral("Gloria"), -3, 1500);
    EXPECT_EQ(s.session.speechChoices(),
              (PrayAloud::Choices{true, true, QStringLiteral("Gloria"), -3, 1500}));
    s.session.SetPrayAloud(false);
    EXPECT_EQ(s.session.speechChoices(),
              (PrayAloud::Choices{false, true, QStringLiteral("Gloria"), -3, 1500}));
    EXPECT_EQ(s.options.speechVoice, QStringLiteral("Gloria"));
}

} // namespace
} // namespace rosary
