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
// them as they are. The indices of the menu control arrays are named here, once: items added later
// took the indices after the ones that were there, whatever their place on the menu.
struct MenuState
{
    // File (mnuFile).
    static constexpr int ExitItem = 0;
    static constexpr int FileItems = 1;

    // Rosary (mnuBegin). Luminous and the weekly schedule are shown after Glorious.
    static constexpr int NormalItem = 0;
    static constexpr int ProlifeItem = 1;
    static constexpr int ChapletItem = 2;
    static constexpr int AfterModes = 3; // separator
    static constexpr int ResumeItem = 4;
    static constexpr int AfterResume = 5;    // separator
    static constexpr int FirstMystery = 6;   // Joyful, Sorrowful, Glorious: 6 to 8
    static constexpr int AfterMysteries = 9; // separator
    static constexpr int NovenaItem = 10;
    static constexpr int EditIntentionItem = 11;
    static constexpr int LuminousItem = 12;
    static constexpr int ScheduleItem = 13; // "Weekly Schedule with Luminous Mysteries"
    static constexpr int JournalItem = 14;  // "Prayer Journal", the menu's last
    static constexpr int BeginItems = 15;

    // Prayer (mnuPrayer). The speech items came after the prayers.
    static constexpr int NextItem = 0;
    static constexpr int PreviousItem = 1;
    static constexpr int AfterSteps = 2; // separator
    static constexpr int FatimaOneItem = 3;
    static constexpr int FatimaTwoItem = 4;
    static constexpr int MemorareItem = 5;
    static constexpr int AfterPrayers = 6; // separator
    static constexpr int PrayAloudItem = 7;
    static constexpr int AdvanceItem = 8;
    static constexpr int SpeechSettingsItem = 9;
    static constexpr int AfterSpeech = 10;        // separator
    static constexpr int PrayerLanguageItem = 11; // a menu of Automatic and the prayers' languages
    static constexpr int PrayerItems = 12;

    // Windows (mnuWindow). Reading at any size came after the two flags.
    static constexpr int Window1Item = 0;  // "Enable Window 1"
    static constexpr int Window2Item = 1;  // "Enable Window 2"
    static constexpr int AfterWindows = 2; // separator
    static constexpr int LargerItem = 3;
    static constexpr int SmallerItem = 4;
    static constexpr int NormalSizeItem = 5;
    static constexpr int AfterSizes = 6; // separator
    static constexpr int FitItem = 7;
    static constexpr int ContrastItem = 8;
    static constexpr int NovenaWindowItem = 9; // brings the novena window back once it was closed
    static constexpr int ShowProgressItem = 10;
    static constexpr int WindowItems = 11;

    // Help (mnuHelp).
    static constexpr int ContentsItem = 0;
    static constexpr int IndexItem = 1;
    static constexpr int AfterIndex = 2; // separator
    static constexpr int EmailItem = 3;
    static constexpr int WebItem = 4;
    static constexpr int AfterLinks = 5; // separator
    static constexpr int AboutItem = 6;
    static constexpr int HelpItems = 7;

    // The item that checks set `which` (1-4), or -1 for a number that names no set.
    static constexpr int MysteryItem(qint16 which)
    {
        if (which >= 1 && which <= 3) return FirstMystery + which - 1;
        return which == 4 ? LuminousItem : -1;
    }

    std::array<bool, BeginItems> beginChecked{};
    std::array<bool, 2> windowChecked{}; // Window1Item and Window2Item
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
