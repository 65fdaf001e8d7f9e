// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/beadengine.h"
#include "engine/mainview.h"
#include "session/records.h"

#include <QString>
#include <array>

namespace rosary {

// A novena is nine days of the same rosary, prayed once a day for an intention.
constexpr qint16 kNovenaDays = 9;

// Where one day of the novena stands, seen from today.
enum class NovenaDayState { Prayed, Missed, Today, ToCome };

// Today's day of a novena begun on `novenaStart` (both date values; times of day are dropped): the
// start date is day 1, the day nine days later day 10. A start date that is no calendar date, or
// one so far off that the count leaves 16 bits, comes only from damaged settings and counts as a
// novena long over (the largest 16-bit day) instead of stopping the program at every start.
qint16 NovenaDayNumber(double today, double novenaStart);

// Whether the rosary of novena day `day` was prayed to its end. Only days 1-9 have an entry: any
// other day (past the novena, or before its start) is not yet prayed, so the novena resumes and
// can report what was missed.
bool NovenaDayDone(const RosaryStateRecord &state, qint16 day);

// The end of a rosary (SaveSession once Finished): day NovenaDay takes `completed` when it lies in
// 1-9, and a completed rosary with all nine days done ends the novena.
void MarkNovenaDay(RosaryStateRecord &state, bool completed);

// "Novena, Day 4 of 9".
QString NovenaHeading(qint16 day);
// The novena window's caption for a novena of `kind`.
QString NovenaCaption(RosaryKind kind);
// frmIntention's caption: "Novena intention, day 4 of 9".
QString IntentionCaption(qint16 day);
// "Today is past the end of the novena...you missed the following days:" and a line
// "    Day d" for each of the nine days not done.
QString MissedDaysReport(const RosaryStateRecord &state);
// Each of the nine days as seen from day `today`.
std::array<NovenaDayState, kNovenaDays> NovenaDays(const RosaryStateRecord &state, qint16 today);
// What the novena window shows for day state.NovenaDay: the heading, for a Chaplet novena past its
// ninth day the missed-days report, the intention (a long one shortened, ending in an ellipsis),
// and the nine days. Lines end in CR LF.
QString NovenaWindowText(const RosaryStateRecord &state, const QString &intention, RosaryKind rosaryMode);

// The novena window ("Window 2") as the novena sees it: shown beside the main window, never modal
// and never taking the keyboard from it.
class NovenaWindow
{
public:
    virtual ~NovenaWindow() = default;
    virtual void showNovena(const QString &caption, const QString &text) = 0;
    // Hides the window if it is shown.
    virtual void hideNovena() = 0;
    virtual bool novenaShown() const = 0;
};

// The novena of the main window: its two commands, the texts shown when a rosary of the novena
// starts, the first-activation rule and the novena window. It works on the engine's settings and
// asks its questions through the engine's view.
class Novena
{
public:
    // Hooks LoadNovena into the engine, which runs it each time a mode is entered while the
    // novena display is on.
    Novena(BeadEngine &engine, MainView &view, NovenaWindow &window);
    Novena(const Novena &) = delete;
    Novena &operator=(const Novena &) = delete;
    ~Novena();

    // "Novena" (mnuBegin 10): deactivates a running novena after confirmation, or starts one from
    // today in the kind chosen in frmState.
    void NovenaCommand();
    // "Edit Novena Intention" (mnuBegin 11).
    void EditIntention();
    // Works out today's novena day and shows the day's texts: the novena window, in the Chaplet the
    // Divine Mercy prayer of the day or the missed days, then the intention editor.
    void LoadNovena();
    // First activation of the main window: with a running novena, CurrentNovenaDay from the clock,
    // then today's rosary of it starts unless it is prayed already.
    void FirstActivation();
    // Brings the novena window up to date after the session changed (a rosary ended and marked its
    // day, or the novena ended): the days as now prayed, or hidden once no novena runs.
    void Refresh();

private:
    void showWindow();
    void hideWindow();

    BeadEngine &m_engine;
    MainView &m_view;
    NovenaWindow &m_window;
    QString m_shownCaption;
    QString m_shownText;
};

} // namespace rosary
