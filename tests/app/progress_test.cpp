// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress line's text for every position of every rosary, from a table of the rosary's parts
// written out as a person praying would name them.
#include "engine/progress.h"

#include <QString>
#include <gtest/gtest.h>
#include <map>

namespace rosary {
namespace {

// Positions first to last read `text`; "%n" in it counts up from 1 along the run.
struct Run
{
    qint16 first;
    qint16 last;
    const char *text;
};

std::map<qint16, QString> expand(std::initializer_list<Run> runs)
{
    std::map<qint16, QString> texts;
    for (const Run &run : runs)
        for (qint16 p = run.first; p <= run.last; ++p)
            texts[p] =
                QString::fromUtf8(run.text).replace(QStringLiteral("%n"), QString::number(p - run.first + 1));
    return texts;
}

void expectEveryPosition(RosaryKind mode, qint16 which, const std::map<qint16, QString> &expected)
{
    // Positions 1-65 are the prayers; every other number (the closing steps, damaged values) has no
    // place to show.
    for (int p = -2; p <= 102; ++p) {
        SCOPED_TRACE(testing::Message() << "position " << p);
        const auto it = expected.find(qint16(p));
        const QString want = it == expected.end() ? QString() : it->second;
        EXPECT_EQ(ProgressText(mode, which, qint16(p)).toStdString(), want.toStdString());
    }
    ASSERT_EQ(expected.size(), 65u) << "the table covers the 65 prayers";
}

TEST(ProgressText, NormalRosaryNamesTheMysteryAndCountsTheHailMarys)
{
    const struct
    {
        qint16 which;
        const char *set;
    } sets[] = {{1, "Joyful"}, {2, "Sorrowful"}, {3, "Glorious"}, {4, "Luminous"}};
    for (const auto &s : sets) {
        SCOPED_TRACE(s.set);
        const std::string set = s.set;
        const auto mystery = [&](const char *ordinal) {
            return std::string(ordinal) + " " + set + " Mystery - ";
        };
        const std::string d[] = {mystery("First"), mystery("Second"), mystery("Third"), mystery("Fourth"),
                                 mystery("Fifth")};
        std::map<qint16, QString> expected = expand({
            {1, 1, "Sign of the Cross and Creed"},
            {2, 2, "Introduction - Our Father"},
            {3, 5, "Introduction - Hail Mary %n of 3"},
        });
        // Each decade: its mystery is announced with the Glory Be, then the Our Father and ten Hail Marys.
        for (int decade = 0; decade < 5; ++decade) {
            const qint16 glory = qint16(6 + 12 * decade);
            const std::string gloryBe = d[decade] + "Glory Be";
            const std::string ourFather = d[decade] + "Our Father";
            const std::string hailMary = d[decade] + "Hail Mary %n of 10";
            const auto more = expand({{glory, glory, gloryBe.c_str()},
                                      {qint16(glory + 1), qint16(glory + 1), ourFather.c_str()},
                                      {qint16(glory + 2), qint16(glory + 11), hailMary.c_str()}});
            expected.insert(more.begin(), more.end());
        }
        expectEveryPosition(RosaryKind::Normal, s.which, expected);
    }
    // The example a user reads: the seventh Hail Mary of the second decade, Sorrowful Mysteries.
    EXPECT_EQ(ProgressText(RosaryKind::Normal, 2, 26),
              QStringLiteral("Second Sorrowful Mystery - Hail Mary 7 of 10"));
}

TEST(ProgressText, ProlifeRosaryNamesWhatEachDecadeIsPrayedFor)
{
    std::map<qint16, QString> expected = expand({
        {1, 1, "Creed for all who say no to life"},
        {2, 2, "Introduction - Our Father"},
        {3, 5, "Introduction for faith, hope and love - Hail Mary %n of 3"},
        {6, 6, "First Decade for the children waiting to be born - Glory Be"},
        {7, 7, "First Decade for the children waiting to be born - Our Father"},
        {8, 17, "First Decade for the children waiting to be born - Hail Mary %n of 10"},
        {18, 18, "Second Decade for all wounded by abortion - Glory Be"},
        {19, 19, "Second Decade for all wounded by abortion - Our Father"},
        {20, 29, "Second Decade for all wounded by abortion - Hail Mary %n of 10"},
        {30, 30, "Third Decade in reparation for sins against life - Glory Be"},
        {31, 31, "Third Decade in reparation for sins against life - Our Father"},
        {32, 41, "Third Decade in reparation for sins against life - Hail Mary %n of 10"},
        {42, 42, "Fourth Decade for those who make our laws - Glory Be"},
        {43, 43, "Fourth Decade for those who make our laws - Our Father"},
        {44, 53, "Fourth Decade for those who make our laws - Hail Mary %n of 10"},
        {54, 54, "Fifth Decade in thanksgiving for every life - Glory Be"},
        {55, 55, "Fifth Decade in thanksgiving for every life - Our Father"},
        {56, 65, "Fifth Decade in thanksgiving for every life - Hail Mary %n of 10"},
    });
    // The set of mysteries does not rename a Prolife decade.
    for (qint16 which : {qint16(1), qint16(4)})
        expectEveryPosition(RosaryKind::Prolife, which, expected);
}

TEST(ProgressText, ChapletCountsItsOwnPrayers)
{
    std::map<qint16, QString> expected = expand({
        {1, 1, "Opening Prayers"},
        {2, 2, "Introduction - Eternal Father"},
        {3, 5, "Introduction - For the sake of His sorrowful Passion %n of 3"},
    });
    const char *ordinals[] = {"First", "Second", "Third", "Fourth", "Fifth"};
    for (int decade = 0; decade < 5; ++decade) {
        const qint16 glory = qint16(6 + 12 * decade);
        const std::string name = std::string(ordinals[decade]) + " Decade - ";
        const std::string gloryBe = name + "Glory Be";
        const std::string eternal = name + "Eternal Father";
        const std::string passion = name + "For the sake of His sorrowful Passion %n of 10";
        const auto more = expand({{glory, glory, gloryBe.c_str()},
                                  {qint16(glory + 1), qint16(glory + 1), eternal.c_str()},
                                  {qint16(glory + 2), qint16(glory + 11), passion.c_str()}});
        expected.insert(more.begin(), more.end());
    }
    expectEveryPosition(RosaryKind::Chaplet, 3, expected);
}

TEST(ProgressText, ASetOfNoMysteriesNamesTheDecadeOnly)
{
    // Damaged settings can hold a set number of no mysteries; the place is still told.
    for (qint16 which : {qint16(0), qint16(5), qint16(-1)}) {
        SCOPED_TRACE(which);
        EXPECT_EQ(ProgressText(RosaryKind::Normal, which, 44),
                  QStringLiteral("Fourth Decade - Hail Mary 1 of 10"));
        EXPECT_EQ(ProgressText(RosaryKind::Normal, which, 2), QStringLiteral("Introduction - Our Father"));
    }
}

} // namespace
} // namespace rosary
