// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/prayerlanguage.h"

namespace rosary::prayerlanguage {

namespace {

struct Language
{
    const char *code;
    const char16_t *name;
    QLocale::Language qt;
};

// Portuguese is kept in its Brazilian wording only, so every Portuguese desktop gets that one.
constexpr Language kLanguages[] = {
    {"en", u"English", QLocale::English},         {"es", u"Español", QLocale::Spanish},
    {"pt_BR", u"Português", QLocale::Portuguese}, {"pl", u"Polski", QLocale::Polish},
    {"it", u"Italiano", QLocale::Italian},        {"fr", u"Français", QLocale::French},
    {"de", u"Deutsch", QLocale::German},          {"la", u"Latina", QLocale::Latin},
};

const Language *find(const QString &code)
{
    for (const Language &l : kLanguages)
        if (code == QLatin1String(l.code)) return &l;
    return nullptr;
}

} // namespace

const QStringList &Codes()
{
    static const QStringList codes = [] {
        QStringList list;
        for (const Language &l : kLanguages)
            list << QString::fromLatin1(l.code);
        return list;
    }();
    return codes;
}

QString NativeName(const QString &code)
{
    const Language *l = find(code);
    return l ? QString::fromUtf16(l->name) : QString();
}

bool IsKnown(const QString &code)
{
    return find(code) != nullptr;
}

QString Choice(const QString &stored)
{
    return IsKnown(stored) ? stored : QString();
}

QString ForDesktop(const QLocale &desktop)
{
    // uiLanguages holds the desktop's preferences in order (LANGUAGE=pl:de gives Polish, then German);
    // an English one ahead of the others wins, as it would for the windows.
    for (const QString &name : desktop.uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        for (const Language &l : kLanguages)
            if (l.qt == language) return QString::fromLatin1(l.code);
    }
    return QStringLiteral("en");
}

QString Resolve(const QString &stored, const QLocale &desktop)
{
    const QString choice = Choice(stored);
    return choice.isEmpty() ? ForDesktop(desktop) : choice;
}

} // namespace rosary::prayerlanguage
