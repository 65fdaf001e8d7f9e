// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace rosary {

// Where the prayer texts reach the screen besides txtPray: the main window's mystery label and the
// extra-prayer window. The main window implements it; the text logic stays free of widgets.
class PrayerDisplay
{
public:
    virtual ~PrayerDisplay() = default;
    // The text of txtMystery.
    virtual void setMysteryText(const QString &text) = 0;
    // frmExtra with `title` as its caption, sized to `text` and shown as a modal dialog
    // (ResizeForm with Modal true); returns after the user has closed it.
    virtual void showExtraPrayer(const QString &title, const QString &text) = 0;
};

// Numbers of the program's text resources.
namespace prayer {
constexpr qint16 FirstText = 101;
constexpr qint16 LastText = 149;
constexpr qint16 FirstMystery = 127;  // Joyful 127-131, Sorrowful 132-136, Glorious 137-141
constexpr qint16 FirstLuminous = 145; // Luminous 145-149, numbered after the prayers of the Prayer menu
constexpr qint16 NovenaDayBase = 117; // the Divine Mercy novena text of day d is 117 + d
} // namespace prayer

// The prayer language: the texts below come from its file from now on. An unknown code is English,
// so a language this build does not carry never leaves the window without its prayers.
void SetPrayerLanguage(const QString &code);
// The language set last; "en" until one is set.
QString CurrentPrayerLanguage();

// Text resource `id` exactly as stored, its line breaks still the two characters backslash and n.
// A missing id raises the resource-not-found error.
QString LoadPrayerResource(qint16 id);
// The same in the given language, whatever the current one is.
QString LoadPrayerResource(qint16 id, const QString &language);

// Text resource `id` with every backslash-n pair turned into CR LF.
QString GetPrayerText(qint16 id);

// The mystery text of decade 1-5 of set 1-4 (Joyful, Sorrowful, Glorious, Luminous), line breaks
// replaced; "" for decade 0. Any other set or decade raises "Invalid procedure call or argument" rather
// than showing an unrelated text.
QString GetMysteryText(qint16 whichSet, qint16 decade);

// txtMystery shows the mystery of the current set and decade (empty before the first decade).
void LoadMystery(PrayerDisplay &display, qint16 whichmystery, qint16 Decade);

// Shows text `id` in the extra-prayer window titled `title`; returns after the user has closed it.
void SayPrayer(PrayerDisplay &display, qint16 id, const QString &title);

} // namespace rosary
