// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/session.h"

#include "journal/journal.h"
#include "platform/clock/clock.h"
#include "session/module1.h"
#include "texts/prayerlanguage.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

namespace rosary {

// Ties the bead engine and the novena to the main window's commands. Each command that may move
// the rosary runs through step. step notes when the rosary began and compares the engine's
// completion count before and after. When the count changes, it calls record, which writes one
// JournalEntry to the journal the m_journal callback supplies. The novena is built on the engine,
// so m_engine must stay declared before m_novena. The option setters change only the Preferences
// and report whether anything changed, so the window knows when to redraw.
Session::Session(MainView &view, NovenaWindow &novenaWindow, SessionSettings &settings,
                 const SessionSettings &startSettings, Preferences &options)
    : m_view(view), m_engine(view, settings, startSettings), m_novena(m_engine, view, novenaWindow),
      m_options(options)
{
}

// Delegates with Module1's program-wide settings and options.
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
    // Runs between the two setWhich calls, so no menu click can act on a half-restored position.
    m_engine.RestorePrayerPosition(today);
    m_engine.setWhich(false);
}

// m_startedAt is set only when empty. The time therefore runs from the first command of a rosary
// until record clears it, across any number of commands that finish nothing.
template <typename Command> void Session::step(Command &&command)
{
    if (!m_startedAt) m_startedAt = vexl::Clock::instance().now();
    // A change in the completion count is what marks the command as having finished a rosary.
    const int before = m_engine.completions();
    // The novena as it stood before the step: the step that prays its ninth day ends it.
    const RosaryStateRecord &state = m_engine.settings().State;
    // `state` refers to the live settings, so the novena start must be copied out before the
    // command runs; reading it afterwards would see what the command left.
    const std::optional<double> novenaStart =
        state.NovenaActive != kFalse ? std::optional<double>(state.NovenaStart) : std::nullopt;
    command();
    if (m_engine.completions() != before) record(novenaStart);
}

// Called only from step, which has set m_startedAt first, so the dereference below has a value.
void Session::record(const std::optional<double> &novenaStart)
{
    const QDateTime end = vexl::Clock::instance().now();
    JournalEntry entry;
    // Drops the milliseconds, so the entry holds whole seconds like the journal's stored time
    // format.
    entry.prayedAt = end.addMSecs(-end.time().msec());
    entry.mode = m_engine.RosaryMode();
    // The Chaplet is prayed without the mysteries.
    if (entry.mode != RosaryKind::Chaplet && MenuState::MysteryItem(m_engine.whichmystery()) >= 0)
        entry.mysteries = m_engine.whichmystery();
    // Rounds to the nearest minute: 90 seconds gives 1.5, which rounds to 2, and 29 seconds gives
    // 0. The start is then cleared so the next rosary times itself afresh.
    entry.minutes = qint32(std::lround(m_startedAt->secsTo(end) / 60.0));
    m_startedAt.reset();
    if (novenaStart) {
        const qint16 day = NovenaDayNumber(Module1::Today(), *novenaStart);
        // Only a day inside the novena is recorded, which matches the journal's 1 to 9 check on
        // novena_day.
        if (day >= 1 && day <= kNovenaDays) {
            // The start is a day count from a base date; floor drops its time of day, so 2.5
            // becomes two days after the base date.
            entry.novenaStart = QDate(1899, 12, 30).addDays(qint64(std::floor(*novenaStart)));
            entry.novenaDay = day;
        }
    }
    // An empty callback, or one that returns null, means no journal is kept and the entry is
    // dropped.
    Journal *journal = m_journal ? m_journal() : nullptr;
    if (!journal) return;
    // Retries for as long as the user answers yes; a no gives up on this entry only.
    while (!journal->add(entry)) {
        QString reason = journal->lastFailure();
        // The journal's reasons begin in lower case; this one is capitalised to start its own
        // sentence in the message.
        if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
        const QString question =
            QCoreApplication::translate(
                "rosary::Session",
                "The rosary just prayed could not be written to the prayer journal\n%1\n\n%2.\n\n"
                "The entries written before are kept. Try again?")
                .arg(journal->path(), reason);
        if (!m_view.askYesNo(question, QCoreApplication::translate("rosary::Session", "Prayer Journal")))
            return;
    }
}

void Session::FirstActivation()
{
    // Only a running novena can start a rosary here; otherwise the rosary begins with the user's
    // first command.
    if (m_engine.settings().State.NovenaActive != kFalse)
        step([this] { m_novena.FirstActivation(); });
    else
        m_novena.FirstActivation();
}

void Session::EnterMode(RosaryKind kind)
{
    step([this, kind] { m_engine.InitRosaryMode(kind); });
}

void Session::Resume()
{
    step([this] { m_engine.Resume(); });
}

void Session::SetMysteries(qint16 which)
{
    m_engine.setWhichmystery(which);
}

void Session::PrayerLanguageChanged()
{
    m_engine.RedrawTexts();
}

void Session::SetMysterySchedule(bool on, const DayVariables &day)
{
    // Stored first, because mysterySchedule() reads it to choose the set of the day below.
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
    step([this] { m_engine.NextPrayer(); });
    // The step may have ended the rosary and marked the novena's day, or ended the novena.
    m_novena.Refresh();
}

void Session::PreviousPrayer()
{
    step([this] { m_engine.PreviousPrayer(); });
    m_novena.Refresh();
}

void Session::ToggleWindow(int index)
{
    m_engine.ToggleWindow(index);
}

bool Session::SetZoom(qint16 percent)
{
    // False for a value that is not a zoom step or equals the current zoom, so the caller redraws
    // only on true.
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
    // exchange returns the old value; the result is true only when it differs from the new one.
    // Example: false set to true returns true.
    return std::exchange(m_options.fitToWindow, fit) != fit;
}

bool Session::SetHighContrast(bool high)
{
    return std::exchange(m_options.highContrast, high) != high;
}

bool Session::SetShowProgress(bool show)
{
    return std::exchange(m_options.showProgress, show) != show;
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

void Session::SetPrayerLanguage(const QString &choice)
{
    m_options.prayerLanguage = prayerlanguage::Choice(choice);
}

PrayAloud::Choices Session::speechChoices() const
{
    const Preferences &o = m_options;
    // Listed in the order PrayAloud::Choices takes its members.
    return {o.prayAloud, o.advanceAutomatically, o.speechVoice, o.speechRate, o.speechPause};
}

void Session::SaveSession()
{
    m_engine.SaveSession();
}

} // namespace rosary
