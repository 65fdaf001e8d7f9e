// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fixtures.h"
// The prayers in the languages people pray them in: every language carries every text in the shape
// the English one has, the loader reads the chosen language's file, and a stored choice or a desktop
// decides which language that is.

#include "engine/prayaloud.h"
#include "platform/errors/errors.h"
#include "texts/prayerlanguage.h"
#include "texts/prayertexts.h"

#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

using vexl::testing::errorOf;

namespace rosary {
namespace {

const QString kEscape = QStringLiteral("\\n");

// Puts English back however a test ends, so later tests see the program's default.
class LanguageGuard
{
public:
    ~LanguageGuard() { SetPrayerLanguage(QStringLiteral("en")); }
};

bool isMystery(qint16 id)
{
    return (id >= prayer::FirstMystery && id < prayer::FirstMystery + 15) ||
           (id >= prayer::FirstLuminous && id < prayer::FirstLuminous + 5);
}

class LanguageFileTest : public ::testing::TestWithParam<QString>
{
};

// Each text is there, not empty, not a copy of the English one left untranslated, and laid out as the
// English one is: the same line breaks (the windows size themselves from them), a mystery's title,
// blank line and meditation ending in the tab, a novena day's request on one line in capitals.
TEST_P(LanguageFileTest, EveryTextIsThereTranslatedAndShapedAsInEnglish)
{
    const QString language = GetParam();
    for (qint16 id = prayer::FirstText; id <= prayer::LastText; ++id) {
        SCOPED_TRACE(QStringLiteral("%1 text %2").arg(language).arg(id).toStdString());
        QString text;
        ASSERT_NO_THROW(text = LoadPrayerResource(id, language));
        const QString english = LoadPrayerResource(id, QStringLiteral("en"));
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_NE(text, english);
        EXPECT_FALSE(text.contains(u'\n') || text.contains(u'\r')) << "a real line break is stored";
        EXPECT_EQ(text.count(kEscape), english.count(kEscape));
        // Far shorter or longer than the English text is a sentence lost or doubled.
        EXPECT_GT(text.size(), english.size() * 0.6);
        EXPECT_LT(text.size(), english.size() * 1.8);
        if (isMystery(id)) {
            const QStringList parts = text.split(kEscape);
            ASSERT_EQ(parts.size(), 3);
            const int decade =
                (id >= prayer::FirstLuminous ? id - prayer::FirstLuminous : (id - prayer::FirstMystery) % 5) +
                1;
            EXPECT_TRUE(parts[0].startsWith(QStringLiteral("%1. ").arg(decade))) << parts[0].toStdString();
            // Speech leaves out the title's Scripture reference, which it finds by its brackets.
            EXPECT_TRUE(parts[0].endsWith(u')')) << parts[0].toStdString();
            EXPECT_TRUE(parts[1].isEmpty());
            EXPECT_TRUE(parts[2].endsWith(u'\t'));
        }
        if (id > prayer::NovenaDayBase && id <= prayer::NovenaDayBase + 9) {
            const QString request = text.left(text.indexOf(kEscape + kEscape));
            // The day's intention stands out in capitals: at least two words of them.
            static const QRegularExpression capitals(QStringLiteral("(?<!\\p{L})\\p{Lu}{3,}(?!\\p{L})"));
            qsizetype words = 0;
            for (auto it = capitals.globalMatch(request); it.hasNext(); it.next())
                ++words;
            EXPECT_GE(words, 2) << request.toStdString();
        }
    }
    EXPECT_EQ(errorOf([&] { LoadPrayerResource(prayer::LastText + 1, language); }),
              vexl::err::ResourceNotFound);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFileTest,
                         ::testing::Values(QStringLiteral("es"), QStringLiteral("pt_BR"),
                                           QStringLiteral("pl"), QStringLiteral("it"), QStringLiteral("fr"),
                                           QStringLiteral("de"), QStringLiteral("la")),
                         [](const auto &info) { return info.param.toStdString(); });

// The Hail Mary as each language prays it: the code reaches that language's file, not a neighbour's.
TEST(PrayerLanguage, EachCodeLoadsItsOwnLanguage)
{
    const std::pair<const char *, const char16_t *> hailMary[] = {
        {"en", u"Hail Mary, full of grace"},
        {"es", u"Dios te salve, María, llena eres de gracia"},
        {"pt_BR", u"Ave Maria, cheia de graça"},
        {"pl", u"Zdrowaś Maryjo, łaski pełna"},
        {"it", u"Ave, o Maria, piena di grazia"},
        {"fr", u"Je vous salue, Marie, pleine de grâce"},
        {"de", u"Gegrüßet seist du, Maria, voll der Gnade"},
        {"la", u"Ave Maria, gratia plena"},
    };
    ASSERT_EQ(prayerlanguage::Codes().size(), qsizetype(std::size(hailMary)));
    for (const auto &[code, beginning] : hailMary)
        EXPECT_TRUE(
            LoadPrayerResource(103, QString::fromLatin1(code)).startsWith(QString::fromUtf16(beginning)))
            << code;
}

// Setting the language changes what every later call shows, the mysteries included; a code the
// build does not carry shows English rather than nothing.
TEST(PrayerLanguage, SettingTheLanguageChangesTheTextsShown)
{
    LanguageGuard guard;
    EXPECT_EQ(CurrentPrayerLanguage(), QStringLiteral("en"));
    SetPrayerLanguage(QStringLiteral("la"));
    EXPECT_EQ(CurrentPrayerLanguage(), QStringLiteral("la"));
    EXPECT_TRUE(GetPrayerText(102).startsWith(QStringLiteral("Pater noster, qui es in caelis")));
    EXPECT_TRUE(
        GetMysteryText(4, 2).startsWith(QStringLiteral("2. Autorevelatio apud Canam (Io 2,1-11)\r\n\r\n")));
    EXPECT_TRUE(GetPrayerText(103).contains(QStringLiteral("\r\nBenedicta tu in mulieribus")));

    SetPrayerLanguage(QStringLiteral("pl"));
    EXPECT_TRUE(GetMysteryText(2, 3).startsWith(QStringLiteral("3. Cierniem ukoronowanie Pana Jezusa")));

    for (const char *unknown : {"xx", "", "ES", "es_ES", "pt"}) {
        SetPrayerLanguage(QString::fromLatin1(unknown));
        EXPECT_EQ(CurrentPrayerLanguage(), QStringLiteral("en")) << unknown;
        EXPECT_TRUE(GetPrayerText(102).startsWith(QStringLiteral("Our Father"))) << unknown;
    }
}

// The stored choice: a known code is kept; nothing stored or anything unknown is Automatic, which
// follows the desktop's language where the prayers are kept in it and is English elsewhere.
TEST(PrayerLanguage, StoredChoiceAndDesktopDecideTheLanguage)
{
    const struct
    {
        const char *stored;
        const char *desktop;
        const char *choice;
        const char *language;
    } cases[] = {
        {"", "en_US", "", "en"},        {"", "es_MX", "", "es"},     {"", "es_ES", "", "es"},
        {"", "pt_BR", "", "pt_BR"},     {"", "pt_PT", "", "pt_BR"},  {"", "pl_PL", "", "pl"},
        {"", "it_IT", "", "it"},        {"", "fr_CA", "", "fr"},     {"", "de_AT", "", "de"},
        {"", "ja_JP", "", "en"},        {"", "C", "", "en"},         {"la", "en_US", "la", "la"},
        {"la", "de_DE", "la", "la"},    {"en", "pl_PL", "en", "en"}, {"fr", "es_ES", "fr", "fr"},
        {"klingon", "pl_PL", "", "pl"}, {"ES", "de_DE", "", "de"},   {"es_ES", "en_GB", "", "en"},
        {"auto", "it_IT", "", "it"},    {" la", "fr_FR", "", "fr"},
    };
    for (const auto &c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        const QLocale desktop(QString::fromLatin1(c.desktop));
        EXPECT_EQ(prayerlanguage::Choice(stored), QString::fromLatin1(c.choice)) << c.stored;
        EXPECT_EQ(prayerlanguage::Resolve(stored, desktop), QString::fromLatin1(c.language))
            << c.stored << " on " << c.desktop;
    }
}

TEST(PrayerLanguage, LanguagesAreOfferedByTheirOwnNames)
{
    QStringList names;
    for (const QString &code : prayerlanguage::Codes())
        names << prayerlanguage::NativeName(code);
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("English"), QStringLiteral("Español"), QStringLiteral("Português"),
                           QStringLiteral("Polski"), QStringLiteral("Italiano"), QStringLiteral("Français"),
                           QStringLiteral("Deutsch"), QStringLiteral("Latina")}));
    EXPECT_EQ(prayerlanguage::NativeName(QStringLiteral("xx")), QString());
}

// Praying aloud reads in a voice of the prayer language: the one chosen when it speaks it, else the
// engine's first that does; where none does, the choice stands (the engine's own voice for "").
TEST(PrayerLanguage, ReadingTakesAVoiceOfThePrayerLanguage)
{
    const QList<vexl::speech::Voice> voices{{QStringLiteral("kal"), QStringLiteral("en_US")},
                                            {QStringLiteral("mbrola-es"), QStringLiteral("es_ES")},
                                            {QStringLiteral("jorge"), QStringLiteral("es_MX")},
                                            {QStringLiteral("ewa"), QStringLiteral("pl_PL")},
                                            {QStringLiteral("odd"), QString()}};
    const struct
    {
        const char *chosen;
        const char *language;
        const char *voice;
    } cases[] = {
        {"", "es", "mbrola-es"}, {"kal", "es", "mbrola-es"}, {"jorge", "es", "jorge"}, {"kal", "en", "kal"},
        {"", "en", "kal"},       {"ewa", "en", "kal"},       {"kal", "pl", "ewa"},     {"kal", "la", "kal"},
        {"", "la", ""},          {"", "pt_BR", ""},          {"odd", "de", "odd"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PrayAloud::VoiceFor(voices, QString::fromLatin1(c.chosen), QString::fromLatin1(c.language)),
                  QString::fromLatin1(c.voice))
            << c.chosen << " for " << c.language;
    EXPECT_TRUE(PrayAloud::HasVoiceOf(voices, QStringLiteral("pl")));
    EXPECT_FALSE(PrayAloud::HasVoiceOf(voices, QStringLiteral("la")));
    EXPECT_FALSE(PrayAloud::HasVoiceOf({}, QStringLiteral("en")));
}

} // namespace
} // namespace rosary
