// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/beadengine.h"
#include "engine/mysteryofday.h"
#include "engine/novena.h"
#include "engine/prayaloud.h"
#include "session/module1.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace rosary {

class Journal;

// The prayer session behind the main window: the bead engine and the novena, kept in step, and the
// options of the menus. The window makes one call here for each command and shows what it changed;
// every step, by Enter, Ctrl+N or the Prayer menu, takes the same route, and the novena window
// follows what the step changed.
class Session
{
public:
    Session(MainView &view, NovenaWindow &novenaWindow, SessionSettings &settings,
            const SessionSettings &startSettings, Preferences &options);
    // On the program's own settings: Module1::Settings, Module1::StartSettings and Module1::Options.
    Session(MainView &view, NovenaWindow &novenaWindow);
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // The main window's load: the mysteries of the day, the check marks from the stored state, a
    // rosary not yet finished, and the prayer position of `today` (a date value).
    void Load(qint16 mysteryOfTheDay, double today);
    // The main window's first activation: today's rosary of a running novena starts, unless it
    // has been prayed already.
    void FirstActivation();

    // The Rosary menu: a rosary (F2, F3, F4), Resume, a set of mysteries, Novena and Edit Novena
    // Intention.
    void EnterMode(RosaryKind kind);
    void Resume();
    void SetMysteries(qint16 which);
    // "Weekly Schedule with Luminous Mysteries" turned on or off: the option, its check mark, and
    // the set of `day` under the schedule now in force.
    void SetMysterySchedule(bool on, const DayVariables &day);
    MysterySchedule mysterySchedule() const;
    void NovenaCommand();
    void EditIntention();
    // The Prayer menu's first two items, and Enter.
    void NextPrayer();
    void PreviousPrayer();
    // The Prayer menu's "Prayer Language": the texts of the current bead in the language now set.
    void PrayerLanguageChanged();
    // "Enable Window 1" (0) or "Enable Window 2" (1).
    void ToggleWindow(int index);

    // The Windows menu's reading options; the window lays itself out by them. The zoom is a step
    // from 100 to 300 percent; another value is refused. Each answers whether the option changed.
    bool SetZoom(qint16 percent);
    // The zoom one step larger (1) or smaller (-1), kept within 100 to 300.
    qint16 nextZoom(int direction) const;
    bool SetFitToWindow(bool fit);
    bool SetHighContrast(bool high);
    // "Show Progress": the line under the picture and the ring round the current bead.
    bool SetShowProgress(bool show);

    // Praying aloud: "Pray Aloud", "Advance Automatically" and the choices of "Speech Settings...".
    void SetPrayAloud(bool on);
    void SetAdvanceAutomatically(bool on);
    void SetSpeechSettings(const QString &voice, qint16 rate, qint32 pause);
    // "Prayer Language": a code of the languages the prayers are kept in, or "" for Automatic; any
    // other code is kept as Automatic.
    void SetPrayerLanguage(const QString &choice);
    // What the reader is to do with them.
    PrayAloud::Choices speechChoices() const;
    const Preferences &options() const { return m_options; }
    // Closing: the session into the settings, the novena day marked when the rosary is finished.
    void SaveSession();

    // The prayer journal that each rosary prayed to its end is written to, asked for when the first
    // one ends; none (the default) keeps no record.
    void setJournal(std::function<Journal *()> journal) { m_journal = std::move(journal); }

    BeadEngine &engine() { return m_engine; }
    const BeadEngine &engine() const { return m_engine; }
    Novena &novena() { return m_novena; }

private:
    // Runs one command that may step the rosary; a rosary it brings to its end goes into the
    // journal.
    template <typename Command> void step(Command &&command);
    void record(const std::optional<double> &novenaStart);

    MainView &m_view;
    BeadEngine m_engine;
    Novena m_novena;
    Preferences &m_options;
    std::function<Journal *()> m_journal;
    // When the rosary now being prayed began: its first command since the last one ended.
    std::optional<QDateTime> m_startedAt;
};

} // namespace rosary
