// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/session.h"

#include "session/module1.h"

#include <utility>

namespace rosary {

Session::Session(MainView &view, NovenaWindow &novenaWindow, SessionSettings &settings,
                 const SessionSettings &startSettings, Preferences &options)
    : m_engine(view, settings, startSettings), m_novena(m_engine, view, novenaWindow), m_options(options)
{
}

Session::Session(MainView &view, NovenaWindow &novenaWindow)
    : Session(view, novenaWindow, Module1::Settings, Module1::StartSettings, Module1::Options)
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

void Session::SetMysterySchedule(bool on, const DayVariables &day)
{
    m_options.luminousSchedule = on;
    m_engine.setScheduleChecked(on);
    m_engine.setWhichmystery(MysteryOfTheDay(day.jToday, day.jEaster, day.jAdvent, mysterySchedule()));
}

MysterySchedule Session::mysterySchedule() const
{
    return m_options.luminousSchedule ? MysterySchedule::WithLuminous : MysterySchedule::Traditional;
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

bool Session::SetZoom(qint16 percent)
{
    if (!Preferences::isZoomStep(percent) || percent == m_options.zoom) return false;
    m_options.zoom = percent;
    return true;
}

qint16 Session::nextZoom(int direction) const
{
    return Preferences::nextZoom(m_options.zoom, direction);
}

bool Session::SetFitToWindow(bool fit)
{
    return std::exchange(m_options.fitToWindow, fit) != fit;
}

bool Session::SetHighContrast(bool high)
{
    return std::exchange(m_options.highContrast, high) != high;
}

void Session::SetPrayAloud(bool on)
{
    m_options.prayAloud = on;
}

void Session::SetAdvanceAutomatically(bool on)
{
    m_options.advanceAutomatically = on;
}

void Session::SetSpeechSettings(const QString &voice, qint16 rate, qint32 pause)
{
    m_options.speechVoice = voice;
    m_options.speechRate = rate;
    m_options.speechPause = pause;
}

PrayAloud::Choices Session::speechChoices() const
{
    const Preferences &o = m_options;
    return {o.prayAloud, o.advanceAutomatically, o.speechVoice, o.speechRate, o.speechPause};
}

void Session::SaveSession()
{
    m_engine.SaveSession();
}

} // namespace rosary
