// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/progress.h"

#include "engine/beadtable.h"

namespace rosary {

namespace {

constexpr qint16 kCreed = 101;
constexpr qint16 kOurFather = 102;
constexpr qint16 kHailMary = 103;
constexpr qint16 kGloryBe = 104;

const char16_t *const kOrdinals[] = {u"First", u"Second", u"Third", u"Fourth", u"Fifth"};
const char16_t *const kSets[] = {u"Joyful", u"Sorrowful", u"Glorious", u"Luminous"};
// What each decade of the Prolife rosary is prayed for, as its decade prayer says.
const char16_t *const kProlifeDecades[] = {
    u"for the children waiting to be born", u"for all wounded by abortion",
    u"in reparation for sins against life", u"for those who make our laws",
    u"in thanksgiving for every life",
};

// The Hail Mary's place among the beads of its group: 1-3 in the introduction, 1-10 in a decade.
// The bead table lists them in prayer order, so the count is the Hail Marys before it in the group.
int hailMaryNumber(qint16 position, const BeadStep &step)
{
    int number = 1;
    for (qint16 p = position - 1; p >= kFirstBead; --p) {
        const BeadStep *before = BeadTableRow(p);
        if (before->prayer != kHailMary || before->Decade != step.Decade) break;
        ++number;
    }
    return number;
}

QString decadeName(RosaryKind mode, qint16 whichmystery, qint16 decade)
{
    const QString ordinal = QString::fromUtf16(kOrdinals[decade - 1]);
    switch (mode) {
    case RosaryKind::Prolife:
        return QStringLiteral("%1 Decade %2").arg(ordinal, QString::fromUtf16(kProlifeDecades[decade - 1]));
    case RosaryKind::Chaplet:
        return QStringLiteral("%1 Decade").arg(ordinal);
    case RosaryKind::Normal:
        break;
    }
    if (whichmystery >= 1 && whichmystery <= 4)
        return QStringLiteral("%1 %2 Mystery").arg(ordinal, QString::fromUtf16(kSets[whichmystery - 1]));
    return QStringLiteral("%1 Decade").arg(ordinal);
}

// The prayer itself; the Chaplet's beads carry its own prayers in place of the rosary's.
QString prayerName(RosaryKind mode, const BeadStep &step, int hailMary, int ofHailMarys)
{
    const bool chaplet = mode == RosaryKind::Chaplet;
    switch (step.prayer) {
    case kCreed:
        if (chaplet) return QStringLiteral("Opening Prayers");
        if (mode == RosaryKind::Prolife) return QStringLiteral("Creed for all who say no to life");
        return QStringLiteral("Sign of the Cross and Creed");
    case kOurFather:
        return chaplet ? QStringLiteral("Eternal Father") : QStringLiteral("Our Father");
    case kHailMary:
        return QStringLiteral("%1 %2 of %3")
            .arg(chaplet ? QStringLiteral("For the sake of His sorrowful Passion")
                         : QStringLiteral("Hail Mary"))
            .arg(hailMary)
            .arg(ofHailMarys);
    case kGloryBe:
        return QStringLiteral("Glory Be");
    default:
        return QString();
    }
}

} // namespace

QString ProgressText(RosaryKind mode, qint16 whichmystery, qint16 position)
{
    const BeadStep *step = BeadTableRow(position);
    if (!step) return QString();
    const bool introduction = step->Decade == 0;
    const QString prayer = prayerName(
        mode, *step, step->prayer == kHailMary ? hailMaryNumber(position, *step) : 0, introduction ? 3 : 10);
    if (position == kFirstBead) return prayer;
    QString place;
    if (!introduction)
        place = decadeName(mode, whichmystery, step->Decade);
    else if (mode == RosaryKind::Prolife && step->prayer == kHailMary)
        place = QStringLiteral("Introduction for faith, hope and love");
    else
        place = QStringLiteral("Introduction");
    return QStringLiteral("%1 - %2").arg(place, prayer);
}

} // namespace rosary
