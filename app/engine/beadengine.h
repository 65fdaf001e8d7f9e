// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/beadtable.h"
#include "engine/mainview.h"
#include "picture/rosarydrawing.h"
#include "session/module1.h"

#include <functional>
#include <optional>

namespace rosary {

// The session of the main window: the rosary mode, the current bead and its pointer, the set of
// mysteries, the flags of a rosary in progress and the menu check marks. It steps through the
// bead table and drives a MainView; the window turns its events into calls of these methods.
class BeadEngine
{
public:
    // Works on `settings` (the live copy) and returns to `startSettings` on Resume.
    BeadEngine(MainView &view, SessionSettings &settings, const SessionSettings &startSettings);
    // The program's own settings: Module1::Settings and Module1::StartSettings.
    explicit BeadEngine(MainView &view);

    // Enters a rosary at the current position.
    void InitRosaryMode(RosaryKind mode);
    // Returns to the session as read at start-up and enters its stored rosary; once per run.
    void Resume();
    qint16 whichmystery() const { return m_iWhichMystery; }
    // Sets the mysteries (1 Joyful, 2 Sorrowful, 3 Glorious, 4 Luminous) and their check marks.
    void setWhichmystery(qint16 value);
    void NextPrayer();
    void PreviousPrayer();
    void PointAtBead();
    void ShowBeadPrayer();
    // The prayer language changed: the prayer and the mystery of the current bead are drawn again
    // in it. The bead stays, no companion window opens again and nothing is saved.
    void RedrawTexts();
    // What the prayer and mystery labels will show after the next step (no mystery: empty), so
    // the window can lay them out while the user prays; nothing when the next step closes.
    struct LabelTexts
    {
        QString prayer;
        QString mystery;
    };
    std::optional<LabelTexts> textsAhead() const;
    void ShowRosary();
    void HideRosary();
    void SaveSession();

    // Load steps of the main window: the check marks from the stored state, and the prayer position
    // (a running novena resumes at its stored bead; otherwise the first bead of `today`).
    void RestoreMenuChecks();
    void RestorePrayerPosition(double today);
    // First activation with a running novena: enters the novena's mode unless today's rosary of
    // it is done already, in which case "Enable Window 2" and "Novena" are unchecked.
    void FirstActivation(qint16 currentNovenaDay);
    // A click on "Enable Window 1" (0) or "Enable Window 2" (1): flips it and stores both flags.
    void ToggleWindow(int index);
    // The novena check mark and "Enable Window 2", for the novena commands.
    void setNovenaChecked(bool checked);
    // The check mark of "Weekly Schedule with Luminous Mysteries".
    void setScheduleChecked(bool checked);
    void setWindowChecked(int index, bool checked);

    // Runs LoadNovena each time a mode is entered while the novena display is on.
    void setLoadNovena(std::function<void()> loadNovena) { m_loadNovena = std::move(loadNovena); }

    const BeadRecord &bead() const { return m_bead; }
    qint16 BeadNo() const { return m_bead.BeadNo; }
    RosaryKind RosaryMode() const { return m_rosaryMode; }
    qint16 Decade() const { return m_decade; }
    qint16 numPoints() const { return m_numPoints; }
    qint16 CurrentNovenaDay() const { return m_currentNovenaDay; }
    void setCurrentNovenaDay(qint16 day) { m_currentNovenaDay = day; }
    const RosaryGeometry &geometry() const { return m_drawing.geometry(); }
    const MenuState &menus() const { return m_menus; }
    SessionSettings &settings() { return m_settings; }

    // `which`: the Rosary and Windows menus ignore clicks while it is set.
    bool which() const { return m_which; }
    void setWhich(bool which) { m_which = which; }
    bool Finished() const { return m_finished; }
    void setFinished(bool finished) { m_finished = finished; }
    bool Completed() const { return m_completed; }
    bool Closing() const { return m_closing; }
    // How many rosaries were prayed to their end (Completed set by the closing step) in this run.
    int completions() const { return m_completions; }
    bool moved() const { return m_moved; }
    void setMoved(bool moved) { m_moved = moved; }

private:
    // Companion text n in the extra-prayer window, captioned by the mode (Prolife or Chaplet), when
    // "Enable Window 1" is on; otherwise nothing.
    void LoadExtra(qint16 n);
    // InitRosaryMode, or with no mode Resume.
    void enterMode(std::optional<RosaryKind> mode);
    void companionAction(const BeadStep &step);
    void closingSequence();
    void showMystery();
    // Takes the pointer's points into the current record and draws it.
    void setPointer(const PointerPath &path);
    bool todayDone() const;
    void storeWindowFlags();
    void menusChanged();

    MainView &m_view;
    SessionSettings &m_settings;
    const SessionSettings &m_startSettings;
    RosaryDrawing m_drawing;
    std::function<void()> m_loadNovena;

    BeadRecord m_bead;
    RosaryKind m_rosaryMode = RosaryKind::Normal;
    qint16 m_decade = 0;
    qint16 m_numPoints = 0;
    qint16 m_iWhichMystery = 0;
    qint16 m_currentNovenaDay = 0;
    MenuState m_menus;

    bool m_which = false;
    bool m_finished = false;
    bool m_completed = false;
    bool m_closing = false;
    bool m_moved = false;
    int m_completions = 0;
};

} // namespace rosary
