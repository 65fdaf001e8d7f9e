// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fixtures.h"
// The windows' language: the program's translation for the desktop's language, with Qt's own for
// the standard buttons; none for an English desktop or one the program is not translated into.

#include "windows/translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace rosary {
namespace {

// English again however a test ends, for the tests after it.
class TranslationsTest : public ::testing::Test
{
protected:
    void TearDown() override { RemoveTranslations(); }
};

QString cancelButtonText()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

TEST_F(TranslationsTest, TheDesktopsLanguageTranslatesTheProgramAndQtsOwnButtons)
{
    const struct
    {
        const char *desktop;
        const char *installed;
        const char16_t *rosaryMenu;
        const char16_t *cancel;
    } cases[] = {
        {"es_ES", "es", u"&Rosario", u"Cancelar"},
        {"es_MX", "es", u"&Rosario", u"Cancelar"},
        {"pt_BR", "pt_BR", u"&Rosário", u"Cancelar"},
        {"pt_PT", "pt_BR", u"&Rosário", u"Cancelar"},
        {"pl_PL", "pl", u"&Różaniec", u"Anuluj"},
        {"it_IT", "it", u"&Rosario", u"Annulla"},
        {"fr_FR", "fr", u"&Rosaire", u"Annuler"},
        {"de_DE", "de", u"&Rosenkranz", u"Abbrechen"},
        {"en_US", "", u"&Rosary", u"Cancel"},
        {"ja_JP", "", u"&Rosary", u"Cancel"},
        {"la", "", u"&Rosary", u"Cancel"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.desktop);
        EXPECT_EQ(InstallTranslations(QLocale(QString::fromLatin1(c.desktop))),
                  QString::fromLatin1(c.installed));
        EXPECT_EQ(QCoreApplication::translate("rosary::frmMain", "&Rosary"),
                  QString::fromUtf16(c.rosaryMenu));
        EXPECT_EQ(cancelButtonText().toStdString(), QString::fromUtf16(c.cancel).toStdString());
    }
}

// Installing again replaces the language rather than stacking a second one under the first, and
// removing brings English back.
TEST_F(TranslationsTest, ASecondInstallationReplacesTheFirst)
{
    ASSERT_EQ(InstallTranslations(QLocale(QStringLiteral("de_DE"))), QStringLiteral("de"));
    ASSERT_EQ(InstallTranslations(QLocale(QStringLiteral("pl_PL"))), QStringLiteral("pl"));
    EXPECT_EQ(QCoreApplication::translate("rosary::frmMain", "&Help").toStdString(), "Pomo&c");
    InstallTranslations(QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(QCoreApplication::translate("rosary::frmMain", "&Help").toStdString(), "&Help");
    EXPECT_EQ(cancelButtonText().toStdString(), "Cancel");
    InstallTranslations(QLocale(QStringLiteral("it_IT")));
    RemoveTranslations();
    EXPECT_EQ(QCoreApplication::translate("rosary::frmMain", "&Help").toStdString(), "&Help");
}

} // namespace
} // namespace rosary
