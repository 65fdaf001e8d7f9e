// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/beadplace.h"

#include "engine/beadtable.h"
#include "engine/mysteryofday.h"

namespace rosary {

namespace {

constexpr qint16 kHailMary = 103;

QString prayerName(qint16 id)
{
    switch (id) {
    case 101:
        return QStringLiteral("Sign of the Cross and Apostles' Creed");
    case 102:
        return QStringLiteral("Our Father");
    case kHailMary:
        return QStringLiteral("Hail Mary");
    case 104:
        return QStringLiteral("Glory Be and Fatima Prayer");
    default:
        return QString();
    }
}

QString mysteryName(qint16 which, qint16 decade)
{
    static const char16_t *const ordinals[] = {u"first", u"second", u"third", u"fourth", u"fifth"};
    static const char16_t *const sets[] = {u"Joyful", u"Sorrowful", u"Glorious", u"Luminous"};
    if (decade < 1 || decade > 5 || which < mysteries::Joyful || which > mysteries::Luminous)
        return QString();
    return QStringLiteral("%1 %2 Mystery")
        .arg(QString::fromUtf16(ordinals[decade - 1]), QString::fromUtf16(sets[which - 1]));
}

} // namespace

QString BeadPlace(qint16 beadNo, qint16 whichmystery)
{
    const BeadStep *step = BeadTableRow(beadNo);
    if (!step) return QString();
    QStringList parts{prayerName(step->prayer)};
    if (step->prayer == kHailMary) {
        // Counted in the table itself: the three before the first decade, ten in each decade.
        int first = beadNo;
        while (const BeadStep *before = BeadTableRow(qint16(first - 1))) {
            if (before->prayer != kHailMary || before->Decade != step->Decade) break;
            --first;
        }
        int last = beadNo;
        while (const BeadStep *after = BeadTableRow(qint16(last + 1))) {
            if (after->prayer != kHailMary || after->Decade != step->Decade) break;
            ++last;
        }
        parts.append(QStringLiteral("%1 of %2").arg(beadNo - first + 1).arg(last - first + 1));
    }
    const QString mystery = mysteryName(whichmystery, step->Decade);
    if (!mystery.isEmpty()) parts.append(mystery);
    return parts.join(QStringLiteral(", "));
}

} // namespace rosary
