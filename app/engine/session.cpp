// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/session.h"

#include "session/module1.h"

namespace rosary {

Session::Session(MainView &view, NovenaWindow &novenaWindow, SessionSettings &settings,
                 const SessionSettings &startSettings)
    : m_engine(view, settings, startSettings), m_novena(m_engine, view, novenaWindow)
{
}

Session::Session(MainView &view, NovenaWindow &novenaWindow)
    : Session(view, novenaWindow, Module1::Settings, Module1::StartSettings)
{
}

void Session::Load(qint16 mysteryOfTheDay, double today)
{
    m_engine.setWhichmystery(mysteryOfTheDay);
    m_engine.RestoreMenuChecks();
    m_engine.setFinished(false);
    // The Rosary and Windows menus ignore clicks while the position is restored.
    m_engine.setWhich(true);
    m_engine.RestorePrayerPosition(today);
    m_engine.setWhich(false);
}

void Session::FirstActivation()
{
    m_novena.FirstActivation();
}

void Session::EnterMode(RosaryKind kind)
{
    m_engine.InitRosaryMode(kind);
}

void Session::Resume()
{
    m_engine.Resume();
}

void Session::SetMysteries(qint16 which)
{
    m_engine.setWhichmystery(which);
}

void Session::PrayerLanguageChanged()
{
    m_engine.RedrawTexts();
}

void Session::SetMysterySchedule(bool on, qint16 mysteryOfTheDay)
{
    m_engine.setScheduleChecked(on);
    m_engine.setWhichmystery(mysteryOfTheDay);
}

void Session::NovenaCommand()
{
    m_novena.NovenaCommand();
}

void Session::EditIntention()
{
    m_novena.EditIntention();
}

void Session::NextPrayer()
{
    m_engine.NextPrayer();
    // The step may have ended the rosary and marked the novena's day, or ended the novena.
    m_novena.Refresh();
}

void Session::PreviousPrayer()
{
    m_engine.PreviousPrayer();
    m_novena.Refresh();
}

void Session::ToggleWindow(int index)
{
    m_engine.ToggleWindow(index);
}

void Session::SaveSession()
{
    m_engine.SaveSession();
}

} // namespace rosary
