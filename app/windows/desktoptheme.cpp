// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/desktoptheme.h"

#include <QGuiApplication>
#include <QPalette>

namespace rosary {

bool DesktopAsksForContrast(const QPalette &palette, const QString &gtkTheme)
{
    if (palette.color(QPalette::Window).lightness() < 128) return true;
    // GTK_THEME is "name" or "name:variant".
    return gtkTheme.contains(QStringLiteral("HighContrast"), Qt::CaseInsensitive) ||
           gtkTheme.section(u':', 1).compare(QStringLiteral("dark"), Qt::CaseInsensitive) == 0;
}

bool DesktopAsksForContrast()
{
    return DesktopAsksForContrast(QGuiApplication::palette(), qEnvironmentVariable("GTK_THEME"));
}

} // namespace rosary
