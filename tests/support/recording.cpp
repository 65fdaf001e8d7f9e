// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/recording.h"

#include <algorithm>

namespace rosary::recorder {

void RecordingCanvas::setBackColor(const QColor &colour)
{
    // The colour is kept for backColor(); with an attached event list, a change of back colour
    // also counts as a Clear carrying that colour, so tests can order clears against the texts.
    m_back = colour;
    calls.append({Call::Back, {}, {}, colour, {}});
    if (m_events) m_events->push_back({Event::Clear, {}, {}, {}, colour});
}

void RecordingCanvas::line(QPointF from, QPointF to, const QColor &colour)
{
    calls.append({Call::Line, from, to, colour, {}});
}

void RecordingCanvas::disc(QPointF centre, double radius, const QColor &colour)
{
    // A disc keeps its radius in both coordinates of b.
    calls.append({Call::Disc, centre, QPointF(radius, radius), colour, {}});
}

void RecordingCanvas::box(QPointF corner1, QPointF corner2, const QColor &outline,
                          const std::optional<QColor> &fill)
{
    calls.append({Call::Box, corner1, corner2, outline, fill});
}

void RecordingCanvas::pointerLine(QPointF from, QPointF to, const QColor &colour)
{
    calls.append({Call::Pointer, from, to, colour, {}});
    // Pointer segments go to both lists; lines, discs and boxes go to calls only.
    if (m_events) m_events->push_back({Event::PointerLine, {}, {}, QLineF(from, to), colour});
}

QList<Call> RecordingCanvas::ofKind(Call::Kind kind) const
{
    QList<Call> found;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                 [kind](const Call &c) { return c.kind == kind; });
    return found;
}

int RecordingCanvas::shapes() const
{
    return int(std::count_if(calls.begin(), calls.end(), [](const Call &c) {
        // Back and Pointer calls are not counted as shapes.
        return c.kind == Call::Line || c.kind == Call::Disc || c.kind == Call::Box;
    }));
}

void RecordingView::setPrayerText(const QString &text)
{
    prayer = text;
    events.push_back({Event::Prayer, {}, text});
}

void RecordingView::setMysteryText(const QString &text)
{
    mystery = text;
    events.push_back({Event::Mystery, {}, text});
}

void RecordingView::showExtraPrayer(const QString &title, const QString &text)
{
    events.push_back({Event::Extra, title, text});
    // The event is recorded before any wait; without modalExtras the call returns at once.
    if (!modalExtras) return;
    QEventLoop loop;
    m_extraLoop = &loop;
    loop.exec();
    // m_extraLoop points at a local loop, so it is cleared once exec returns, which makes
    // extraOpen() false again.
    m_extraLoop = nullptr;
}

void RecordingView::hideExtraPrayer()
{
    events.push_back({Event::HideExtra});
    // Quits the waiting showExtraPrayer only while one is open; otherwise the hide is just
    // recorded.
    if (m_extraLoop) m_extraLoop->quit();
}

void RecordingView::setRosaryVisible(bool visible)
{
    rosaryVisible = visible;
    events.push_back({Event::Visible, {}, {}, {}, {}, visible});
}

void RecordingView::setBackdrop(Backdrop backdrop)
{
    rosaryBackdrop = backdrop == Backdrop::Rosary;
    events.push_back({Event::Backdrop, {}, {}, {}, {}, rosaryBackdrop});
}

void RecordingView::showMenuState(const MenuState &state)
{
    menus = state;
    events.push_back({Event::Menus});
}

bool RecordingView::askYesNo(const QString &message, const QString &title)
{
    if (whileOpen) whileOpen();
    // whileOpen runs before the answer; with no yesNo script the answer is No.
    return yesNo ? yesNo(message, title) : false;
}

namespace {

template <typename T> std::optional<T> nextAnswer(std::deque<std::optional<T>> &script)
{
    std::optional<T> answer;
    // An empty script and a scripted nullopt both answer nullopt, which is Cancel; swap moves the
    // scripted value out before its entry is popped.
    if (!script.empty()) {
        answer.swap(script.front());
        script.pop_front();
    }
    return answer;
}

} // namespace

std::optional<RosaryKind> RecordingView::chooseNovenaKind(RosaryKind lastMode)
{
    // The last mode is recorded as its stored number, in text.
    events.push_back({Event::KindChooser, {}, QString::number(StoredKind(lastMode))});
    if (whileOpen) whileOpen();
    return nextAnswer(kinds);
}

std::optional<QString> RecordingView::editIntention(const QString &caption, const QString &intention)
{
    events.push_back({Event::Intention, caption, intention});
    if (whileOpen) whileOpen();
    return nextAnswer(intentions);
}

void RecordingView::showMessage(const QString &text)
{
    events.push_back({Event::Message, {}, text});
    if (whileOpen) whileOpen();
}

std::vector<Event> RecordingView::of(Event::Kind kind) const
{
    std::vector<Event> found;
    std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                 [kind](const Event &e) { return e.kind == kind; });
    return found;
}

std::vector<Event> RecordingView::dialogs() const
{
    std::vector<Event> found;
    // askYesNo records no event, so questions never appear among these dialogs.
    std::copy_if(events.begin(), events.end(), std::back_inserter(found), [](const Event &e) {
        return e.kind == Event::Extra || e.kind == Event::Message || e.kind == Event::KindChooser ||
               e.kind == Event::Intention;
    });
    return found;
}

} // namespace rosary::recorder
