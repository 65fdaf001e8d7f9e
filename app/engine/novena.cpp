// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/novena.h"

#include "platform/errors/errors.h"
#include "session/calendar.h"
#include "session/module1.h"
#include "texts/prayertexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace rosary {

namespace {

// The day number that stands for a novena long over: the largest qint16 lies past 9, so
// withinNovena rejects it and the Chaplet shows the missed days for it.
constexpr qint16 kLongOver = std::numeric_limits<qint16>::max();

const QString kLineBreak = QStringLiteral("\r\n");

// Any stored word other than kFalse counts as true, not only kTrue.
bool isTrue(qint16 word)
{
    return word != kFalse;
}

// Writes back exactly kTrue or kFalse, whatever word was read before.
qint16 word(bool value)
{
    return value ? kTrue : kFalse;
}

// The novena window shows the intention beside the days, not instead of them: a long intention
// (the user may paste pages of text) is shortened there, and kept whole in the settings.
constexpr qsizetype kShownIntentionLength = 600;
// The cut comes at the eighth line break, so at most eight lines show.
constexpr qsizetype kShownIntentionLines = 8;

// The cut is the earlier of 600 characters and the eighth line break. Example: ten short lines cut
// at the index of the eighth '\n', so eight lines and an ellipsis show; 1000 characters with no
// break cut at 600. Text within both limits comes back unchanged, with no ellipsis.
QString shownIntention(const QString &intention)
{
    if (intention.isEmpty()) return QCoreApplication::translate("rosary::Novena", "(none)");
    qsizetype end = std::min(intention.size(), kShownIntentionLength);
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < end; ++i) {
        // `++breaks` is only evaluated on a '\n', so only line breaks are counted.
        if (intention.at(i) == u'\n' && ++breaks == kShownIntentionLines) {
            end = i;
            break;
        }
    }
    // The end is the full size only when neither limit cut the text.
    if (end == intention.size()) return intention;
    // Never end inside a CR LF pair or a surrogate pair.
    while (end > 0 && (intention.at(end - 1) == u'\r' || intention.at(end - 1).isHighSurrogate()))
        --end;
    return intention.left(end) + QChar(0x2026);
}

// DayDone is indexed by day number; every loop here starts at entry 1, so entry 0 is never read or
// written.
bool withinNovena(qint16 day)
{
    return day >= 1 && day <= kNovenaDays;
}

QString dayStateText(NovenaDayState state)
{
    switch (state) {
    case NovenaDayState::Prayed:
        return QCoreApplication::translate("rosary::Novena", "prayed");
    case NovenaDayState::Missed:
        return QCoreApplication::translate("rosary::Novena", "missed");
    case NovenaDayState::Today:
        return QCoreApplication::translate("rosary::Novena", "to pray today");
    case NovenaDayState::ToCome:
        return QCoreApplication::translate("rosary::Novena", "still to come");
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

} // namespace

// Only the start's conversion is guarded: an Overflow there gives kLongOver, and any other error,
// or one from `today`, propagates. The difference is taken in 64 bits and then clamped to 16.
// Example: start 100, today 104 gives 104 - 100 + 1 = 5.
qint16 NovenaDayNumber(double today, double novenaStart)
{
    qint32 start = 0;
    try {
        start = Module1::WholeDay(novenaStart);
    } catch (const vexl::Error &e) {
        if (e.number() != vexl::err::Overflow) throw;
        return kLongOver;
    }
    const qint64 day = qint64(Module1::WholeDay(today)) - start + 1;
    return static_cast<qint16>(std::clamp<qint64>(day, std::numeric_limits<qint16>::min(), kLongOver));
}

bool NovenaDayDone(const RosaryStateRecord &state, qint16 day)
{
    // The range check comes first, so DayDone is never indexed outside 1-9.
    return withinNovena(day) && isTrue(state.DayDone[day]);
}

// A day outside 1-9 records nothing, but the all-done test still runs. So a completed rosary on
// day 12 ends a novena whose nine days were already done. A rosary not completed never ends it.
void MarkNovenaDay(RosaryStateRecord &state, bool completed)
{
    if (withinNovena(state.NovenaDay)) state.DayDone[state.NovenaDay] = word(completed);
    const bool allDone = std::all_of(state.DayDone.begin() + 1, state.DayDone.end(), isTrue);
    if (completed && allDone) state.NovenaActive = kFalse;
}

QString NovenaHeading(qint16 day)
{
    return QCoreApplication::translate("rosary::Novena", "Novena, Day %1 of 9").arg(day);
}

QString NovenaCaption(RosaryKind kind)
{
    switch (kind) {
    case RosaryKind::Chaplet:
        return QCoreApplication::translate("rosary::Novena", "Chaplet of Divine Mercy Novena");
    case RosaryKind::Prolife:
        return QCoreApplication::translate("rosary::Novena", "Prolife Rosary Novena");
    case RosaryKind::Normal:
        break;
    }
    return QCoreApplication::translate("rosary::Novena", "Novena");
}

QString IntentionCaption(qint16 day)
{
    return QCoreApplication::translate("rosary::Novena", "Novena intention, day %1 of 9").arg(day);
}

// Lists every day not done, whatever today is; with all nine done, only the opening sentence
// remains.
QString MissedDaysReport(const RosaryStateRecord &state)
{
    QString report = QCoreApplication::translate(
        "rosary::Novena", "Today is past the end of the novena...you missed the following days:");
    for (qint16 d = 1; d <= kNovenaDays; ++d)
        if (!isTrue(state.DayDone[d]))
            report += kLineBreak + QCoreApplication::translate("rosary::Novena", "    Day %1").arg(d);
    return report;
}

// Prayed wins over the date, so a day marked done after today still shows Prayed. With today past
// 9 every other day is Missed; with today 0 or below, all are ToCome.
std::array<NovenaDayState, kNovenaDays> NovenaDays(const RosaryStateRecord &state, qint16 today)
{
    std::array<NovenaDayState, kNovenaDays> days{};
    for (qint16 d = 1; d <= kNovenaDays; ++d) {
        NovenaDayState &day = days[d - 1];
        if (isTrue(state.DayDone[d]))
            day = NovenaDayState::Prayed;
        else if (d < today)
            day = NovenaDayState::Missed;
        else if (d == today)
            day = NovenaDayState::Today;
        else
            day = NovenaDayState::ToCome;
    }
    return days;
}

QString NovenaWindowText(const RosaryStateRecord &state, const QString &intention, RosaryKind rosaryMode)
{
    const qint16 today = state.NovenaDay;
    QString text = NovenaHeading(today);
    // The report depends on the engine's current mode, while the caption uses the stored LastMode.
    if (rosaryMode == RosaryKind::Chaplet && today > kNovenaDays)
        text += kLineBreak + kLineBreak + MissedDaysReport(state);
    text +=
        kLineBreak + kLineBreak + QCoreApplication::translate("rosary::Novena", "Intention:") + kLineBreak;
    text += shownIntention(intention);
    text += kLineBreak;
    const auto days = NovenaDays(state, today);
    for (qint16 d = 1; d <= kNovenaDays; ++d)
        text +=
            kLineBreak +
            QCoreApplication::translate("rosary::Novena", "Day %1: %2").arg(d).arg(dayStateText(days[d - 1]));
    return text;
}

Novena::Novena(BeadEngine &engine, MainView &view, NovenaWindow &window)
    : m_engine(engine), m_view(view), m_window(window)
{
    // The hook captures `this`; the destructor empties it again so the engine keeps no callback
    // into a destroyed Novena.
    m_engine.setLoadNovena([this] { LoadNovena(); });
}

Novena::~Novena()
{
    m_engine.setLoadNovena({});
}

// With a novena running, only a confirmed Yes changes anything. Otherwise the menu check is
// toggled, and only turning it on starts a novena.
void Novena::NovenaCommand()
{
    RosaryStateRecord &state = m_engine.settings().State;
    if (isTrue(state.NovenaActive)) {
        const QString question = QCoreApplication::translate("rosary::Novena", "Novena is active...do you") +
                                 kLineBreak +
                                 QCoreApplication::translate("rosary::Novena", "wish to deactivate it?");
        if (!m_view.askYesNo(question, QCoreApplication::translate("rosary::Novena", "Deactivate Novena")))
            return;
        state.NovenaActive = kFalse;
        hideWindow();
        m_engine.setWindowChecked(MenuState::Window2Item, false);
        m_engine.setNovenaChecked(false);
        m_engine.HideRosary();
        return;
    }

    const bool checked = !m_engine.menus().beginChecked[MenuState::NovenaItem];
    m_engine.setNovenaChecked(checked);
    if (!checked) return;

    // Clears days 1 onward and leaves entry 0 as it was.
    std::fill(state.DayDone.begin() + 1, state.DayDone.end(), kFalse);
    // The start is today, so NovenaDayNumber gives day 1 until midnight.
    state.NovenaStart = Module1::Today();
    state.NovenaActive = kTrue;
    m_engine.setWindowChecked(MenuState::Window1Item, true);
    m_engine.setWindowChecked(MenuState::Window2Item, true);
    // After Cancel the novena stays active from today, with no rosary started.
    if (const std::optional<RosaryKind> kind = m_view.chooseNovenaKind(KindFromStored(state.LastMode)))
        m_engine.InitRosaryMode(*kind);
}

void Novena::EditIntention()
{
    SessionSettings &settings = m_engine.settings();
    const std::optional<QString> edited =
        m_view.editIntention(IntentionCaption(settings.State.NovenaDay), settings.Intention);
    // Cancel keeps the old intention and does not redraw.
    if (!edited) return;
    settings.Intention = *edited;
    // The window's shortened copy of the intention is redrawn from the new text.
    Refresh();
}

void Novena::LoadNovena()
{
    SessionSettings &settings = m_engine.settings();
    RosaryStateRecord &state = settings.State;
    // With the novena display off, NovenaDay keeps its stored value and nothing is shown.
    if (!isTrue(state.Window2Enabled)) return;
    // Set before showWindow, since the window text reads state.NovenaDay.
    state.NovenaDay = NovenaDayNumber(Module1::Today(), state.NovenaStart);
    const qint16 day = state.NovenaDay;
    showWindow();

    if (m_engine.RosaryMode() == RosaryKind::Chaplet) {
        // A day before the start (a clock set back) has no prayer of its own: text 117 + day would
        // be some other prayer, or none at all.
        if (withinNovena(day))
            SayPrayer(
                m_view, static_cast<qint16>(prayer::NovenaDayBase + day),
                QCoreApplication::translate("rosary::Novena", "Divine Mercy Novena, Day %1 of 9").arg(day));
        else if (day > kNovenaDays)
            m_view.showMessage(MissedDaysReport(state));
    }
    // The intention editor opens on every load, after the Chaplet's prayer or report.
    EditIntention();
}

void Novena::FirstActivation()
{
    const RosaryStateRecord &state = m_engine.settings().State;
    if (!isTrue(state.NovenaActive)) return;
    // The day is worked out afresh for the engine; state.NovenaDay is left as stored.
    m_engine.FirstActivation(NovenaDayNumber(Module1::Today(), state.NovenaStart));
}

void Novena::Refresh()
{
    // A hidden window stays hidden here, even with a novena running.
    if (!m_window.novenaShown()) return;
    if (!isTrue(m_engine.settings().State.NovenaActive))
        hideWindow();
    else
        showWindow();
}

void Novena::showWindow()
{
    const SessionSettings &settings = m_engine.settings();
    const QString caption = NovenaCaption(KindFromStored(settings.State.LastMode));
    const QString text = NovenaWindowText(settings.State, settings.Intention, m_engine.RosaryMode());
    // Laying the window out again for every step of the rosary would only make it flicker.
    if (m_window.novenaShown() && caption == m_shownCaption && text == m_shownText) return;
    m_shownCaption = caption;
    m_shownText = text;
    m_window.showNovena(caption, text);
}

// Clearing the cache makes the next showWindow draw even unchanged text.
void Novena::hideWindow()
{
    m_window.hideNovena();
    m_shownCaption.clear();
    m_shownText.clear();
}

} // namespace rosary
