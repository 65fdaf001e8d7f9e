// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/beadengine.h"
#include "engine/novena.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace rosary {

class Journal;

// The prayer session behind the main window: the bead engine and the novena, kept in step. The
// window makes one call here for each command; every step, by Enter, Ctrl+N or the Prayer menu,
// takes the same route, and the novena window follows what the step changed.
class Session
{
public:
    Session(MainView &view, NovenaWindow &novenaWindow, SessionSettings &settings,
            const SessionSettings &startSettings);
    // On the program's own settings: Module1::Settings and Module1::StartSettings.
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
    // "Weekly Schedule with Luminous Mysteries" turned on or off: its check mark, and the set of
    // the day under the schedule now in force, `mysteryOfTheDay`.
    void SetMysterySchedule(bool on, qint16 mysteryOfTheDay);
    void NovenaCommand();
    void EditIntention();
    // The Prayer menu's first two items, and Enter.
    void NextPrayer();
    void PreviousPrayer();
    // The Prayer menu's "Prayer Language": the texts of the current bead in the language now set.
    void PrayerLanguageChanged();
    // "Enable Window 1" (0) or "Enable Window 2" (1).
    void ToggleWindow(int index);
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
    std::function<Journal *()> m_journal;
    // When the rosary now being prayed began: its first command since the last one ended.
    std::optional<QDateTime> m_startedAt;
};

} // namespace rosary
