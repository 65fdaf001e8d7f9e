// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QPalette;

namespace rosary {

// Whether the desktop's theme asks for strong contrast: a dark palette (its window colour dark), or
// a GTK theme named dark or high-contrast ("Adwaita:dark", "HighContrast", "HighContrastInverse").
bool DesktopAsksForContrast(const QPalette &palette, const QString &gtkTheme);
// The same for the desktop the program runs on: the application's palette and GTK_THEME.
bool DesktopAsksForContrast();

} // namespace rosary
