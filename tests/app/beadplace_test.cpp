// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words a screen reader says for the pointer's place.
#include "engine/beadplace.h"
#include "engine/beadtable.h"

#include <QSet>
#include <gtest/gtest.h>

namespace rosary {
namespace {

TEST(BeadPlace, NamesThePrayerItsCountAndTheMystery)
{
    struct Case
    {
        qint16 bead;
        qint16 which;
        const char *place;
    };
    const Case cases[] = {
        {1, 1, "Sign of the Cross and Apostles' Creed"},
        {2, 1, "Our Father"},
        {3, 1, "Hail Mary, 1 of 3"},
        {5, 2, "Hail Mary, 3 of 3"},
        // The decade's mystery is shown from its Glory Be on.
        {6, 1, "Glory Be and Fatima Prayer, first Joyful Mystery"},
        {7, 1, "Our Father, first Joyful Mystery"},
        {8, 1, "Hail Mary, 1 of 10, first Joyful Mystery"},
        {17, 1, "Hail Mary, 10 of 10, first Joyful Mystery"},
        {22, 1, "Hail Mary, 3 of 10, second Joyful Mystery"},
        {33, 2, "Hail Mary, 2 of 10, third Sorrowful Mystery"},
        {50, 3, "Hail Mary, 7 of 10, fourth Glorious Mystery"},
        {65, 4, "Hail Mary, 10 of 10, fifth Luminous Mystery"},
        // A damaged set names no mystery rather than another one.
        {22, 0, "Hail Mary, 3 of 10"},
        {22, 5, "Hail Mary, 3 of 10"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BeadPlace(c.bead, c.which).toStdString(), c.place) << c.bead << " " << c.which;
}

TEST(BeadPlace, EveryPositionOfTheRosarySaysSomethingOfItsOwn)
{
    // A step must change what is said, or a reader announces nothing for it.
    QSet<QString> said;
    for (qint16 bead = kFirstBead; bead <= kLastBead; ++bead) {
        const QString place = BeadPlace(bead, 1);
        EXPECT_FALSE(place.isEmpty()) << bead;
        EXPECT_FALSE(said.contains(place)) << bead << " says " << place.toStdString() << " again";
        said.insert(place);
    }
}

TEST(BeadPlace, ThePositionsOutsideTheTableSayNothing)
{
    for (qint16 bead : {qint16(0), kClosingBead, kConcludingBead, qint16(-1), qint16(32767)})
        EXPECT_TRUE(BeadPlace(bead, 1).isEmpty()) << bead;
}

} // namespace
} // namespace rosary
