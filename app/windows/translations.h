// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

namespace rosary {

// The language of the windows follows the desktop: the program's own translation, built into it,
// and Qt's for the standard dialogs (their buttons, the colour and font choosers), from Qt's
// translations folder. English is the language the program is written in and needs neither.
//
// Installs the translations for the first of the desktop's languages (in the order the desktop
// prefers them) that the program is translated into, after removing any installed before; an
// English language ahead of them wins. Answers the language installed ("es", "pt_BR", ...), or ""
// for English. Call it on the GUI thread with the application object made.
QString InstallTranslations(const QLocale &desktop);

// The language installed last ("es", ...), or "" while the windows speak English.
QString InstalledLanguage();

// Removes what InstallTranslations installed: the windows speak English again.
void RemoveTranslations();

// The languages the windows are translated into.
const QStringList &TranslatedLanguages();

} // namespace rosary
