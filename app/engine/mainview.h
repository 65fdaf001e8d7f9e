// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/canvas.h"
#include "session/records.h"
#include "texts/prayertexts.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <optional>

namespace rosary {

// The check marks and states of the main window's menus, kept by the engine; the window shows
// them as they are. Indices are those of the menu control arrays.
struct MenuState
{
    static constexpr int ResumeItem = 4;    // mnuBegin 4 "Resume"
    static constexpr int FirstMystery = 6;  // mnuBegin 6-8: Joyful, Sorrowful, Glorious Mysteries
    static constexpr int NovenaItem = 10;   // mnuBegin 10 "Novena"
    static constexpr int LuminousItem = 12; // mnuBegin 12 "Luminous Mysteries", shown after 8
    static constexpr int ScheduleItem = 13; // mnuBegin 13 "Weekly Schedule with Luminous Mysteries"
    static constexpr int Window1Item = 0;   // mnuWindow 0 "Enable Window 1"
    static constexpr int Window2Item = 1;   // mnuWindow 1 "Enable Window 2"

    // The item that checks set `which` (1-4), or -1 for a number that names no set.
    static constexpr int MysteryItem(qint16 which)
    {
        if (which >= 1 && which <= 3) return FirstMystery + which - 1;
        return which == 4 ? LuminousItem : -1;
    }

    std::array<bool, 14> beginChecked{}; // mnuBegin 0-13
    std::array<bool, 2> windowChecked{}; // mnuWindow 0-1
    bool resumeEnabled = true;
    QString resumeCaption = QCoreApplication::translate("rosary::BeadEngine", "Resume");

    friend bool operator==(const MenuState &, const MenuState &) = default;
};

// The main window as the bead engine sees it. The engine decides what is shown; the window (or a
// test's recorder) only shows it. The mystery label and the extra-prayer window come from
// PrayerDisplay: setMysteryText, and showExtraPrayer, which is modal and returns after the user
// has closed the window.
class MainView : public PrayerDisplay
{
public:
    // The main window's background: the button face while no rosary is shown, cyan (&HFFFF00)
    // while one is.
    enum class Backdrop { ButtonFace, Rosary };

    // The text of txtPray.
    virtual void setPrayerText(const QString &text) = 0;
    // Shows or hides Pic, txtPray and txtMystery together; showing them also enables Timer1.
    virtual void setRosaryVisible(bool visible) = 0;
    virtual void setBackdrop(Backdrop backdrop) = 0;
    // The surface of the picture box Pic. The engine draws the rosary on it (DrawRosary) and the
    // pointer's segments, and erases them again; the window only shows what is drawn.
    virtual Canvas &Pic() = 0;
    // Hides frmExtra if it is visible.
    virtual void hideExtraPrayer() = 0;
    // The menus changed: check marks, or the Resume item.
    virtual void showMenuState(const MenuState &menus) = 0;

    // The novena's dialogs.
    // A Yes/No question with the warning icon (AreYouSure); true for Yes.
    virtual bool askYesNo(const QString &message, const QString &title) = 0;
    // frmState "Novena Type", modal; on its first showing in a run it selects `lastMode`. The kind
    // chosen with Begin, or nothing after Cancel.
    virtual std::optional<RosaryKind> chooseNovenaKind(RosaryKind lastMode) = 0;
    // frmIntention, modal, captioned `caption` and filled with `intention`; after Apply the
    // edited text, after Cancel nothing.
    virtual std::optional<QString> editIntention(const QString &caption, const QString &intention) = 0;
    // A message box with only an OK button, captioned with the program's title.
    virtual void showMessage(const QString &text) = 0;
};

} // namespace rosary
