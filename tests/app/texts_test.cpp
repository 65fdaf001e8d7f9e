// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fixtures.h"
// The prayer texts: the catalogue of text resources, line-break replacement, the mystery of a set and
// decade, and what reaches the mystery label and the extra-prayer window.

#include "platform/errors/errors.h"
#include "texts/prayertexts.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using vexl::testing::errorOf;

namespace rosary {
namespace {

const QString kEscape = QStringLiteral("\\n"); // the stored line break: backslash and n
// What GetPrayerText puts in place of each kEscape, so a blank line in shown text is kCRLF twice,
// four characters.
const QString kCRLF = QStringLiteral("\r\n");

// What the windows were asked to show.
class RecordingDisplay : public PrayerDisplay
{
public:
    // Each call is kept in order, so a test can count the calls as well as read them: an empty
    // label still counts as one call.
    void setMysteryText(const QString &text) override { mystery.push_back(text); }
    void showExtraPrayer(const QString &title, const QString &text) override
    {
        // Title and text stay paired in call order, so the n-th SayPrayer call can be matched to
        // extra[n].
        extra.push_back({title, text});
    }

    std::vector<QString> mystery;
    std::vector<std::pair<QString, QString>> extra;
};

// One expected text: only its first and last words are pinned, so the middle may change without
// failing the catalogue tests.
struct CatalogueEntry
{
    qint16 id;
    const char16_t *beginning;
    const char16_t *ending;
};

// Google Test prints a parameter with this in test output; only the id is printed, not the two
// long strings.
void PrintTo(const CatalogueEntry &entry, std::ostream *os)
{
    *os << "text " << entry.id;
}

// One entry for each text number from 101 to 149 in order, 49 in all;
// CoversExactlyTheProgramsTextNumbers requires the program's range to hold the same count. The
// mysteries' endings keep their trailing tab, so endsWith also checks that the stored text still
// ends with it.
const CatalogueEntry kCatalogue[] = {
    {101, u"In the name of the Father, and of the Son, and of the Holy Spirit.",
     u"and life everlasting. Amen."},
    {102, u"Our Father, who art in heaven, hallowed be thy name.", u"deliver us from evil. Amen."},
    {103, u"Hail Mary, full of grace, the Lord is with thee.", u"hour of our death. Amen."},
    {104, u"Glory be to the Father, the Son, and the Holy Spirit.", u"need of thy mercy. Amen."},
    {105, u"Hail, holy Queen, Mother of mercy; hail, our life, our sweetness and our hope.",
     u"of the promises of Christ."},
    {106,
     u"Oh God, whose only-begotten Son, by his Life, Death, and Resurrection, has purchased for us the "
     u"rewards of eternal life",
     u"same Christ our Lord. Amen."},
    {107, u"You expired, Jesus, but the source of life gushed forth for souls", u"in You! (repeat 3 times)"},
    {108, u"Eternal Father, I offer You the Body and Blood, Soul and Divinity of Your dearly beloved Son",
     u"those of the whole world."},
    {109, u"For the sake of His sorrowful Passion, have mercy on us and on the whole world.",
     u"us and on the whole world."},
    {110,
     u"Holy God, Holy Mighty One, Holy Immortal One, have mercy on us and on the whole world (repeat 3 "
     u"times).",
     u"whole world (repeat 3 times)."},
    {111, u"Lord, for all those who say", u"life, I pray this Creed."},
    {112, u"Lord, I offer these three Hail Mary's for an increase in Faith, Hope, and Love in all people",
     u"of us to help them. Amen."},
    {113, u"Dear Lord, Dear Mother Mary, every aqua bead in this decade is special",
     u"courage and peace. Amen."},
    {114, u"Jesus, Source of Mercy; Mary, Bearer of Mercy", u"suffer as they have. Amen."},
    {115, u"Lord Jesus, Mother Mary, in this decade I offer reparation", u"every life You create. Amen."},
    {116, u"Lord Jesus, Source of All Truth; Mary, Our Lady of All Peoples", u"good what is evil. Amen."},
    {117, u"Lord Jesus, I thank you for your Incarnation in our human flesh", u"have brought today. Amen."},
    {118, u"Jesus asks: ", u"for ever and ever. Amen."},
    {119, u"Jesus asks: ", u"safely home to You. Amen."},
    {120, u"Jesus asks: ", u"the saints for ever. Amen."},
    {121, u"Jesus asks: ", u"Your mercy for ever. Amen."},
    {122, u"Jesus asks: ", u"great mercy for ever. Amen."},
    {123, u"Jesus asks: ", u"Your mercy for ever. Amen."},
    {124, u"Jesus asks: ", u"they dared to believe. Amen."},
    {125, u"Jesus asks: ", u"limit to Your goodness. Amen."},
    {126, u"Jesus asks: ", u"Your mercy for ever. Amen."},
    {127, u"1. The Annunciation (Lk 1:26-38; Is 7:10-15)", u"the virtue of humility.\t"},
    {128, u"2. The Visitation (Lk 1:41-50)", u"of love of our neighbour.\t"},
    {129, u"3. The Birth of Jesus (Lk 2:1-14; Mt 2:1-14; Gal 4:1-7)", u"virtue of poverty of spirit.\t"},
    {130, u"4. The Presentation in the Temple (Lk 2:22-40)", u"the virtue of obedience.\t"},
    {131, u"5. The Finding in the Temple (Lk 2:42-52)", u"for the virtue of piety.\t"},
    {132, u"1. The Agony in the Garden (Mt 26:36-40)", u"true sorrow for our sins.\t"},
    {133, u"2. The Scourging at the Pillar (Mt 27:24-26; 1 Pt 2:21-25)", u"for the virtue of purity.\t"},
    {134, u"3. The Crowning with Thorns (Mt 27:27-31)", u"virtue of moral courage.\t"},
    {135, u"4. The Carrying of the Cross (Mt 27:32)", u"the virtue of patience.\t"},
    {136, u"5. The Crucifixion (Mt 27:33-50; Jn 19:17-37)", u"the grace of perseverance.\t"},
    {137, u"1. The Resurrection (Mk 16:1-7; Jn 20:19-31)", u"for the virtue of faith.\t"},
    {138, u"2. The Ascension (Mk 16:14-20; Acts 1:1-11)", u"for the virtue of hope.\t"},
    {139, u"3. The Descent of the Holy Spirit (Jn 14:23-31; Acts 2:1-11)", u"ask for the love of God.\t"},
    {140, u"4. The Assumption (Lk 1:41-50; Ps 45; Gn 3:15)", u"grace of a happy death.\t"},
    {141, u"5. The Crowning of the Blessed Virgin (Rv 12:1; Jdt 13:22-25)", u"her motherly intercession.\t"},
    {142, u"Most Holy Trinity--Father, Son, and Holy Spirit--I adore thee profoundly.",
     u"conversion of poor sinners. Amen."},
    {143, u"My God, I believe, I adore, I hope, and I love You.", u"Blessed Sacrament. Amen."},
    {144, u"Remember, O most gracious Virgin Mary", u"hear and answer me. Amen."},
    {145, u"1. The Baptism in the Jordan (Mt 3:13-17; Mk 1:9-11)", u"openness to the Holy Spirit.\t"},
    {146, u"2. The Wedding at Cana (Jn 2:1-11)", u"come to Jesus through Mary.\t"},
    {147, u"3. The Proclamation of the Kingdom (Mk 1:14-15; Mt 5:1-12)", u"the grace of conversion.\t"},
    {148, u"4. The Transfiguration (Lk 9:28-36; Mt 17:1-8)", u"the desire for holiness.\t"},
    {149, u"5. The Institution of the Eucharist (Lk 22:14-20; Jn 13:1)", u"the virtue of adoration.\t"},
};

// Indexed by novena day minus one: day 1 looks for the first intention.
const char16_t *const kNovenaIntentions[] = {
    u"ALL MANKIND, ESPECIALLY ALL SINNERS",
    u"THE SOULS OF PRIESTS AND RELIGIOUS",
    u"ALL DEVOUT AND FAITHFUL SOULS",
    u"THOSE WHO DO NOT BELIEVE IN GOD AND THOSE WHO DO NOT YET KNOW ME",
    u"THOSE WHO HAVE SEPARATED THEMSELVES FROM MY CHURCH",
    u"THE MEEK AND HUMBLE SOULS AND THE SOULS OF LITTLE CHILDREN",
    u"THE SOULS WHO ESPECIALLY VENERATE AND GLORIFY MY MERCY",
    u"THE SOULS WHO ARE DETAINED IN PURGATORY",
    u"SOULS WHO HAVE BECOME LUKEWARM",
};

// Runs TextIsPresentWholeAndBeginsAndEndsRight once for each kCatalogue entry.
class CatalogueTest : public ::testing::TestWithParam<CatalogueEntry>
{
};

// Every text is there and whole, from its first words to its last: a stray real line break in the
// resource file would cut a text short, a lost one would run two texts together, an unescaped
// backslash would lose its escapes.
TEST_P(CatalogueTest, TextIsPresentWholeAndBeginsAndEndsRight)
{
    const CatalogueEntry &entry = GetParam();
    // The raw resource, before GetPrayerText replaces its escapes.
    const QString stored = LoadPrayerResource(entry.id);
    EXPECT_TRUE(stored.startsWith(QString::fromUtf16(entry.beginning))) << stored.toStdString();
    EXPECT_TRUE(stored.endsWith(QString::fromUtf16(entry.ending))) << stored.toStdString();
    // A stored text must hold neither character: its line breaks are only the two-character
    // escapes.
    EXPECT_FALSE(stored.contains(u'\n') || stored.contains(u'\r')) << "a real line break is stored";
}

// Each instance is named by its text number, so a failure names the text at once.
INSTANTIATE_TEST_SUITE_P(AllTexts, CatalogueTest, ::testing::ValuesIn(kCatalogue),
                         [](const auto &info) { return std::to_string(info.param.id); });

TEST(Catalogue, CoversExactlyTheProgramsTextNumbers)
{
    // With the 49 catalogue entries, the program's range must span exactly 49 numbers; 0, 100, 150
    // and -1 are all outside 101 to 149.
    EXPECT_EQ(std::size(kCatalogue), size_t(prayer::LastText - prayer::FirstText + 1));
    for (qint16 id : {qint16(0), qint16(100), qint16(150), qint16(-1)})
        EXPECT_EQ(errorOf([&] { LoadPrayerResource(id); }), vexl::err::ResourceNotFound) << id;
}

TEST(Catalogue, NovenaDaysAskForTheirIntentionThenPray)
{
    // Novena day d is text NovenaDayBase + d, for d from 1 to 9.
    for (qint16 day = 1; day <= 9; ++day) {
        const QString stored = LoadPrayerResource(prayer::NovenaDayBase + day);
        // Two escapes in a row mark the blank line between the request and the prayer.
        const qsizetype blank = stored.indexOf(kEscape + kEscape);
        // indexOf gives -1 when no blank line exists and 0 when the text starts with one; both
        // fail here.
        ASSERT_GT(blank, 0) << "day " << day;
        const QString firstLine = stored.left(blank);
        EXPECT_FALSE(firstLine.contains(kEscape)) << "day " << day << ": the request is one line";
        EXPECT_TRUE(firstLine.contains(QString::fromUtf16(kNovenaIntentions[day - 1])))
            << firstLine.toStdString();
        // More than 400 characters after the blank line are taken as the day's prayer being there.
        EXPECT_GT(stored.size() - blank, 400) << "day " << day << ": the day's prayer follows";
    }
}

// A mystery: its title, a blank line and one meditation sentence.
TEST(Catalogue, MysteriesAreTitleBlankLineAndOneSentence)
{
    // The 15 mysteries of sets 1 to 3 and the 5 luminous ones, 20 texts.
    std::vector<qint16> ids;
    for (qint16 id = prayer::FirstMystery; id < prayer::FirstMystery + 15; ++id)
        ids.push_back(id);
    for (qint16 id = prayer::FirstLuminous; id < prayer::FirstLuminous + 5; ++id)
        ids.push_back(id);
    for (qint16 id : ids) {
        const QString stored = LoadPrayerResource(id);
        // "Title\\n\\nSentence." splits into "Title", "" and "Sentence.", so three parts with an
        // empty middle means exactly one blank line and no other break.
        const QStringList parts = stored.split(kEscape);
        ASSERT_EQ(parts.size(), 3) << "text " << id;
        EXPECT_TRUE(parts[1].isEmpty()) << "text " << id;
        // trimmed also drops the trailing tab that the catalogue endings show.
        const QString meditation = parts[2].trimmed();
        EXPECT_TRUE(meditation.endsWith(u'.')) << "text " << id;
        // With the closing period chopped off, any ". " left would mean a second sentence.
        EXPECT_FALSE(meditation.chopped(1).contains(QStringLiteral(". "))) << "text " << id;
    }
}

TEST(GetPrayerText, HailMaryIsStoredWithEscapesAndShownWithLineBreaks)
{
    const QString stored = LoadPrayerResource(103);
    // Without a stored escape, the comparisons below would pass with nothing replaced.
    ASSERT_TRUE(stored.contains(kEscape)) << "the two characters backslash and n";
    const QString shown = GetPrayerText(103);
    EXPECT_FALSE(shown.contains(u'\\'));
    // Equal counts mean each escape became one CRLF, none lost and none added.
    EXPECT_EQ(shown.count(kCRLF), stored.count(kEscape));
    // replace changes the string it is called on, so a copy is made and stored stays as loaded.
    EXPECT_EQ(shown, QString(stored).replace(kEscape, kCRLF));
}

TEST(GetPrayerText, EveryTextHasEveryEscapeReplacedAndNothingElseTouched)
{
    // Covers the whole range, including texts without escapes, which must come back unchanged.
    for (qint16 id = prayer::FirstText; id <= prayer::LastText; ++id) {
        const QString stored = LoadPrayerResource(id);
        EXPECT_EQ(GetPrayerText(id), QString(stored).replace(kEscape, kCRLF)) << "text " << id;
    }
}

TEST(GetPrayerText, CreedFollowsTheSignOfTheCrossAfterABlankLine)
{
    const QString text = GetPrayerText(101);
    const QString sign = QStringLiteral("In the name of the Father, and of the Son, and of the Holy Spirit.");
    ASSERT_TRUE(text.startsWith(sign));
    // The first blank line in the shown text; mid(blank + 4) skips its four characters.
    const qsizetype blank = text.indexOf(kCRLF + kCRLF);
    ASSERT_GT(blank, 0);
    // The sign of the cross stays on one line ahead of the blank line.
    EXPECT_FALSE(text.left(blank).contains(u'\n'));
    EXPECT_TRUE(text.mid(blank + 4).startsWith(QStringLiteral("I believe in God")));
}

TEST(GetPrayerText, OurFatherIsOneParagraph)
{
    const QString text = GetPrayerText(102);
    // Text 102 holds no escape, so its shown form has no line break.
    EXPECT_FALSE(text.contains(u'\r') || text.contains(u'\n'));
}

TEST(GetPrayerText, MissingTextRaisesTheResourceError)
{
    // 150 is one past the last text in the catalogue.
    EXPECT_EQ(errorOf([] { GetPrayerText(150); }), vexl::err::ResourceNotFound);
}

// A set from 1 to 4 and a decade from 1 to 5, with the text number they must select.
struct MysteryCase
{
    qint16 set;
    qint16 decade;
    qint16 id;
    const char16_t *title;
};

void PrintTo(const MysteryCase &c, std::ostream *os)
{
    *os << "set " << c.set << " decade " << c.decade;
}

// Sets 1 to 3 take 127 + 5 × (set − 1) + (decade − 1): set 2, decade 3 gives 134; set 4 takes 145
// to 149, past the prayers numbered 142 to 144.
const MysteryCase kMysteries[] = {
    {1, 1, 127, u"1. The Annunciation (Lk 1:26-38; Is 7:10-15)"},
    {1, 2, 128, u"2. The Visitation (Lk 1:41-50)"},
    {1, 3, 129, u"3. The Birth of Jesus (Lk 2:1-14; Mt 2:1-14; Gal 4:1-7)"},
    {1, 4, 130, u"4. The Presentation in the Temple (Lk 2:22-40)"},
    {1, 5, 131, u"5. The Finding in the Temple (Lk 2:42-52)"},
    {2, 1, 132, u"1. The Agony in the Garden (Mt 26:36-40)"},
    {2, 2, 133, u"2. The Scourging at the Pillar (Mt 27:24-26; 1 Pt 2:21-25)"},
    {2, 3, 134, u"3. The Crowning with Thorns (Mt 27:27-31)"},
    {2, 4, 135, u"4. The Carrying of the Cross (Mt 27:32)"},
    {2, 5, 136, u"5. The Crucifixion (Mt 27:33-50; Jn 19:17-37)"},
    {3, 1, 137, u"1. The Resurrection (Mk 16:1-7; Jn 20:19-31)"},
    {3, 2, 138, u"2. The Ascension (Mk 16:14-20; Acts 1:1-11)"},
    {3, 3, 139, u"3. The Descent of the Holy Spirit (Jn 14:23-31; Acts 2:1-11)"},
    {3, 4, 140, u"4. The Assumption (Lk 1:41-50; Ps 45; Gn 3:15)"},
    {3, 5, 141, u"5. The Crowning of the Blessed Virgin (Rv 12:1; Jdt 13:22-25)"},
    {4, 1, 145, u"1. The Baptism in the Jordan (Mt 3:13-17; Mk 1:9-11)"},
    {4, 2, 146, u"2. The Wedding at Cana (Jn 2:1-11)"},
    {4, 3, 147, u"3. The Proclamation of the Kingdom (Mk 1:14-15; Mt 5:1-12)"},
    {4, 4, 148, u"4. The Transfiguration (Lk 9:28-36; Mt 17:1-8)"},
    {4, 5, 149, u"5. The Institution of the Eucharist (Lk 22:14-20; Jn 13:1)"},
};

class MysteryTextTest : public ::testing::TestWithParam<MysteryCase>
{
};

TEST_P(MysteryTextTest, SetAndDecadeSelectTheirMystery)
{
    const MysteryCase &c = GetParam();
    const QString text = GetMysteryText(c.set, c.decade);
    // The title is followed by a blank line, already turned into CRLFs.
    EXPECT_TRUE(text.startsWith(QString::fromUtf16(c.title) + kCRLF + kCRLF)) << text.toStdString();
    // The mystery text is exactly the prayer text of its number, escapes replaced the same way.
    EXPECT_EQ(text, GetPrayerText(c.id));
}

// Instances are named like "Set2Decade3".
INSTANTIATE_TEST_SUITE_P(AllDecades, MysteryTextTest, ::testing::ValuesIn(kMysteries), [](const auto &info) {
    return "Set" + std::to_string(info.param.set) + "Decade" + std::to_string(info.param.decade);
});

TEST(GetMysteryText, DecadeZeroIsEmptyForAnySet)
{
    // Sets 0 and 7 are out of range, yet decade 0 still gives an empty string for them, not an
    // error.
    for (qint16 set : {qint16(1), qint16(2), qint16(3), qint16(4), qint16(0), qint16(7)})
        EXPECT_EQ(GetMysteryText(set, 0), QString()) << set;
}

// Out of range the arithmetic would land on a novena prayer or on another set's mystery.
TEST(GetMysteryText, SetOrDecadeOutOfRangeIsAnInvalidCall)
{
    // Both ends of the qint16 range are included, so a set or decade that would overflow the
    // number arithmetic must also be refused.
    const std::pair<qint16, qint16> cases[] = {{0, 1},  {5, 1},     {-1, 3},     {1, 6},     {4, 6},
                                               {3, -1}, {32767, 5}, {-32768, 1}, {4, 0x7fff}};
    for (const auto &[set, decade] : cases)
        EXPECT_EQ(errorOf([&] { GetMysteryText(set, decade); }), vexl::err::InvalidCall)
            << set << "," << decade;
}

TEST(LoadMystery, ShowsTheMysteryOfTheDecade)
{
    RecordingDisplay display;
    // Set 2, decade 3 is text 134 in kMysteries.
    LoadMystery(display, 2, 3);
    ASSERT_EQ(display.mystery.size(), 1u);
    EXPECT_TRUE(
        display.mystery[0].startsWith(QStringLiteral("3. The Crowning with Thorns (Mt 27:27-31)\r\n\r\n")));
    // LoadMystery leaves the extra-prayer window alone.
    EXPECT_TRUE(display.extra.empty());
}

TEST(LoadMystery, BeforeTheFirstDecadeEmptiesTheLabel)
{
    RecordingDisplay display;
    // Decade 0 still makes one call to the label, with an empty string, so an earlier mystery does
    // not stay shown.
    LoadMystery(display, 1, 0);
    ASSERT_EQ(display.mystery.size(), 1u);
    EXPECT_EQ(display.mystery[0], QString());
}

// The callers of SayPrayer: the closing prayers, the Prayer menu and a novena day.
TEST(SayPrayer, ShowsTheTextTitledInTheExtraPrayerWindow)
{
    // Text numbers and titles as those callers pass them; 121 is checked below to hold the fourth
    // novena intention.
    const std::pair<qint16, const char16_t *> calls[] = {
        {105, u"Rosary prayer"},    {106, u"Rosary prayer"}, {142, u"Fatima Prayer I"},
        {143, u"Fatima Prayer II"}, {144, u"The Memorare"},  {121, u"Divine Mercy Novena, Day 4 of 9"}};
    RecordingDisplay display;
    for (const auto &[id, title] : calls)
        SayPrayer(display, id, QString::fromUtf16(title));
    // One window call for each SayPrayer call, in the same order.
    ASSERT_EQ(display.extra.size(), std::size(calls));
    for (size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_EQ(display.extra[i].first, QString::fromUtf16(calls[i].second));
        EXPECT_EQ(display.extra[i].second, GetPrayerText(calls[i].first));
    }
    // Entry 1 is text 106; its beginning comes through whole.
    EXPECT_TRUE(display.extra[1].second.startsWith(QStringLiteral("Oh God, whose only-begotten Son")));
    EXPECT_TRUE(display.extra[5].second.contains(QStringLiteral("DO NOT YET KNOW ME")));
    // SayPrayer never touches the mystery label.
    EXPECT_TRUE(display.mystery.empty());
}

TEST(SayPrayer, MissingTextShowsNothing)
{
    RecordingDisplay display;
    // 100 lies below the catalogue: the error is raised and the window is never asked to show
    // anything.
    EXPECT_EQ(errorOf([&] { SayPrayer(display, 100, QStringLiteral("Rosary prayer")); }),
              vexl::err::ResourceNotFound);
    EXPECT_TRUE(display.extra.empty());
}

} // namespace
} // namespace rosary
