// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace rosary {

// The languages the prayers and mysteries are kept in, each a text file of its own beside the
// English one. A language is named by the code its file carries ("es", "pt_BR", "la", ...); English
// is "en". The prayer language is the user's own choice, apart from the language of the windows,
// which follows the desktop: many pray in Latin, or in the language of their childhood, whatever
// their desktop speaks.
namespace prayerlanguage {

// "en" first, then the others in the order the Prayer menu offers them.
const QStringList &Codes();
// The language's name in the language itself ("Español", "Latina"); "" for an unknown code.
QString NativeName(const QString &code);
// Whether `code` names one of the languages.
bool IsKnown(const QString &code);
// The stored choice as the program takes it: a known code as it is; anything else (nothing stored,
// a value written by a later version, a damaged one) is "", Automatic.
QString Choice(const QString &stored);
// The language an Automatic choice stands for: the first of the desktop's languages (in the order
// the desktop prefers them) that the prayers are kept in; English when there is none.
QString ForDesktop(const QLocale &desktop);
// The language of the prayers for a stored choice and a desktop.
QString Resolve(const QString &stored, const QLocale &desktop);

} // namespace prayerlanguage
} // namespace rosary
