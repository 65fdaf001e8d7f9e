// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace rosary {

class frmExtra;

// Shows `text` in the extra-prayer window with `title` as its caption, sized to the text, as a
// modal dialog; returns after the user has closed it. The main window's PrayerDisplay does this.
void ShowExtraPrayer(frmExtra &extra, const QString &title, const QString &text);

} // namespace rosary
