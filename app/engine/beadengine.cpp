// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/beadengine.h"

#include "engine/novena.h"
#include "platform/errors/errors.h"

#include <QCoreApplication>

namespace rosary {

namespace {

constexpr qint16 kChapletEnd = 110; // "Holy God, ..." after the Chaplet's closing prayers
// Prayer text numbers that closingSequence passes to SayPrayer: kHailHolyQueen only when the step
// starts at kClosingBead, then kConcludingPrayer every time.
constexpr qint16 kHailHolyQueen = 105;
constexpr qint16 kConcludingPrayer = 106;

// The caption of the closing prayers' window, in the windows' language.
QString closingTitle()
{
    // The caption uses the same translation context as the engine's other strings, so it changes
    // with the windows' language and not with the prayer language.
    return QCoreApplication::translate("rosary::BeadEngine", "Rosary prayer");
}

bool validMystery(qint16 which)
{
    // MysteryItem gives -1 for anything but 1 to 4, so only those four set numbers pass. For
    // example, 0 maps to -1 and is rejected, while 4 maps to LuminousItem (12) and is accepted.
    return MenuState::MysteryItem(which) >= 0;
}

// Any stored word other than kFalse counts as on, so a damaged flag reads as set.
bool isTrue(qint16 word)
{
    return word != kFalse;
}

// Writes back only kTrue or kFalse, so a damaged flag that passes through isTrue and word is
// stored cleanly again.
qint16 word(bool value)
{
    return value ? kTrue : kFalse;
}

} // namespace

// The engine keeps only references: the view and both settings objects must outlive it, and every
// change is made in `settings` itself.
BeadEngine::BeadEngine(MainView &view, SessionSettings &settings, const SessionSettings &startSettings)
    : m_view(view), m_settings(settings), m_startSettings(startSettings)
{
}

BeadEngine::BeadEngine(MainView &view) : BeadEngine(view, Module1::Settings, Module1::StartSettings) {}

void BeadEngine::InitRosaryMode(RosaryKind mode)
{
    enterMode(mode);
}

void BeadEngine::Resume()
{
    enterMode(std::nullopt);
}

// The backdrop changes first and m_finished is cleared, so a rosary that was finished earlier can
// be pointed at again.
void BeadEngine::enterMode(std::optional<RosaryKind> mode)
{
    m_view.setBackdrop(MainView::Backdrop::Rosary);
    m_finished = false;
    if (!mode) {
        // On Resume the bead record is restored before setWhichmystery, because setWhichmystery
        // shows the mystery whenever BeadNo is above 1. The whole live settings copy is then
        // replaced by the start-up copy.
        m_bead = m_startSettings.LastBead;
        m_settings = m_startSettings;
        setWhichmystery(m_settings.whichmystery);
        // A stored number of no mode (damaged settings) resumes the Normal rosary.
        mode = KindFromStored(m_settings.State.LastMode);
        // The Resume item is disabled after use, so the start-up session can be re-entered only
        // once.
        m_menus.resumeEnabled = false;
        m_menus.resumeCaption = QCoreApplication::translate("rosary::BeadEngine", "Can't resume");
    }
    m_rosaryMode = *mode;

    // Window 1 is checked for the Prolife and Chaplet modes and unchecked for Normal, which also
    // closes any open companion window.
    auto &window1 = m_menus.windowChecked[MenuState::Window1Item];
    if (m_rosaryMode == RosaryKind::Normal) {
        m_view.hideExtraPrayer();
        window1 = false;
    } else {
        window1 = true;
    }
    // Window 2 is checked only while a novena runs and today's rosary of it is not done yet.
    m_menus.windowChecked[MenuState::Window2Item] = isTrue(m_settings.State.NovenaActive) && !todayDone();
    // Both flags are copied into the settings before the menus are shown, so LoadExtra and
    // ShowRosary read the new state.
    storeWindowFlags();
    menusChanged();

    // Drawing the rosary yields its geometry; the anchor is copied into the bead record before
    // ShowRosary draws the pointer.
    const RosaryGeometry &geometry = m_drawing.DrawRosary(m_view.Pic(), m_rosaryMode);
    m_bead.AnchorRow = geometry.AnchorRow;
    m_bead.AnchorCol = geometry.AnchorCol;
    m_settings.State.LastMode = StoredKind(m_rosaryMode);
    ShowRosary();
}

void BeadEngine::setWhichmystery(qint16 value)
{
    // m_which is raised while the check marks change, so the Rosary and Windows menus ignore
    // clicks meanwhile. It is then put back to its earlier value and not simply cleared.
    const bool wasWhich = m_which;
    m_which = true;
    // Only the four sets have a menu item; any other value checks none.
    if (validMystery(m_iWhichMystery)) m_menus.beginChecked[MenuState::MysteryItem(m_iWhichMystery)] = false;
    m_iWhichMystery = value;
    if (validMystery(value)) m_menus.beginChecked[MenuState::MysteryItem(value)] = true;
    m_which = wasWhich;
    menusChanged();
    if (m_bead.BeadNo > 1) showMystery();
}

void BeadEngine::NextPrayer()
{
    m_moved = true;
    // Wider than 16 bits, so a damaged position at the top of the range wraps instead of overflowing.
    int next = m_bead.BeadNo + 1;
    if (next > kConcludingBead)
        next = kFirstBead;
    else if (next > kClosingBead)
        next = kConcludingBead;
    m_bead.BeadNo = static_cast<qint16>(next);
    // m_bead still holds the previous pointer's corners and m_numPoints its point count, so this
    // erases the old pointer before PointAtBead draws the new one.
    ErasePointer(m_view.Pic(), m_bead, m_numPoints, geometry().PicBackColor);
    PointAtBead();
}

void BeadEngine::PreviousPrayer()
{
    m_moved = true;
    // Stepping back from 1, or from any value in the gap 67 to 99 (such as 100 minus 1), lands on
    // 66. From 66 it steps back to 65.
    int previous = m_bead.BeadNo - 1;
    if (previous < kFirstBead || (previous > kClosingBead && previous < kConcludingBead))
        previous = kClosingBead;
    m_bead.BeadNo = static_cast<qint16>(previous);
    ErasePointer(m_view.Pic(), m_bead, m_numPoints, geometry().PicBackColor);
    PointAtBead();
}

void BeadEngine::PointAtBead()
{
    // The prayer comes first, because at 66 or 100 it runs the closing step, which sets
    // m_finished. The rosary is then hidden and saved without drawing a pointer.
    ShowBeadPrayer();
    if (m_finished) {
        HideRosary();
        SaveSession();
        return;
    }
    if (const BeadStep *step = BeadTableRow(m_bead.BeadNo)) {
        m_decade = step->Decade;
        m_bead.BeadIndex = step->BeadIndex;
        setPointer(PointerGeometry(step->BeadIndex, step->shape, step->gap));
    } else if (m_bead.BeadIndex >= 0 && m_bead.BeadIndex < kBeadTableSize) {
        // A stored position outside the table (damaged settings) keeps the corners it has; its tip
        // follows its point. A point outside the table gets no pointer rather than stopping the
        // program at every start.
        PointerPath path;
        path.Corner1 = {m_bead.Corner1Row, m_bead.Corner1Col};
        path.Corner2 = {m_bead.Corner2Row, m_bead.Corner2Col};
        path.Elbow = {m_bead.ElbowRow, m_bead.ElbowCol};
        path.TipOffset = {m_bead.TipDRow, m_bead.TipDCol};
        path.Tip = PointerTip(m_bead.BeadIndex, path.TipOffset);
        setPointer(path);
    }
    // The first bead shows no mystery; every later bead does.
    if (m_bead.BeadNo > 1) showMystery();
    // The session is saved at every step, so the stored position always matches the pointer.
    SaveSession();
}

void BeadEngine::ShowBeadPrayer()
{
    // Positions 1 to 65 show their text and companion action, 66 and 100 run the closing prayers,
    // and any other value shows nothing.
    if (const BeadStep *step = BeadTableRow(m_bead.BeadNo)) {
        m_view.setPrayerText(GetPrayerText(step->prayer));
        companionAction(*step);
    } else if (m_bead.BeadNo == kClosingBead || m_bead.BeadNo == kConcludingBead) {
        closingSequence();
    }
}

void BeadEngine::RedrawTexts()
{
    if (const BeadStep *step = BeadTableRow(m_bead.BeadNo)) m_view.setPrayerText(GetPrayerText(step->prayer));
    // As a step shows it: the first bead keeps the label's hint.
    if (m_bead.BeadNo > 1) showMystery();
}

void BeadEngine::companionAction(const BeadStep &step)
{
    // The companion action defaults to hiding the extra-prayer window.
    qint16 action = kHideExtra;
    switch (m_rosaryMode) {
    case RosaryKind::Prolife:
        action = step.prolife;
        break;
    case RosaryKind::Chaplet:
        action = step.chaplet;
        break;
    case RosaryKind::Normal:
        // The Normal rosary has no companion texts; it only clears the window where neither of the
        // other modes shows one.
        if (step.prolife != kHideExtra || step.chaplet != kHideExtra) return;
        break;
    }
    if (action == kHideExtra)
        m_view.hideExtraPrayer();
    else
        LoadExtra(action);
}

void BeadEngine::closingSequence()
{
    // Hail, Holy Queen first; reaching the concluding prayer without it (a damaged stored position
    // between the two) does not complete the rosary.
    if (m_bead.BeadNo == kClosingBead) {
        SayPrayer(m_view, kHailHolyQueen, closingTitle());
        m_closing = true;
        m_bead.BeadNo = kConcludingBead;
    }
    SayPrayer(m_view, kConcludingPrayer, closingTitle());
    // Completion counts only when the Hail, Holy Queen ran in this same step, which m_closing
    // records.
    m_completed = m_closing;
    if (m_completed) ++m_completions;
    if (m_rosaryMode == RosaryKind::Chaplet)
        LoadExtra(kChapletEnd);
    else if (m_rosaryMode == RosaryKind::Prolife)
        m_view.hideExtraPrayer();
    // The position goes back to the first bead and m_finished is set, so PointAtBead hides the
    // rosary. m_closing is cleared so the next rosary must pass kClosingBead again.
    m_bead.BeadNo = kFirstBead;
    m_finished = true;
    m_closing = false;
}

void BeadEngine::LoadExtra(qint16 n)
{
    if (!isTrue(m_settings.State.Window1Enabled)) return;
    // Any mode other than Chaplet gets the Prolife caption, but companionAction calls this only
    // for Prolife and Chaplet.
    const QString caption = m_rosaryMode == RosaryKind::Chaplet
                                ? QCoreApplication::translate("rosary::BeadEngine", "Chaplet of Divine Mercy")
                                : QCoreApplication::translate("rosary::BeadEngine", "Prolife Rosary");
    m_view.showExtraPrayer(caption, GetPrayerText(n));
}

void BeadEngine::setPointer(const PointerPath &path)
{
    // The path's points are kept in the record, so SaveSession stores them and the next
    // ErasePointer can remove this pointer.
    m_bead.Corner1Row = path.Corner1.Row;
    m_bead.Corner1Col = path.Corner1.Col;
    m_bead.Corner2Row = path.Corner2.Row;
    m_bead.Corner2Col = path.Corner2.Col;
    m_bead.ElbowRow = path.Elbow.Row;
    m_bead.ElbowCol = path.Elbow.Col;
    m_bead.TipRow = path.Tip.Row;
    m_bead.TipCol = path.Tip.Col;
    m_bead.TipDRow = path.TipOffset.Row;
    m_bead.TipDCol = path.TipOffset.Col;
    m_numPoints = path.numPoints();
    DrawPointer(m_view.Pic(), m_bead, m_numPoints);
    m_bead.Drawn = kTrue;
}

std::optional<BeadEngine::LabelTexts> BeadEngine::textsAhead() const
{
    // The lookup returns nothing whenever BeadNo + 1 is outside 1 to 65, for example at 65 and at
    // 100.
    const BeadStep *step = BeadTableRow(qint16(m_bead.BeadNo + 1));
    if (!step) return std::nullopt;
    LabelTexts texts{GetPrayerText(step->prayer), QString()};
    // Beads of decade 0 (positions 1 to 5) get an empty mystery. For example, at BeadNo 5 the next
    // row is 6, whose decade is 1.
    if (validMystery(m_iWhichMystery) && step->Decade >= 1)
        texts.mystery = GetMysteryText(m_iWhichMystery, step->Decade);
    return texts;
}

void BeadEngine::showMystery()
{
    // A set outside 1-4 (damaged settings) has no mystery to show.
    if (validMystery(m_iWhichMystery))
        LoadMystery(m_view, m_iWhichMystery, m_decade);
    else
        m_view.setMysteryText(QString());
}

void BeadEngine::ShowRosary()
{
    m_view.setRosaryVisible(true);
    // m_decade is cleared here and set again from the table by PointAtBead; a position outside the
    // table keeps 0.
    m_decade = 0;
    // A position of 0 (no stored bead) starts at the first bead.
    if (m_bead.BeadNo == 0) m_bead.BeadNo = kFirstBead;
    // The novena display is loaded only when Window 2 is enabled, a novena runs and a callback was
    // set.
    if (isTrue(m_settings.State.Window2Enabled) && isTrue(m_settings.State.NovenaActive) && m_loadNovena)
        m_loadNovena();
    PointAtBead();
}

void BeadEngine::HideRosary()
{
    m_view.setRosaryVisible(false);
    m_view.setBackdrop(MainView::Backdrop::ButtonFace);
}

void BeadEngine::SaveSession()
{
    m_settings.LastBead = m_bead;
    m_settings.State.moved = word(m_moved);
    m_settings.whichmystery = m_iWhichMystery;
    // The novena day is marked only once a rosary has finished, and records whether it was
    // completed.
    if (m_finished) MarkNovenaDay(m_settings.State, m_completed);
}

void BeadEngine::RestoreMenuChecks()
{
    const bool novena = isTrue(m_settings.State.NovenaActive);
    // Window 1's mark follows the stored mode, not the stored Window1Enabled flag.
    m_menus.windowChecked[MenuState::Window1Item] =
        KindFromStored(m_settings.State.LastMode) != RosaryKind::Normal;
    m_menus.windowChecked[MenuState::Window2Item] = novena;
    m_menus.beginChecked[MenuState::NovenaItem] = novena;
    menusChanged();
}

void BeadEngine::RestorePrayerPosition(double today)
{
    m_bead = Module1::RestorePrayerPosition(m_settings, today);
    // A freshly restored position counts as not yet moved, until NextPrayer or PreviousPrayer
    // runs.
    m_moved = false;
}

void BeadEngine::FirstActivation(qint16 currentNovenaDay)
{
    // Without a running novena nothing happens, and m_currentNovenaDay keeps its old value.
    if (!isTrue(m_settings.State.NovenaActive)) return;
    // The day must be set before todayDone, which reads it.
    m_currentNovenaDay = currentNovenaDay;
    if (todayDone()) {
        m_menus.windowChecked[MenuState::Window2Item] = false;
        m_menus.beginChecked[MenuState::NovenaItem] = false;
        menusChanged();
    } else {
        InitRosaryMode(KindFromStored(m_settings.State.LastMode));
    }
}

void BeadEngine::ToggleWindow(int index)
{
    // Only items 0 and 1 exist; any other index goes to raiseStandard as InvalidCall.
    if (index != MenuState::Window1Item && index != MenuState::Window2Item)
        vexl::raiseStandard(vexl::err::InvalidCall);
    m_menus.windowChecked[index] = !m_menus.windowChecked[index];
    storeWindowFlags();
    menusChanged();
}

void BeadEngine::setNovenaChecked(bool checked)
{
    m_menus.beginChecked[MenuState::NovenaItem] = checked;
    menusChanged();
}

void BeadEngine::setScheduleChecked(bool checked)
{
    m_menus.beginChecked[MenuState::ScheduleItem] = checked;
    menusChanged();
}

// Unlike ToggleWindow, this only sets the check mark and does not store the settings flags.
void BeadEngine::setWindowChecked(int index, bool checked)
{
    if (index != MenuState::Window1Item && index != MenuState::Window2Item)
        vexl::raiseStandard(vexl::err::InvalidCall);
    m_menus.windowChecked[index] = checked;
    menusChanged();
}

bool BeadEngine::todayDone() const
{
    // A day past the novena (or before its start) counts as not yet prayed, so the novena display
    // stays on and can report the missed days.
    return NovenaDayDone(m_settings.State, m_currentNovenaDay);
}

void BeadEngine::storeWindowFlags()
{
    m_settings.State.Window1Enabled = word(m_menus.windowChecked[MenuState::Window1Item]);
    m_settings.State.Window2Enabled = word(m_menus.windowChecked[MenuState::Window2Item]);
}

void BeadEngine::menusChanged()
{
    // The whole menu state is sent on each change, and the view shows it as it is.
    m_view.showMenuState(m_menus);
}

} // namespace rosary
