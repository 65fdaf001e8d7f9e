// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace rosary {

namespace {

// A translator must outlive its installation; these are the ones installed now.
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;
QString g_installed;

// The translation of a desktop language. Portuguese is translated in its Brazilian form only, which
// serves every Portuguese desktop, as the prayers do.
QString fileLanguage(const QLocale &locale)
{
    for (const QString &code : TranslatedLanguages())
        if (QLocale(code).language() == locale.language()) return code;
    return QString();
}

} // namespace

const QStringList &TranslatedLanguages()
{
    static const QStringList languages{QStringLiteral("es"), QStringLiteral("pt_BR"), QStringLiteral("pl"),
                                       QStringLiteral("it"), QStringLiteral("fr"),    QStringLiteral("de")};
    return languages;
}

QString InstalledLanguage()
{
    return g_installed;
}

void RemoveTranslations()
{
    g_installed.clear();
    for (auto *t : {&g_program, &g_qt}) {
        if (*t) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
}

QString InstallTranslations(const QLocale &desktop)
{
    RemoveTranslations();
    for (const QString &name : desktop.uiLanguages()) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) return QString();
        const QString language = fileLanguage(locale);
        if (language.isEmpty()) continue;
        auto program = std::make_unique<QTranslator>();
        if (!program->load(QStringLiteral(":/i18n/rosary_%1.qm").arg(language))) continue;
        QCoreApplication::installTranslator(program.get());
        g_program = std::move(program);
        g_installed = language;
        // Qt's own may be missing (a desktop without Qt's translations installed): the program's
        // windows are translated all the same, only the standard buttons stay English.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            g_qt = std::move(qt);
        }
        return language;
    }
    return QString();
}

} // namespace rosary
